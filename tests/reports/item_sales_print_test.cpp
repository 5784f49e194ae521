// The printed menu-item sales report: its body lines against golden text and the page run, from
// a window of the same control names.
#include "reports/item_sales_print.h"

#include <gtest/gtest.h>


#include "core/settings.h"
#include "fixtures/pdf_text.h"
#include "fixtures/shop_app.h"
#include "platform/forms/forms.h"

namespace kelvaro::testing {
namespace {

std::string Line(const std::vector<std::string>& cells) { return ReportLine(MenuItemSalesLayout(), cells); }

// Widths 35/5/7/7/8/9/12/13/11 joined by two blanks; names cut; figures whole; dashes cut.
TEST(MenuItemSalesLine, FieldsAsTheReportFitsThem) {
  EXPECT_EQ(Line({"Burger", "20", "40.00 %", "30.00", "100.00", "70.00", "High", "High", "STAR"}),
            "Burger                               20     40.00 %  30.00    100.00    70.00      High          High     "
            "      STAR       ");
  EXPECT_EQ(Line({"A menu item name of thirty-eight chars", "", "", "", "", "", "", "", ""}).substr(0, 37),
            "A menu item name of thirty-eight ch  ");
  EXPECT_EQ(Line({"x", "1", "100.00 %", "1", "123456.78", "1", "", "", ""}).substr(37, 37),
            "1      100.00 %  1        123456.78  ");
  EXPECT_EQ(Line({"*----", "--------", "--------", "", "", "", "", "", ""}).substr(37, 16), "-----  -------  ");
  EXPECT_EQ(Line({}).size(), 123u);
}

class ItemSalesWindow : public Form {
 public:
  ItemSalesWindow() : Form("fraDisplay2") {
    flxg.setCols(9);
    flxg.setRows(1);
  }
  Grid flxg{this, "flxg"};
  ComboBox cboMenuSelect{this, "cboMenuSelect"};
  Label lblPeriod{this, "lblPeriod"}, lblTotal{this, "lblTotal"}, lblCost{this, "lblCost"},
      lblSales{this, "lblSales"}, lblProfit{this, "lblProfit"}, lblFoodcost{this, "lblFoodcost"},
      lblAvgProfit{this, "lblAvgProfit"}, lblPopular{this, "lblPopular"};
};

// The heading block with the captions, the symbol before the four money totals; a long report
// runs onto page 2 (56 blanks and the page line, the heading again); an empty grid prints nothing.
TEST(MenuItemSalesReport, PrintsTheWindowAsItStands) {
  ShopApp shop;
  shop.db().execute("UPDATE tblstatus SET currency = '$'");
  shop.closeDb();
  ItemSalesWindow window;
  PrintMenuItemSalesReport(shop.app(), window);
  EXPECT_TRUE(shop.printed().pageTexts().empty());
  window.cboMenuSelect.setText("All Menus");
  window.lblPeriod.setCaption("ALL");
  window.lblTotal.setCaption("50");
  window.lblCost.setCaption("75.50");
  window.lblFoodcost.setCaption("32.8 %");
  window.lblPopular.setCaption("16.00 %");
  for (int i = 0; i < 60; ++i) window.flxg.addItem("Item " + std::to_string(i) + "\t1\t2.00 %\t1.00\t3.00\t2.00\tLow\tHigh\tPLOWHORSE");
  PrintMenuItemSalesReport(shop.app(), window);
  const std::vector<std::string> p = shop.printed().pageTexts();
  ASSERT_GE(p.size(), 2u);
  for (const char* line : {"            Menu Item Sales Report", "               Menu : All Menus",
                           "             Period : ALL", "   Total Units Sold : 50", "         Total Cost : $ 75.50",
                           "          Food Cost : 32.8 %", "  Menu Popl. Factor : 16.00 %", "  Menu Item      "})
    EXPECT_NE(p[0].find(line), std::string::npos) << line << "\n" << p[0];
  EXPECT_EQ(p[1].rfind(std::string(56, ' ') + "-- Page 2 --", 0), 0u) << p[1];
  EXPECT_NE(p.back().find("  Item 59 "), std::string::npos);
}

// The same report as the PDF a printer receives, landscape, read back with pdftotext.
TEST(MenuItemSalesReport, BecomesALandscapePdf) {
  ShopApp shop;
  ItemSalesWindow window;
  window.cboMenuSelect.setText("Lunch");
  window.lblPeriod.setCaption("3/7/2026");
  window.flxg.addItem("Burger\t20\t40.00 %\t30.00\t123456.78\t70.00\tHIGH\tHIGH\tSTAR");
  PrintMenuItemSalesReport(shop.app(), window);
  ASSERT_EQ(shop.printed().jobs().size(), 1u);
  const std::string page = SavedPdfText(shop.path(), shop.printed().jobs().back());
  for (const char* expected : {"Menu Item Sales Report", "Menu : Lunch", "Burger", "123456.78", "STAR"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
}  // namespace kelvaro::testing
