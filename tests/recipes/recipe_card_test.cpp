// The single-serving recipe card: the heading's figures, the category lines,
// the notes' word wrap, and whole cards as golden text (every line with its
// font size, B for bold, U for underlined) and as a PDF read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <algorithm>
#include <map>
#include <sstream>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/pdf_text.h"
#include "fixtures/card_text.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "platform/print/font_library.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "recipes/card_records.h"
#include "recipes/fraSinglecopies.h"
#include "recipes/recipe_card.h"
#include "recipes/recipe_card_parts.h"
#include "recipes/recipe_window.h"

namespace kelvaro::testing {
namespace {

CardLine Line(const char* quantity, const char* units) { return {"r", quantity, quantity, units, "x", "", ""}; }

// The total cost and the yield for the amount printed, in the recipe's yield
// measure; the unit comes from the measure alone.
TEST(CardFigures, CostAndYieldForTheAmountPrinted) {
  const std::vector<CardLine> metric = {Line("1.25", "kg"), Line("300", "gm"), Line("2", "cups")};
  const struct {
    double totalcost, servings, amount;
    const char* yieldtype;
    const char* totalYield;
    std::vector<CardLine> lines;
    const char* cost;
    double yield;
    const char* unit;
  } cases[] = {
      {25, 4, 2, "uswt", "0", {}, "12.50", 0, ""},
      {1, 4, 2, "uswt", "", {}, ".50", 0, ""},
      {1, 4, 6, "uswt", "10", {}, "1.50", 15, "lb"},
      {1, 2, 2, "usoz", "1.5", {}, "1.00", 24, "oz"},
      {1, 1, 1, "usvol", "3", {}, "1.00", 1.5, "Qt"},
      {1, 2, 4, "metrickg", "1", metric, "2.00", 3.1, "kg"},
      {1, 2, 4, "metricwt", "1", metric, "2.00", 3100, "gm"},
      {1, 2, 2, "metricL", "1", {Line("1.5", "litres"), Line("250", "ml")}, "1.00", 1.75, "Litre"},
      {1, 1, 1, "metrickg", "1", {Line("0", "kg")}, "1.00", 0, "kg"},  // a zero line adds nothing
      {1, 1, 1, "metricvol", "1", {Line("2", "cups")}, "1.00", 0, "ml"},
      {1, 4, 1, "metricwt", "1", {Line("1", "gm")}, ".25", 0, "gm"},
      {1, 1, 1, "USWT", "4", {}, "1.00", 0, ""},
      {0, 4, 1, "uswt", "4", {}, ".00", 1, "lb"},
  };
  for (const auto& c : cases) {
    CardRecipe recipe{};
    recipe.totalcost = c.totalcost;
    recipe.servings = c.servings;
    recipe.yieldtype = c.yieldtype;
    const CardFigures f = ComputeCardFigures(recipe, Variant(c.amount), c.totalYield, c.lines);
    EXPECT_EQ(f.totalCost, c.cost) << c.yieldtype << " " << c.amount;
    EXPECT_DOUBLE_EQ(f.yield, c.yield) << c.yieldtype << " " << c.amount;
    EXPECT_EQ(f.yieldUnit, c.unit) << c.yieldtype << " " << c.amount;
  }
}

// Servings 0 or empty: no total cost.
TEST(CardFigures, NoServingsNoCost) {
  for (const Variant& servings : {Variant(0), Variant(), Variant("")}) {
    CardRecipe recipe{};
    recipe.totalcost = 10;
    recipe.servings = servings;
    EXPECT_EQ(ComputeCardFigures(recipe, Variant(2), "", {}).totalCost, "");
  }
}

// Every filled slot in slot order, five on the first line; empty and Null
// slots are passed over wherever they stand.
TEST(CardCategories, FilledSlotsFiveToALine) {
  const Variant null;
  const struct {
    std::array<Variant, 8> slots;
    std::vector<std::string> lines;
  } cases[] = {
      {{"Soup", "Winter", "", "", "", "", "", ""}, {"Soup , Winter"}},
      {{"Soup", "", "Winter", null, "", "", "", ""}, {"Soup , Winter"}},
      {{"Soup", null, "", "", "", "", "", ""}, {"Soup"}},
      {{"", "", "", "", "", "", "", ""}, {}},
      {{null, null, null, null, null, null, null, null}, {}},
      {{"a", "b", "c", "d", "e", "", "", ""}, {"a , b , c , d , e"}},
      {{"a", "b", "c", "d", "e", "f", "g", "h"}, {"a , b , c , d , e", "f , g , h"}},
      {{"", "a", "b", "c", "d", "e", "", "f"}, {"a , b , c , d , e", "f"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CategoryLines(c.slots), c.lines);
}

// The card's read of its recipe: each column into its own field, a Null as
// Null; no row, no recipe.
TEST(CardRecipeRead, EachColumnIntoItsField) {
  ShopApp t;
  Database& db = t.db();
  db.execute(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, YieldType, "
      "TotalCost, picturepath, Notes, printcopies, Categoryname, Categoryname3, Categoryname8, printyield, printcost, "
      "printpercent, PrintCategories, PrintAuthor) VALUES (5, '5', 'Stew', 'Ann', 4, 6, 'bowls', 'uswt', 12.5, "
      "'stew.jpg', 'Hot', 2, 'Soups', 'Winter', 'Last', 'Yes', 'yes', 'No', 'YES', '')");
  const std::optional<CardRecipe> read = ReadCardRecipe(db, 5);
  ASSERT_TRUE(read);
  const CardRecipe& r = *read;
  const std::pair<const Variant*, Variant> fields[] = {
      {&r.recipe, Variant("Stew")},       {&r.recipeby, Variant("Ann")},    {&r.servings, Variant(4.0)},
      {&r.newservings, Variant(6.0)},     {&r.servingtype, Variant("bowls")}, {&r.yieldtype, Variant("uswt")},
      {&r.totalcost, Variant(12.5)},      {&r.picturepath, Variant("stew.jpg")}, {&r.notes, Variant("Hot")},
      {&r.categories[0], Variant("Soups")}, {&r.categories[1], Variant::null()},
      {&r.categories[2], Variant("Winter")}, {&r.categories[7], Variant("Last")}};
  for (const auto& [field, expected] : fields)
    EXPECT_TRUE(SameStoredValue(*field, expected)) << expected.toTextOrEmpty() << " read as " << field->toTextOrEmpty();
  EXPECT_FALSE(ReadCardRecipe(db, 6));
}

class RecipeCardPrint : public CardPrintTest {};

// W as wide as 20 and as 5 characters of the fixed-pitch font: whole words to
// a line (a line keeps its breaking blank or tab), a word wider than W cut.
TEST_F(RecipeCardPrint, NotesWrapToTheWidth) {
  Printer& p = printer();
  p.setFontName("Courier New");
  p.setFontSize(12);
  const double column = p.textWidth("X");
  const struct {
    const char* notes;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"The quick brown fox jumps over the lazy dog", 20, {"The quick brown fox ", "jumps over the lazy ", "dog"}},
      {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
      {"abc\tdefgh", 5, {"abc\t", "defgh"}},
      {"Salt\r\n\r\n  Pepper\r\n", 20, {"Salt", "", "  Pepper", ""}},
  };
  for (const auto& c : cases) {
    PrintNotesText(p, c.notes, "Chili", column * c.width);
    p.endDoc();
    std::string expected = "== page 1 ==\n";
    for (const std::string& line : c.lines)
      if (!line.empty()) expected += "12  |     " + line + "\n";
    EXPECT_EQ(WithoutY(CardText(job(), *app().printers().fonts())), expected) << c.notes;
  }
}

// A full page: the continuation heading (the recipe's name, the rule) opens
// the next page before the notes go on, at 12 points, not bold.
TEST_F(RecipeCardPrint, NotesGoOnUnderAContinuationHeading) {
  Printer& p = printer();
  p.setFontName("Courier New");
  p.setFontSize(12);
  p.setFontBold(false);
  p.setCurrentY(p.scaleHeight() - p.textHeight("X") / 2);
  PrintNotesText(p, "Salt", "Chili", p.scaleWidth() - 1000);
  p.endDoc();
  ASSERT_EQ(job().pages.size(), 2u);
  const std::string text = WithoutY(CardText(job(), *app().printers().fonts()));
  EXPECT_NE(text.find("== page 2 ==\n16B |    Chili\n10  |   -----"), std::string::npos) << text;
  EXPECT_NE(text.find("-\n12  |     Salt\n"), std::string::npos) << text;
}


// The recipe book of the card tests: Chili (the worked heading, seven kinds
// of lines, directions, notes, a picture), Beef Stock, which Chili embeds,
// Plain and Brownies.
void AddRecipes(Database& db) {
  db.execute(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, YieldType, "
      "TotalCost, Categoryname, Categoryname2, Categoryname3, Notes, picturepath) VALUES (1, '1', 'Chili', 'Ann', 4, "
      "4, 'Bowls', 'uswt', 10, 'Soup', '', 'Winter', 'Serve hot.' || char(13) || char(10) || 'Keeps a week.', "
      "'\\pictures\\chili.jpg'), (2, '2', 'Beef Stock', '', 8, 8, 'Cups', '', 0, '', '', '', '', ''), "
      "(3, '3', 'Plain', '', 2, 2, '', '', 0, '', '', '', '   ', '')");
  db.execute(
      "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield, TheCost, Percent) VALUES "
      "(1, 1, 2, 'lb', 'Ground beef', 10, 12345.678, 100), "
      "(1, 2, 0.75, 'lb', 'Kidney beans -- drained and rinsed', 2.5, 0.5, 12.5), "
      "(1, 3, 0.5, 'Qt', 'Beef stock (Recipe)', 0, 1234.5, 0), "
      "(1, 4, 1.333333, 'Cups', 'tomatoes', 0, 0, 33.3333), "
      "(1, 5, 0.25, 'kg', 'onion', 0, NULL, NULL), "
      "(1, 6, NULL, 'tsp', 'salt', 0, 0, 0), "
      "(1, 7, 1, 'Ea.', 'Lost stock (Recipe)', 0, 0, 0), "
      "(2, 1, 2, 'Qt', 'water', 0, 0, 0), (2, 2, 0.996, 'lb', 'bones', 0, 1.25, 50), "
      "(2, 3, 1.5, 'Cup', 'carrots (Recipe)', 0, 0, 0), "
      "(3, 1, 24, 'oz', 'rice', 1.5, 3, 100)");
  // Brownies: printed at 7 of its 4 servings.
  db.execute(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, TotalCost) VALUES "
      "(4, '4', 'Brownies', 4, 7, 'Squares', 4.5)");
  db.execute(
      "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield, TheCost) VALUES "
      "(4, 1, 8, 'oz', 'Butter', 0.5, 2), (4, 2, 250, 'gm', 'Cocoa', 0.55, 2.5)");
  db.execute("INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (1, 2, 'Simmer for an hour.'), "
             "(1, 1, 'Brown the beef.')");
}

class RecipeCardGolden : public RecipeCardPrint {
 protected:
  RecipeCardGolden() {
    AddRecipes(shop_.db());
    std::filesystem::create_directories(shop_.path() / "pictures");
    std::filesystem::copy_file(std::filesystem::path(KELVARO_TESTS_DIR) / "platform/print/pictures/blue-4x3.jpg",
                               shop_.path() / "pictures/chili.jpg");
    window_ = dynamic_cast<RecipeWindow*>(app().forms().get("frmMain2"));
    window_->show();
  }
  // Selects the recipes (Ctrl for every one after the first) and prints with
  // the boxes ticked that are named.
  void print(std::initializer_list<const char*> recipes, std::initializer_list<const char*> ticked) {
    bool first = true;
    for (const char* name : recipes) {
      window_->lstRecipeList.userPick(window_->lstRecipeList.findItem(name), first ? 0 : 2);
      first = false;
    }
    auto& dialog = dynamic_cast<fraSinglecopies&>(*app().forms().get("fraSinglecopies"));
    dialog.show();
    for (CheckBox* box : {&dialog.Check1, &dialog.Check2, &dialog.Check3, &dialog.Check4, &dialog.Check5,
                          &dialog.Check6, &dialog.Check7})
      box->setValue(0);
    for (const char* name : ticked) dialog.control<CheckBox>(name).setValue(1);
    dialog.Command1.press();
  }
  void expectGolden(const char* name) {
    ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "recipes/golden" / name, cards());
  }

  RecipeWindow* window_ = nullptr;
};

// Every option on, in fractions: the worked heading, the picture, the fraction
// list with its columns, the embedded sections, directions, notes, the rule.
TEST_F(RecipeCardGolden, FractionsWithEverything) {
  print({"Chili"}, {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7"});
  expectGolden("card_fractions.txt");
}

// Decimals as the window shows them, cost without percentages; an embedded
// recipe with no lines is headed by its plain name.
TEST_F(RecipeCardGolden, DecimalsWithCost) {
  window_->mnuDecimals.userClick();
  print({"Chili"}, {"Check2", "Check7"});
  expectGolden("card_decimals.txt");
}

// A card printed at other servings than the recipe's costs each line for the
// quantity printed, so the lines add up to the total: 7 servings of a
// 4-serving recipe whose lines cost 2.00 and 2.50 print 3.50 and 4.38 under
// a total of 7.88.
TEST_F(RecipeCardGolden, LineCostsFollowTheServingsPrinted) {
  window_->mnuDecimals.userClick();
  window_->lstRecipeList.userPick(window_->lstRecipeList.findItem("Brownies"));
  window_->txtScale.setText("7");
  window_->cmdScale.press();
  print({}, {"Check2", "Check7"});  // the recipe as scaled, not picked again
  const std::string text = cards();
  for (const char* expected : {"Total Cost:  $ 7.88", "Butter", "$   3.50", "Cocoa", "$   4.38"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("$   2.00"), std::string::npos) << text;
}

// Two recipes: two documents at their stored servings, without directions or
// notes (blank notes count as none), in fractions, options off.
TEST_F(RecipeCardGolden, TwoRecipesTwoDocuments) {
  print({"Beef Stock", "Plain"}, {});
  expectGolden("card_two_recipes.txt");
}

// A picture path leading out of the program's folder prints nothing; its
// space stays, so the list starts where it would under a picture.
TEST_F(RecipeCardGolden, PictureOnlyFromTheProgramFolder) {
  auto pictures = [](const PrintJob& job) {
    return std::count_if(job.pages.at(0).items.begin(), job.pages.at(0).items.end(),
                         [](const PageItem& i) { return std::holds_alternative<PrintedPicture>(i); });
  };
  print({"Chili"}, {"Check6"});
  const std::string inside = CardText(shop_.printed().jobs().back(), *app().printers().fonts());
  EXPECT_EQ(pictures(shop_.printed().jobs().back()), 1);
  std::filesystem::copy_file(shop_.path() / "pictures/chili.jpg", shop_.path().parent_path() / "outside.jpg",
                             std::filesystem::copy_options::overwrite_existing);
  shop_.db().execute("UPDATE tblrecipedetails SET picturepath = '\\..\\outside.jpg' WHERE ID = 1");
  print({"Chili"}, {"Check6"});
  EXPECT_EQ(pictures(shop_.printed().jobs().back()), 0);
  const std::string outside = CardText(shop_.printed().jobs().back(), *app().printers().fonts());
  EXPECT_EQ(outside, inside.substr(0, inside.find("picture at")));
}

// The notes alone, for another print: the selected recipe's, from where the
// printer stands; nothing while no recipe is selected.
TEST_F(RecipeCardGolden, NotesOfTheSelectedRecipe) {
  PrintRecipeNotes(app());
  EXPECT_FALSE(printer().documentOpen());
  window_->lstRecipeList.userPick(window_->lstRecipeList.findItem("Chili"));
  printer().setFontName("Courier New");
  PrintRecipeNotes(app());
  printer().endDoc();
  EXPECT_EQ(WithoutY(CardText(job(), *app().printers().fonts())),
            "== page 1 ==\n10  |     Serve hot.\n10  |     Keeps a week.\n");
}

// The "PDF" printer's card reads back with pdftotext.
TEST_F(RecipeCardGolden, SavedAsPdf) {
  print({"Chili"}, {"Check1", "Check2", "Check4", "Check5", "Check7"});
  const std::string read = SavedPdfText(shop_.path(), shop_.printed().jobs().back());
  for (const char* expected : {"Chili", "Recipe By: Ann", "Categories: Soup , Winter", "Total Cost: $ 10.00",
                               "Ingredients", "Ground beef", "Beef Stock", "Directions", "Brown the beef.",
                               "Keeps a week."})
    EXPECT_NE(read.find(expected), std::string::npos) << expected << "\n" << read;
}

}  // namespace
}  // namespace kelvaro::testing
