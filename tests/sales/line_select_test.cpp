// The line selection on a grid without lines selects nothing.
#include "sales_fixture.h"

namespace kelvaro {
namespace {

TEST(LineSelection, AGridWithoutLinesSelectsNothing) {
  testing::SalesShop shop;
  SalesScreen& s = shop.sales();
  ShowSaleMode(s, SaleMode::New);
  s.flxg_Click();
  s.cmdDown.press();
  EXPECT_EQ(s.entryMode(), SalesScreen::EntryMode::Add);
  EXPECT_EQ(s.entryLine().id, 0);
}

}  // namespace
}  // namespace kelvaro
