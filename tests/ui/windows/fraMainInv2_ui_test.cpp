// The inventory manager through its real widgets: the list with its totals,
// a row picked into the record fields, a label filter on a typed name, the
// tabs, and the Exit button.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "inventory/inventory_manager.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class InventoryManagerUi : public ShopWindows {
 protected:
  InventoryManagerUi() {
    db().executeScript(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, Onhand, "
        "Inventory, Taxable, Storage) VALUES ('60', 'A1', 'apples', '40 lbs', 20, 'case', 10, 4, 'Yes', 'T', 'Cooler'), "
        "('61', 'B1', 'black beans', '25 lbs', 12.5, 'bag', 4, 1, 'Yes', 'F', 'Dry'), "
        "('62', 'C1', 'carrots', '50 lbs', 18, 'bag', 2, 2, 'Yes', 'F', 'Cooler');");
    closeDb();
  }
};

TEST_F(InventoryManagerUi, ListPickFilterTabsAndExit) {
  fraMainInv2& form = show<fraMainInv2>();
  ASSERT_EQ(form.flxg3.rows(), 4);
  EXPECT_EQ(widget<QLabel>(form.lblInvCost)->text(), "128.50");

  auto* grid = widget<QTableView>(form.flxg3);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  EXPECT_EQ(form.cmdAdd.caption(), "Update");
  EXPECT_EQ(widget<QLineEdit>(form.txtItemID)->text(), "B1");
  EXPECT_EQ(widget<QLabel>(form.Label8)->text(), "On-hand Qnt.");

  // Part of a name typed into the item box, then a click on its label.
  click(form.cboItem);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(form.cboItem, "CARR");
  click(form.Label2);
  ASSERT_EQ(form.flxg3.rows(), 2);
  EXPECT_EQ(form.flxg3.textMatrix(1, 1), "Carrots");
  EXPECT_EQ(widget<QLabel>(form.lblInvCost)->text(), "36.00");
  saveScreenshot(form);

  // RECEIVING reloads nothing; back on VIEW / EDIT every item is listed again.
  auto* tabs = widget(form.SSTab1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  EXPECT_EQ(form.SSTab1.tab(), 2);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(form.flxg3.rows(), 4);

  click(form.cmdExit(0));
  EXPECT_FALSE(app().forms().isLoaded<fraMainInv2>());
}

}  // namespace
}  // namespace kelvaro::ui::testing
