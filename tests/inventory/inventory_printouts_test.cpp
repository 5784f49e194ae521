// The inventory window's printouts and count sheets: their line builders as
// tables of cases (a number never cut, names cut, proper case), the copies
// box, and whole printouts as golden text (every line with its font size, B
// for bold, U for underlined).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/card_text.h"
#include "inventory/count_sheets.h"
#include "inventory/fraPrintSheet.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_report_print.h"
#include "platform/print/output_sinks.h"

namespace kelvaro::testing {
namespace {

// Cells by grid column: 1 product, 2 UnitSpec, 3 unit cost, 4 unit, 5 par, 7 on hand, 11 cost, 12 budget.
std::vector<std::string> Cells(const char* product, const char* unitSpec, const char* unitCost, const char* unit,
                               const char* par, const char* onHand, const char* cost, const char* budget) {
  return {"", product, unitSpec, unitCost, unit, par, "", onHand, "", "", "", cost, budget};
}

TEST(InventoryReportLine, FieldsAsTheReportFitsThem) {
  struct Case {
    std::int64_t row;
    std::vector<std::string> cells;
    const char* line;
  } cases[] = {
      // Proper case, the fields at their columns, the percentage of cost to budget.
      {1, Cells("GREEN apples", "40 lbs", "1.00", "case", "7", "6", "6.00", "7.00"),
       "1   Green Apples                40 lbs      case      $ 1.00        7       6     $ 6.00       $ 7.00       85.71 %"},
      // Names and texts cut; empty amounts "  ---"; counts that are no number read 0; no percentage.
      {12, Cells("a product name of thirty-one ch", "a long size text", "", "kilogram bag", "x", "", "", ""),
       "12  A Product Name Of Thirty-o  a long siz  kilogram    ---         0       0       ---          ---        0 %  "},
      // Numbers print whole and push the line right: row 1000, par 12.5, 1200 on hand, wide amounts.
      {1000, Cells("Butter", "", "2.00", "lb", "12.5", "1200", "123456.78", "25.00"),
       "1000 Butter                                  lb        $ 2.00        12.5     1200   $ 123456.78   $ 25.00      "
       "493827.12 %"},
      // A percentage of 12.5 keeps its sign.
      {5, Cells("Rice", "", "1.00", "", "8", "1", "1.00", "8.00"),
       "5   Rice                                              $ 1.00        8       1     $ 1.00       $ 8.00       12.5 %"},
  };
  for (const Case& c : cases) EXPECT_EQ(InventoryReportLine(c.row, c.cells, "$"), c.line) << c.row;
}

// A line whose figures would pass the page's 120 columns: the product, then
// the pack size, then the unit give up the columns, and every figure stays
// whole (the widest the boxes take: a unit cost of 9,999,999.99, par and on
// hand of 999,999.99).
TEST(InventoryReportLine, WideFiguresFitThePage) {
  constexpr std::size_t kColumns = 120;
  const struct {
    std::vector<std::string> cells;
    const char* line;
  } cases[] = {
      {Cells("flour", "50 lbs", "9.99", "bag", "999999.99", "999999.99", "9989999.90", "9989999.90"),
       "1   Flour              50 lbs      bag       $ 9.99        999999.99     999999.99   $ 9989999.90   "
       "$ 9989999.90   100 %"},
      {Cells("salt", "", "9999.99", "box", "1000", "998.5", "9984990.02", "9999990.00"),
       "1   Salt                                  box       $ 9999.99     1000     998.5   $ 9984990.02   "
       "$ 9999990.00   99.85 %"},
      {Cells("a product name of thirty-one ch", "a long size text", "9999999.99", "kilogram bag", "999999.99",
             "999999.99", "9999999890000.00", "9999999890000.00"),
       "1   A Product   a lon  kilogr  $ 9999999.99    999999.99     999999.99   $ 9999999890000.00   "
       "$ 9999999890000.00   100 %"},
  };
  for (const auto& c : cases) {
    const std::string line = InventoryReportLine(1, c.cells, "$", kColumns);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(line.size(), kColumns);
  }
}

TEST(CountSheetLines, WorksheetAndItemSalesLines) {
  EXPECT_EQ(WorksheetLine(1, {"A1", "GREEN  apples", "40 lbs", "case", "Walk-in Cooler"}),
            "  1   Walk-in Co  A1          Green  Apples                                case [40 lbs]");
  EXPECT_EQ(WorksheetLine(1234, {"AN-ITEM-CODE-1", "a name of exactly thirty-one chs", "", "", ""}),
            "  1234             AN-ITEM-CO  A Name Of Exactly Thirty-one C                []");
  EXPECT_EQ(ItemSalesLine(7, "bbq CHICKEN wings"), "  7   Bbq Chicken Wings             ");
  EXPECT_EQ(ItemSalesLine(42, "o'BRIEN's fish-fry"), "  42  O'brien's Fish-fry            ");
  EXPECT_EQ(ItemSalesLine(1000, "a menu item name thirty-one chr"), "  1000 A Menu Item Name Thirty-one Ch");
}

// The copies box: a whole number from 1 to 32767, digits only; never the
// leading number of another text.
TEST(SheetCopies, AWholeNumberInRangeOrNone) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"3", 3}, {" 3\t", 3}, {"2.5", std::nullopt}, {" 2 copies", std::nullopt}, {"1e1", std::nullopt},
      {"&HA", std::nullopt}, {"1,000", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
      {"0", std::nullopt}, {"-2", std::nullopt}, {"40000", std::nullopt}, {"32767", 32767}};
  for (const auto& [text, copies] : cases) EXPECT_EQ(SheetCopies(text), copies) << text;
}

// The shop "Joe's Diner", its windows registered, "$" for its currency.
class InventoryPrintouts : public CardPrintTest {
 protected:
  InventoryPrintouts() { shop_.db().execute("UPDATE tblstatus SET name = 'Joe''s Diner'"); }
  void items(int count) {
    for (int i = 1; i <= count; ++i)
      shop_.db().execute(
          "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, Unit, UnitPrice, Par, "
          "Onhand, Storage, Inventory) VALUES (?, ?, ?, '10 lbs', 'case', 'lb', 2.5, 4, ?, 'Dry', 'Yes')",
          {std::to_string(i), "I" + std::to_string(i), "item number " + std::to_string(i), i % 5});
  }
  fraMainInv2& inventory() {
    shop_.closeDb();
    auto& w = app().forms().get<fraMainInv2>();
    w.show();
    return w;
  }
  std::string printed() {
    std::string text;
    for (const PrintJob& job : shop_.printed().jobs())
      text += "## copies " + std::to_string(job.copies) +
              (job.pages.at(0).geometry.paperWidth > job.pages.at(0).geometry.paperHeight ? ", landscape\n" : "\n") +
              CardText(job, *app().printers().fonts());
    return text;
  }
};

TEST_F(InventoryPrintouts, InventoryReportGolden) {
  shop_.db().execute(
      "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Par, Onhand, "
      "Inventory) VALUES ('1', 'A1', 'GREEN apples', '40 lbs', 'case', 1, 7, 6, 'Yes'), ('2', 'B1', 'butter', '', "
      "'lb', 2, 12.5, 1200, 'Yes'), ('3', 'C1', 'capers', '', 'jar', NULL, NULL, NULL, 'Yes')");
  inventory().cmdPrint.press();
  ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden/inventory_report.txt", printed());
}

// A long list: page 2 starts with the page line, two empty lines and the
// bold column heads, as page 1 has them bold too.
TEST_F(InventoryPrintouts, InventoryReportHeadsBoldOnEveryPage) {
  items(60);
  inventory().cmdPrint.press();
  ASSERT_EQ(shop_.printed().jobs().size(), 1u);
  const std::string text = printed();
  const std::string heads = "10B |      " + std::string("    Product                     Unit Spec");
  const std::size_t page2 = text.find("== page 2 ==");
  ASSERT_NE(page2, std::string::npos);
  EXPECT_LT(text.find(heads), page2);
  EXPECT_NE(text.find(" 10  |" + std::string(48, ' ') + "-- Page 2 --", page2), std::string::npos) << text;
  EXPECT_NE(text.find(heads, page2), std::string::npos);
}

TEST_F(InventoryPrintouts, WorksheetGolden) {
  items(3);
  inventory();
  auto& sheet = app().forms().get<fraPrintSheet>();
  sheet.show();
  sheet.chooseSheet(fraPrintSheet::Sheet::Inventory);
  sheet.txtCopies.setText("3");
  sheet.Command1.press();
  ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden/inventory_worksheet.txt", printed());
}

// Forty menu items run onto a second page: the page line, the title at 12 points, the fill-in lines again.
TEST_F(InventoryPrintouts, ItemSalesSheetGolden) {
  for (int i = 1; i <= 40; ++i)
    shop_.db().execute("INSERT INTO tblplates (plate) VALUES (?)", {"menu ITEM " + std::to_string(i)});
  shop_.closeDb();
  auto& sheet = app().forms().get<fraPrintSheet>();
  sheet.show();
  sheet.chooseSheet(fraPrintSheet::Sheet::ItemSales);
  sheet.Command1.press();
  ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden/item_sales_sheet.txt", printed());
}

// Without a printer the window stays open.
TEST_F(InventoryPrintouts, SheetWindowWithoutPrinterOrSheet) {
  app().printers().setInstalled(PrinterSetup{});
  auto& sheet = app().forms().get<fraPrintSheet>();
  sheet.show();
  sheet.chooseSheet(fraPrintSheet::Sheet::Inventory);
  sheet.Command1.press();
  EXPECT_TRUE(app().forms().isLoaded("fraPrintSheet"));
  EXPECT_EQ(shop_.dialogs().messages().back().title, "No Printers Found !");
}

}  // namespace
}  // namespace kelvaro::testing
