// RefreshSale: the grid's lines and order, the totals, the item picker.
#include "platform/value/numbers.h"
#include "core/database/business_type.h"
#include "sales/refresh_sale.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

void AddLine(SalesShop& shop, const char* item, double total, double tax, const char* id2, const char* date = "1/1/2020") {
  shop.db().execute(
      "INSERT INTO tblsales (Invoice, Date, Item, UnitPrice, Quantity, Total, Salestax, ID2) VALUES (3, ?1, ?2, ?3, 1, "
      "?3, ?4, ?5)",
      {Variant(date), Variant(item), Variant(total), Variant(tax), Variant(id2)});
}

std::vector<std::string> Column(const Grid& g, int col) {
  std::vector<std::string> cells;
  for (int r = 1; r < g.rows(); ++r) cells.push_back(g.textMatrix(r, col));
  return cells;
}

// Child lines follow their parent by numeric key, in lower case; every line shows whatever its date.
TEST(RefreshSale, ChildLinesFollowTheirParentInLowerCase) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  AddLine(shop, "Steak", 10, 0.8, "10", "12/17/2026");
  AddLine(shop, "Pizza", 9, 0.72, "9");
  AddLine(shop, "  >> EXTRA Cheese", 1, 0.08, "9.7");
  AddLine(shop, "> Side SALAD", 0, 0, "9.6");
  ShowInvoice(s, 3);
  RefreshSale(shop.app());
  EXPECT_EQ(Column(s.flxg, 0), (std::vector<std::string>{"Pizza", "> side salad", "  >> extra cheese", "Steak"}));
  EXPECT_EQ(Column(s.flxg, 4), (std::vector<std::string>{"T", "F", "T", "T"}));
  EXPECT_EQ(s.flxg.textMatrix(0, 0), "Item");
  EXPECT_EQ(s.flxg.cols(), 19);
  EXPECT_EQ(s.flxg.col(), 11);
  EXPECT_EQ(s.lblTotalSales.caption(), "20.00");
  EXPECT_EQ(s.lblTotalTax.caption(), "1.60");
  EXPECT_EQ(s.lblSubTotal.caption(), "18.40");
}

// The totals as shown: "0" with no line, ".50" below one, no thousands separator.
TEST(RefreshSale, TotalsReadAsShown) {
  struct Case {
    std::vector<std::pair<double, double>> lines;  // total, tax
    const char *total, *tax, *subtotal;
  };
  const Case cases[] = {
      {{}, "0", "0", "0"},
      {{{0.5, 0}}, ".50", ".00", ".50"},
      {{{1234.5, 0.004}, {0.004, 0}}, "1234.50", ".00", "1234.50"},
      {{{2, 0.16}, {-2, -0.16}}, ".00", ".00", ".00"},
  };
  for (const Case& c : cases) {
    SalesShop shop;
    for (const auto& [total, tax] : c.lines) AddLine(shop, "Item", total, tax, "1");
    SalesScreen& s = shop.sales();
    ShowInvoice(s, 3);
    RefreshSale(s);
    EXPECT_EQ(s.lblTotalSales.caption(), c.total);
    EXPECT_EQ(s.lblTotalTax.caption(), c.tax);
    EXPECT_EQ(s.lblSubTotal.caption(), c.subtotal);
  }
}

// The 800 x 600 layout has no subtotal: the write to it reaches nothing; total and tax show.
TEST(RefreshSale, SmallLayoutShowsTotalAndTax) {
  SalesShop shop(SalesLayout::Small);
  AddLine(shop, "Item", 5.4, 0.4, "1");
  SalesScreen& s = shop.sales();
  ShowInvoice(s, 3);
  RefreshSale(s);
  EXPECT_EQ(s.findControl("lblSubTotal"), nullptr);
  EXPECT_EQ(s.lblTotalSales.caption(), "5.40");
  EXPECT_EQ(s.lblTotalTax.caption(), ".40");
  EXPECT_EQ(s.flxg.colWidth(0), 4900);
}

// Restaurant lists every menu item; retail every item but the one named exactly "No Cost".
TEST(RefreshSale, PickerFollowsTheBusinessType) {
  SalesShop shop;
  shop.db().execute("INSERT INTO tblplates (plate) VALUES ('Burger')");
  shop.db().execute("DELETE FROM tblingredlist");
  shop.db().execute("INSERT INTO tblingredlist (ingredientlist) VALUES ('No Cost'), (' No Cost'), ('Nails')");
  SalesScreen& s = shop.sales();
  RefreshSale(s);
  EXPECT_EQ(s.cboSItem.findItem("Burger"), s.cboSItem.listCount() - 1);
  shop.app().state<BusinessType>().strBusinessType = "restaurant";
  RefreshSale(s);
  std::vector<std::string> items;
  for (const auto& item : s.cboSItem.items()) items.push_back(item.text);
  EXPECT_EQ(items, (std::vector<std::string>{" No Cost", "Nails"}));
  EXPECT_EQ(s.cboSItem.listIndex(), -1);
  EXPECT_EQ(s.cboSItem.text(), "");
}

}  // namespace
}  // namespace kelvaro
