// The compact inventory manager through its real widgets: a new item typed
// with the type-ahead and saved, its row picked, its on-hand stepped with the
// Down arrow, the cost worked out, and Ctrl+X closing the window from a box;
// a purchase line entered and stored on RECEIVING; on ORDERING a row loaded,
// its reorder quantity typed and saved with Down, the list narrowed to one
// supplier and listed again with View All.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "inventory/inventory_manager.h"
#include "platform/data/database.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CompactInventoryUi : public ShopWindows {
 protected:
  CompactInventoryUi() : ShopWindows({.screenWidth = 800, .screenHeight = 600}) {
    db().executeScript(
        "INSERT INTO tblsuppliers (Supplier) VALUES ('Acme Foods');"
        "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Par, Onhand) VALUES "
        "(60, '60', 'A1', 'apples', 10, 4), (61, '61', 'B1', 'beans', 4, 1);");
    closeDb();
  }
};

TEST_F(CompactInventoryUi, AddPickStepCostAndClose) {
  fraMainInv1& form = show<fraMainInv1>();
  ASSERT_EQ(form.flxg3.rows(), 3);

  // A new item: its supplier completed by the type-ahead, then Add.
  type(form.txtItemID, "C1");
  type(form.cboItem, "Carrots");
  type(form.cboSupplier, "ac");
  EXPECT_EQ(inputWidget(widget(form.cboSupplier))->property("text").toString(), "acme Foods");
  type(form.txtPar, "8");
  type(form.txtBegin, "1 1/2");
  click(form.cmdAdd);
  ASSERT_EQ(form.flxg3.rows(), 4);
  EXPECT_EQ(db().scalar("SELECT Count FROM tblingredlist WHERE ItemID = 'C1'").toDouble(), 6.5);
  EXPECT_EQ(db().scalar("SELECT supplierid2 FROM tblingredlist WHERE ItemID = 'C1'").toInt64(), 2);
  closeDb();

  // The first row picked, its on-hand typed and saved with the Down arrow.
  auto* grid = widget<QTableView>(form.flxg3);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
  EXPECT_EQ(form.cmdAdd.caption(), "Update");
  EXPECT_EQ(widget<QLabel>(form.Label8)->text(), "On-hand Qnt.");
  click(form.txtBegin);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(form.txtBegin, "9");
  press(Qt::Key_Down);
  EXPECT_EQ(form.lblRow.caption(), "2");
  EXPECT_EQ(widget<QLineEdit>(form.txtBegin)->text(), "");
  EXPECT_EQ(db().scalar("SELECT Onhand FROM tblingredlist WHERE ID = 60").toDouble(), 9);
  closeDb();

  // The cost of one piece of the pack, in a cleared record: a Case of 24
  // at 12.00 is .50 an each, never .50 a Case.
  click(form.cmdClear);
  EXPECT_EQ(form.cmdAdd.caption(), "Add");
  type(form.txtUnitSpec, "24");
  type(form.txtUnitCost, "12");
  type(form.txtUnit, "Case");
  click(form.Command1);
  EXPECT_EQ(widget<QLineEdit>(form.txtCost)->text(), ".50");
  EXPECT_EQ(widget<QLineEdit>(form.txtPerUnit)->text(), "Ea.");
  saveScreenshot(form);

  click(form.txtNote);
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(app().forms().isLoaded<fraMainInv1>());
}

// A new invoice's line typed in with Enter in the quantity working out the
// unit cost, stored with Add Item and listed in the invoice grid.
TEST_F(CompactInventoryUi, StoresAnInvoiceLine) {
  fraMainInv1& form = show<fraMainInv1>();
  auto* tabs = widget(form.SSTab1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  click(form.cmdPInvoice);
  type(form.txtPInvoice, "88");
  type(form.txtItemIDR, "A1");
  click(form.cmdItemIDR);
  type(form.txtPTotal, "9");
  type(form.txtPQuantity, "3");
  press(Qt::Key_Return);
  EXPECT_EQ(widget<QLineEdit>(form.txtPUnitCost)->text(), "3.00");
  click(form.cmdPAdd);
  ASSERT_EQ(form.flxg4.rows(), 2);
  EXPECT_EQ(form.flxg4.textMatrix(1, 1), "apples");
  EXPECT_EQ(form.flxg4.textMatrix(1, 4), "3.00");
  saveScreenshot(form, "fraMainInv1_receiving");
}

// The order list: a row clicked into the editor, a reorder quantity typed and
// saved with the Down arrow, which loads the next row; then "Filter
// Suppliers" and a supplier picked narrow the list, and View All keeps it.
TEST_F(CompactInventoryUi, WorksTheOrderList) {
  db().execute("UPDATE tblingredlist SET Supplier = 'Acme Foods', UnitPrice = 2.5 WHERE ID = 60");
  closeDb();
  fraMainInv1& form = show<fraMainInv1>();
  showTab(form.SSTab1, 1);
  ASSERT_EQ(form.flxg2.rows(), 3);
  EXPECT_EQ(widget<QLabel>(form.lblOCost)->text(), "25.00");

  auto* grid = widget<QTableView>(form.flxg2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
  EXPECT_EQ(form.cmdOAdd.caption(), "Update");
  // The name as stored; the grid shows it in proper case.
  EXPECT_EQ(inputWidget(widget(form.cboOItem))->property("text").toString(), "apples");
  EXPECT_EQ(widget<QLineEdit>(form.txtOUnitCost)->text(), "2.50");
  click(form.txtOReorderQ);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(form.txtOReorderQ, "6");
  press(Qt::Key_Down);
  EXPECT_EQ(db().scalar("SELECT Par FROM tblingredlist WHERE ID = 60").toDouble(), 6);
  EXPECT_EQ(db().scalar("SELECT ingredientlist FROM tblingredlist WHERE ID = 60").toTextOrEmpty(), "apples");
  closeDb();
  EXPECT_EQ(form.lblRow.caption(), "2");
  EXPECT_EQ(inputWidget(widget(form.cboOItem))->property("text").toString(), "beans");
  EXPECT_EQ(widget<QLineEdit>(form.txtOReorderQ)->text(), "");
  EXPECT_EQ(widget<QLabel>(form.lblOCost)->text(), "15.00");

  click(form.Check5);
  click(form.cmdOClear);
  pick(form.cboOSupplier, 0);
  ASSERT_EQ(form.flxg2.rows(), 2);
  EXPECT_EQ(form.flxg2.textMatrix(1, 1), "Apples");
  click(form.cmdViewAllOrders);
  EXPECT_EQ(form.flxg2.rows(), 2);
  saveScreenshot(form, "fraMainInv1_ordering");
}

}  // namespace
}  // namespace kelvaro::ui::testing
