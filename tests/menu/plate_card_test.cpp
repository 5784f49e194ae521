// The menu item card: the heading's value lines, the item lines' fields, the
// description block, and whole cards in their four shapes as golden text and
// once as a PDF read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/card_text.h"
#include "fixtures/shop_app.h"
#include "menu/plate_card.h"
#include "menu/plate_line_records.h"
#include "menu/plate_description.h"
#include "platform/print/font_library.h"
#include "platform/print/output_sinks.h"
#include "platform/print/printer.h"
#include "platform/print/pdf_tools.h"
#include "platform/print/printers.h"
#include "platform/value/text.h"

namespace kelvaro::testing {
namespace {

// A tblplates row with the given fields, every other one Null.
QueryRow PlateRow(std::initializer_list<std::pair<const char*, Variant>> set) {
  std::vector<std::string> names = {"plate",   "Creator", "combo",   "Pizza",   "Menu",    "quick",
                                    "category", "price",  "cost",    "Waste",   "Portion", "Small",
                                    "Medium",  "Regular", "Large",   "XLarge",  "SmallC",  "MediumC",
                                    "RegularC", "LargeC", "XLargeC", "printcopies", "printpicture",
                                    "picturepath", "Description"};
  std::vector<Variant> values(names.size(), Variant::null());
  for (const auto& [name, value] : set)
    values[std::find(names.begin(), names.end(), std::string(name)) - names.begin()] = value;
  return QueryRow(names, values);
}

// Labels of 14 characters after three blanks, values from column 19; cost
// with waste, the percentage from the rounded amounts; lines without a
// value left out; the type flags trimmed, "yes" not counting.
TEST(PlateHeading, ValueLines) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* name;
    QueryRow row;
    Lines lines;
  } cases[] = {
      {"everything, waste and portions",
       PlateRow({{"Creator", " Ann "}, {"combo", "No"}, {"Pizza", "Yes"}, {"Menu", "Main"}, {"quick", "Entrees"},
                 {"category", "Soups"}, {"price", 20.0}, {"cost", 10.0}, {"Waste", 10.0}, {"Portion", " T "},
                 {"Small", "5"}, {"Medium", "6.5"}, {"Regular", "7"}, {"Large", "8"}, {"XLarge", "9.25"},
                 {"SmallC", "1"}, {"MediumC", ".5"}, {"RegularC", "2"}, {"LargeC", "2.25"}, {"XLargeC", "3"}}),
       {"   Actual Name :  Ann", "     Item Type :  Pizza", "          Menu :  Main", "      Menu Tab :  Entrees",
        "      Category :  Soups", "   -------------", "         Price :  $ 20.00", "          Cost :  $ 11.00",
        "        Cost % :  55. %", "       Waste % :  10. %", "", "    PORTIONING : ",
        "        Prices -  sml : 5.00,  med : 6.50,  reg : 7.00,  lrg : 8.00,  xlg : 9.25",
        "         Costs -  sml : 1.00,  med : .50,  reg : 2.00,  lrg : 2.25,  xlg : 3.00"}},
      {"no waste, a third",
       PlateRow({{"Creator", "   "}, {"combo", " Yes "}, {"Pizza", "Yes"}, {"quick", ""}, {"price", 3.0},
                 {"cost", 1.0}, {"Waste", 0.0}, {"Portion", "F"}}),
       {"     Item Type :  Combination Item", "   -------------", "         Price :  $ 3.00",
        "          Cost :  $ 1.00", "        Cost % :  33.3 %"}},
      {"the price as printed divides",
       PlateRow({{"combo", "yes"}, {"price", 2.996}, {"cost", 1.0}, {"Waste", "0"}}),
       {"     Item Type :  Non-Combination", "   -------------", "         Price :  $ 3.00",
        "          Cost :  $ 1.00", "        Cost % :  33.3 %"}},
      {"half a dollar, no cost, a waste of 12.5",
       PlateRow({{"price", .5}, {"cost", 0.0}, {"Waste", 12.5}}),
       {"     Item Type :  Non-Combination", "   -------------", "         Price :  $ .50",
        "       Waste % :  12.5 %"}},
      {"a cost without a price", PlateRow({{"cost", 4.0}, {"Waste", 0.0}}),
       {"     Item Type :  Non-Combination", "   -------------", "          Cost :  $ 4.00"}},
      {"a price that rounds to nothing", PlateRow({{"price", .004}, {"cost", 4.0}, {"Waste", 0.0}}),
       {"     Item Type :  Non-Combination", "   -------------", "         Price :  $ .00",
        "          Cost :  $ 4.00"}},
      {"nothing stored", PlateRow({}), {"     Item Type :  Non-Combination", "   -------------"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlateHeadingLines(c.row, "$"), c.lines) << c.name;
  // Sizes that would pass the page's edge go on under the first, each whole.
  const QueryRow wide = PlateRow({{"Portion", "T"}, {"Small", "9999999.99"}, {"Medium", "9999999.99"},
                                  {"Regular", "9999999.99"}, {"Large", "9999999.99"}, {"XLarge", "9999999.99"},
                                  {"SmallC", "1"}, {"MediumC", "1"}, {"RegularC", "1"}, {"LargeC", "1"},
                                  {"XLargeC", "1"}});
  const Lines all = PlateHeadingLines(wide, "$", 96);
  const Lines portions(all.end() - 4, all.end());
  EXPECT_EQ(portions, (Lines{"    PORTIONING : ",
                             "        Prices -  sml : 9999999.99,  med : 9999999.99,  reg : 9999999.99,  lrg : "
                             "9999999.99,",
                             "                  xlg : 9999999.99",
                             "         Costs -  sml : 1.00,  med : 1.00,  reg : 1.00,  lrg : 1.00,  xlg : 1.00"}));
}

// The unit carried by the two-decimal quantity, written as a kitchen
// fraction ("##" for grams and millilitres, nothing for zero); unknown or
// other-case units as stored; item 32 wide; cost padded to 6 after "$ ".
TEST(PlateItems, Fields) {
  const struct {
    Variant quantity;
    const char* unit;
    bool smart;
    const char* printed;
    const char* shown;
  } cases[] = {
      {.5, "lb", false, "8  ", "oz"},      {1.0, "lb", false, "1  ", "lb"},     {.996, "lb", false, "1  ", "lb"},
      {24.0, "oz", false, "1  1/2", "lb"}, {24.0, "oz", true, "1  8/16", "lb"}, {.3, "lb", true, "4  3/4", "oz"},
      {15.5, "oz", false, "15  1/2", "oz"}, {6.0, "Qt", false, "1  1/2", "Gal"}, {.5, "Qt", false, "1  ", "Pint"},
      {.3, "Qt", false, "5/8", "Pint"},    {.25, "Qt", false, "1  ", "Cup"},    {.5, "Gal", false, "2  ", "Qt"},
      {2.0, "Pints", false, "1  ", "Qt"},  {.5, "Pints", false, "1  ", "Cups"}, {1.0, "Pints", false, "1  ", "Pints"},
      {.75, "kg", false, "750", "gm"},     {1500.0, "gm", false, "1  1/2", "kg"}, {999.4, "gm", false, "999", "gm"},
      {.5, "litres", false, "500", "ml"},  {0.0, "lb", false, "", "oz"},       {0.0, "Qt", false, "", "Cup"},
      {0.0, "kg", false, "", "gm"},        {2.0, " Ea. ", false, "2  ", "Ea."}, {.75, "fl. oz", false, "3/4", "fl. oz"},
      {.5, "LB", false, "1/2", "LB"},      {1.66, "Ea.", false, "1 2/3", "Ea."},
  };
  for (const auto& c : cases) {
    const PlateItemText t = PlateItemFields({1, c.quantity, c.unit, "x", 0.0, {}, {}}, "$", c.smart);
    EXPECT_EQ(t.quantity, c.printed) << c.quantity.toTextOrEmpty() << " " << c.unit;
    EXPECT_EQ(t.unit, c.shown) << c.quantity.toTextOrEmpty() << " " << c.unit;
  }
  const struct {
    Variant item, cost;
    const char* column;
    const char* printedCost;
  } items[] = {
      {" Egg ", 12.5, "Egg                             ", "$  12.50"},
      {"A name of forty characters, cut at 32!!", .5, "A name of forty characters, cut ", "$    .50"},
      {"Beef", 1234.5, "Beef                            ", "$ 1234.50"},
      {"Salt", 0.0, "Salt                            ", ""},
      {"Pepper", Variant::null(), "Pepper                          ", ""},
  };
  for (const auto& i : items) {
    const PlateItemText t = PlateItemFields({1, 1.0, "Ea.", i.item, i.cost, {}, {}}, "$", false);
    EXPECT_EQ(t.item, i.column);
    EXPECT_EQ(t.cost, i.printedCost) << i.cost.toTextOrEmpty();
  }
}

class PlateCardPrint : public CardPrintTest {};

// The four shapes: items with a description (two blank lines, 12 point from
// the bold "Description" on, a blank line before the rule), items alone (10
// point, the rule under the last line), a description alone (its title not
// bold), neither. The picture only from "platepictures", its space kept
// for a path leading out; copies from the row, at least one.
TEST_F(PlateCardPrint, FourShapes) {
  std::filesystem::create_directories(shop_.path() / "platepictures");
  std::filesystem::copy_file(std::filesystem::path(KELVARO_TESTS_DIR) / "platform/print/pictures/blue-4x3.jpg",
                             shop_.path() / "platepictures/Stew.jpg");
  std::filesystem::copy_file(shop_.path() / "platepictures/Stew.jpg", shop_.path().parent_path() / "outside.jpg",
                             std::filesystem::copy_options::overwrite_existing);
  shop_.db().executeScript(
      "INSERT INTO tblplates (id, Plate, Creator, combo, Pizza, Menu, quick, Category, price, cost, Waste, Portion, "
      "Small, Medium, Regular, Large, XLarge, SmallC, MediumC, RegularC, LargeC, XLargeC, printcopies, "
      "printpicture, picturepath, Description) VALUES "
      "(1, ' Stew ', 'Beef stew', 'No', 'No', 'Main', 'Entrees', 'Hot', 12.5, 4, 10, 'T', '5', '6.5', '7', '8', "
      "'9.25', '1', '1.5', '2', '2.5', '3', 3, 'Yes', '\\platepictures\\Stew.jpg', "
      "'Slow cooked beef' || char(13, 10) || char(13, 10) || 'Served hot'),"
      "(2, 'Salad', NULL, 'No', 'No', 'Main', '', NULL, 6, 0, 0, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
      "NULL, NULL, NULL, 0, 'yes', '\\platepictures\\Stew.jpg', NULL),"
      "(3, 'Soup', 'Soup', 'Yes', 'Yes', NULL, NULL, NULL, 4, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
      "NULL, NULL, NULL, NULL, NULL, NULL, ' '),"
      "(4, 'Bread', NULL, 'No', 'No', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
      "NULL, NULL, NULL, NULL, 1, 'Yes', '\\..\\outside.jpg', '');"
      "INSERT INTO tblplateitems (ID, PlateID, Quantity, Unit, Item, cost) VALUES "
      "(12, 1, 6, 'Qt', 'Beef stock', 2.5), (10, 1, 0.5, 'lb', 'Beef chuck cut in large even cubes', 12.5), "
      "(13, 1, 0.75, 'kg', 'Onions', 0), (14, 1, 2, 'Ea.', 'Bay leaf', NULL), (20, 2, 1, 'Ea.', 'Lettuce', .5);");
  for (std::int64_t id : {1, 2, 3, 4, 99}) PrintPlates(app(), printer(), id);
  ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "menu/golden/plate_cards.txt", cards());
}

// Item lines that reach the bottom go on at the top of a new page, every
// line once, in entry order.
TEST_F(PlateCardPrint, ItemLinesGoOnOnANewPage) {
  shop_.db().execute("INSERT INTO tblplates (id, Plate, Waste) VALUES (1, 'Buffet', 0)");
  for (int i = 1; i <= 90; ++i)
    shop_.db().execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item) VALUES (1, 1, 'Ea.', ?)",
                       {"dish " + std::to_string(i)});
  PrintPlates(app(), printer(), 1);
  ASSERT_EQ(shop_.printed().jobs().size(), 1u);
  const PrintJob& job = shop_.printed().jobs()[0];
  ASSERT_EQ(job.pages.size(), 2u);
  std::string all;
  for (const auto& page : job.pages) all += pageText(page, *app().printers().fonts());
  std::size_t at = 0;
  for (int i = 1; i <= 90; ++i) {
    const std::string item = "dish " + std::to_string(i) + "\n";
    const std::size_t found = all.find(item, at);
    ASSERT_NE(found, std::string::npos) << item;
    at = found;
  }
  EXPECT_NE(pageText(job.pages[1], *app().printers().fonts()).find("dish 90"), std::string::npos);
}

// Pounds in sixteenths only while the recipe window in use has "Smart
// Fractions" ticked; the stored setting alone, with the window not loaded,
// leaves eighths.
TEST_F(PlateCardPrint, SmartFractionsOfTheRecipeWindow) {
  shop_.db().executeScript(
      "UPDATE tblstatus SET smartfractions = 'Yes';"
      "INSERT INTO tblplates (id, Plate, Waste) VALUES (1, 'Roast', 0);"
      "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item) VALUES (1, 24, 'oz', 'Beef');");
  PrintPlates(app(), printer(), 1);
  EXPECT_TRUE(std::regex_search(shop_.printed().takePrintedText(), std::regex("\n     1  1/2 +lb +Beef\n")));
  Form* recipes = app().forms().get(app().state<ScreenLayout>().frmCurrentRecipe);
  ASSERT_NE(recipes, nullptr);
  recipes->control("mnuSmartFractions").set("Checked", true);
  PrintPlates(app(), printer(), 1);
  EXPECT_TRUE(std::regex_search(shop_.printed().takePrintedText(), std::regex("\n     1  8/16 +lb +Beef\n")));
}

// The description block from the left edge: paragraphs at CR LF (an empty
// one an empty line, also a final one), nothing for an empty or Null text;
// a line that would pass the bottom begins a new page.
TEST_F(PlateCardPrint, DescriptionBlock) {
  const struct {
    Variant text;
    int lines;
  } cases[] = {
      {Variant::null(), 0},
      {"", 0},
      {"one\r\n\r\ntwo", 3},
      {"one\r\n\r\ntwo\r\n", 4},
      {"  lead kept", 1},
  };
  printer().setFontName("Courier New");
  printer().setFontSize(12);
  const double lineHeight = printer().textHeight("x");
  for (const auto& c : cases) {
    shop_.db().execute("DELETE FROM tblplates");
    shop_.db().execute("INSERT INTO tblplates (id, Plate, Waste, Description) VALUES (7, 'P', 0, ?)", {c.text});
    PrintPlateDescription(app(), printer(), 7);
    EXPECT_NEAR(printer().currentY() / lineHeight, c.lines, 1e-6) << c.text.toTextOrEmpty();
    printer().killDoc();
  }
  // An empty line that would pass the bottom begins the new page too.
  shop_.db().execute("UPDATE tblplates SET Description = ?", {"\r\nlast"});
  printer().print();
  printer().setCurrentY(printer().scaleHeight() - 0.5 * lineHeight);
  PrintPlateDescription(app(), printer(), 7);
  EXPECT_EQ(printer().page(), 2);
  EXPECT_NEAR(printer().currentY() / lineHeight, 2, 1e-6);
  printer().killDoc();
  // The long paragraph wraps within the page less 1000 twips, no character lost.
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
  shop_.db().execute("UPDATE tblplates SET Description = ?", {words});
  printer().setCurrentY(printer().scaleHeight() - 1.5 * lineHeight);
  PrintPlateDescription(app(), printer(), 7);
  printer().endDoc();
  const PrintJob& job = shop_.printed().jobs().back();
  ASSERT_EQ(job.pages.size(), 2u);
  std::string joined;
  for (const auto& page : job.pages)
    for (const TextRun& run : textRuns(page)) {
      EXPECT_EQ(run.x, 0);
      // The text before the breaking blank fits; the blank stays on the line.
      EXPECT_LE(printer().textWidth(RTrim(run.text)), printer().scaleWidth() - 1000);
      joined += run.text;
    }
  EXPECT_EQ(joined, words);
}

// The "PDF" printer's card reads back with pdftotext.
TEST_F(PlateCardPrint, SavedAsPdf) {
  shop_.db().executeScript(
      "INSERT INTO tblplates (id, Plate, Creator, combo, Pizza, Menu, price, cost, Waste, Description) VALUES "
      "(1, 'Stew', 'Beef stew', 'No', 'No', 'Main', 12.5, 4, 0, 'Slow cooked beef');"
      "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, cost) VALUES (1, 0.5, 'lb', 'Beef chuck', 2.5);");
  PrintPlates(app(), printer(), 1);
  PdfFolderSink pdf(shop_.path() / "printouts", [] { return ScriptedSetup::defaultNow(); });
  pdf.deliver(shop_.printed().jobs().back());
  const auto pages = test::pdfPages(pdf.lastFile());
  ASSERT_EQ(pages.size(), 1u);
  const std::string& read = pages[0];
  // The 10 point heading in its columns; the 12 point sections word by word.
  for (const char* expected : {"Actual Name :  Beef stew", "Price :  $ 12.50", "Cost % :  32. %", "Description",
                               "Slow", "cooked", "Items", "oz", "chuck", "$    2.50"})
    EXPECT_NE(read.find(expected), std::string::npos) << expected << "\n" << read;
}

}  // namespace
}  // namespace kelvaro::testing
