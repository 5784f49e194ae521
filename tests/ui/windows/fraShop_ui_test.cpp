// The expenses window through the real widgets: an expense typed and added
// with Enter, Fixed Expenses chosen, the row clicked back into the fields,
// corrected, then OK; a screenshot.
#include <QComboBox>
#include <QTableView>

#include "reports/expenses/fraShop.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ExpensesUi : public ShopWindows {};

// Typed entry, Enter adds it; the type filter; a row click loads it; Update; OK.
TEST_F(ExpensesUi, AddsFiltersAndCorrectsAnExpense) {
  db().execute(
      "INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType) VALUES "
      "('12/17/2026', 'Ice', '4.00', '12', '2026', 'Variable Exp.')");
  fraShop& shop = show<fraShop>();
  EXPECT_EQ(shop.lblTotal.caption(), "4.00");
  type(shop.txtItem, "Rent");
  click(shop.Option1);
  type(shop.txtVendor, "O'Brien");
  click(shop.txtCost);
  press(Qt::Key_A, Qt::ControlModifier);
  type(shop.txtCost, "650.5");
  press(Qt::Key_Return);
  EXPECT_EQ(text("SELECT Cost || '|' || ExpType || '|' || Vendor FROM tblshop WHERE Item = 'Rent'"),
            "650.50|Fixed Exp.|O'Brien");
  EXPECT_EQ(shop.lblTotal.caption(), "654.50");

  click(shop.cmdFixed);
  QTableView* grid = widget<QTableView>(shop.flxgshop);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(shop.flxgshop.rows(), 2);
  saveScreenshot(shop);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
  EXPECT_EQ(shop.cmdAdd.caption(), "Update");
  EXPECT_EQ(shop.txtItem.text(), "Rent");
  click(shop.txtItem);
  press(Qt::Key_End);
  type(shop.txtItem, " May");
  click(shop.cmdAdd);
  EXPECT_EQ(text("SELECT Item FROM tblshop WHERE ExpType = 'Fixed Exp.'"), "Rent May");
  EXPECT_EQ(shop.cmdAdd.caption(), "Add");
  click(shop.Command3);
  EXPECT_FALSE(app().forms().isLoaded("fraShop"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
