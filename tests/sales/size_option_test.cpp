// A size chosen on the sales screen: the price box takes the menu item's
// price of that size, the item found by its whole id only.
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

TEST(SizeOption, PriceOfTheItemsWholeIdOnly) {
  SalesShop shop;
  shop.db().execute("INSERT INTO tblplates (id, plate, Large) VALUES (1, 'Soda', '3.00'), (10, 'Pizza', '12.50')");
  SalesScreen& sales = shop.sales();
  // None of these is an id (nor is its leading number taken); blanks and tabs around one are.
  for (const char* id : {"1e1", "8,25", "\t", "-5", "10abc", "1.0", "99999999999999999999"}) {
    sales.txtItemID.setText(id);
    sales.txtsUnitCost.setText("kept");
    sales.SizeOption_Click(3);
    EXPECT_EQ(sales.txtsUnitCost.text(), "kept") << id;
  }
  sales.txtItemID.setText("\t10 ");
  sales.SizeOption_Click(3);
  EXPECT_EQ(sales.txtsUnitCost.text(), "12.50");
}

}  // namespace
}  // namespace kelvaro
