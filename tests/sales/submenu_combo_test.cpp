// The submenu window's ITEM SELECT buttons: the options of the combination
// row of the sales screen's item, found by the item's whole id only.
#include "sales/fraSubmenu.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

TEST(SubmenuCombination, OptionsOfTheItemsWholeIdOnly) {
  SalesShop shop;
  shop.db().execute("INSERT INTO tblcombo (id, combo, opt1, opt2) VALUES (1, 'Sides', 'Fries', 'Salad'), "
                    "(10, 'Drinks', 'Cola', 'Tea')");
  SalesScreen& sales = shop.sales();
  fraSubmenu& window = shop.app().forms().get<fraSubmenu>();
  // None of these is an id (nor is its leading number taken); blanks and tabs around one are.
  for (const char* id : {"1e1", "8,25", "-5", "1.0", "", "99999999999999999999"}) {
    sales.txtItemID.setText(id);
    window.cmdRefreshCombo.press();
    EXPECT_EQ(window.cmdCSSelect(0).caption(), "") << id;
  }
  sales.txtItemID.setText("\t10 ");
  window.cmdRefreshCombo.press();
  EXPECT_EQ(window.cmdCSSelect(0).caption(), "Cola");
  EXPECT_EQ(window.cmdCSSelect(1).caption(), "Tea");
}

}  // namespace
}  // namespace kelvaro
