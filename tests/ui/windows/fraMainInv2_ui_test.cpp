// The inventory manager through its real widgets: the list with its totals,
// a row picked into the record fields, a label filter on a typed name, the
// tabs, and the Exit button; a purchase invoice received on RECEIVING; an
// item updated on VIEW / EDIT and on ORDERING, refused while another
// terminal's change stands unseen.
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
        "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, Onhand, "
        "Inventory, Taxable, Storage) VALUES (60, '60', 'A1', 'apples', '40 lbs', 20, 'case', 10, 4, 'Yes', 'T', "
        "'Cooler'), (61, '61', 'B1', 'black beans', '25 lbs', 12.5, 'bag', 4, 1, 'Yes', 'F', 'Dry'), "
        "(62, '62', 'C1', 'carrots', '50 lbs', 18, 'bag', 2, 2, 'Yes', 'F', 'Cooler');");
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

  // ORDERING lists the items due (none has a minimum) with their total.
  auto* tabs = widget(form.SSTab1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  ASSERT_EQ(form.flxg2.rows(), 4);
  EXPECT_EQ(widget<QLabel>(form.lblOCost)->text(), "286.00");
  saveScreenshot(form, "fraMainInv2_ordering");

  // RECEIVING reloads nothing; back on VIEW / EDIT every item is listed again.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  EXPECT_EQ(form.SSTab1.tab(), 2);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(form.flxg3.rows(), 4);

  click(form.cmdExit(0));
  EXPECT_FALSE(app().forms().isLoaded<fraMainInv2>());
}

// A new invoice typed in, a line looked up by Item ID and added, then FINISH
// answered Yes raises the item's stock and stores the header.
TEST_F(InventoryManagerUi, ReceivesAnInvoice) {
  fraMainInv2& form = show<fraMainInv2>();
  auto* tabs = widget(form.SSTab1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  click(form.cmdPInvoice);
  EXPECT_TRUE(form.lblPInvoice.visible());
  type(form.txtPInvoice, "4711");
  type(form.cboPSupplier, "Farm");
  type(form.txtItemIDR, "b1");
  click(form.cmdItemIDR);
  EXPECT_EQ(form.cboPItem.text(), "black beans");
  type(form.txtPTotal, "30");
  type(form.txtPQuantity, "4");
  click(form.txtPQuantity);
  press(Qt::Key_Return);
  EXPECT_EQ(widget<QLineEdit>(form.txtPUnitCost)->text(), "7.50");
  click(form.cmdPAdd);
  ASSERT_EQ(form.flxg4.rows(), 2);
  EXPECT_EQ(form.flxg4.textMatrix(1, 1), "black beans");
  saveScreenshot(form, "fraMainInv2_receiving");

  dialogs().answer(MsgAnswer::Yes);
  click(form.cmdPNew);
  EXPECT_EQ(dialogs().messages().back().text, "Inventory will now be updated");
  EXPECT_EQ(text("SELECT Onhand FROM tblingredlist WHERE ItemID = 'B1'"), "5");
  EXPECT_EQ(text("SELECT Supplier FROM tblpurchase WHERE Invoice = '4711'"), "Farm");
  EXPECT_FALSE(form.lblPInvoice.visible());
  EXPECT_EQ(form.flxg4.rows(), 1);
}

// The record's Update over a sale made at another terminal since the list
// read the item stores nothing, says so and shows the on-hand that stands;
// typed again it is stored, the Count from the stock as it then stands. The
// ORDERING editor's Update over a reorder quantity changed meanwhile the same.
TEST_F(InventoryManagerUi, UpdatesAnItemOnlyWhileItStands) {
  fraMainInv2& form = show<fraMainInv2>();
  const auto retype = [&](TextBox& box, const QString& typed) {
    click(box);
    widget<QLineEdit>(box)->selectAll();
    type(box, typed);
  };
  const auto pick = [&](Grid& list, int row) {
    auto* grid = widget<QTableView>(list);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
  };
  constexpr const char* kChanged =
      "The item was changed at another terminal while it was read: nothing was stored. It is shown as it now stands.";
  pick(form.flxg3, 0);
  ASSERT_EQ(widget<QLineEdit>(form.txtItemID)->text(), "A1");
  retype(form.txtNote, "ripe");
  db().execute("UPDATE tblingredlist SET Onhand = 3 WHERE ItemID = 'A1'");
  const std::size_t before = dialogs().messages().size();
  click(form.cmdAdd);
  ASSERT_EQ(dialogs().messages().size(), before + 1);
  EXPECT_EQ(dialogs().messages().back().text, kChanged);
  EXPECT_EQ(text("SELECT coalesce(Note, '') FROM tblingredlist WHERE ItemID = 'A1'"), "");
  EXPECT_EQ(widget<QLineEdit>(form.txtBegin)->text(), "3");
  EXPECT_EQ(widget<QLineEdit>(form.txtNote)->text(), "");
  EXPECT_EQ(form.cmdAdd.caption(), "Update");
  retype(form.txtNote, "ripe");
  click(form.cmdAdd);
  EXPECT_EQ(dialogs().messages().size(), before + 1);
  EXPECT_EQ(text("SELECT Note || '|' || Count FROM tblingredlist WHERE ItemID = 'A1'"), "ripe|7.0");

  auto* tabs = widget(form.SSTab1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  pick(form.flxg2, 0);
  ASSERT_EQ(form.cboOItem.text(), "apples");
  retype(form.txtOUnitCost, "22");
  db().execute("UPDATE tblingredlist SET Par = 12 WHERE ItemID = 'A1'");
  const std::size_t boxes = dialogs().messages().size();
  click(form.cmdOAdd);
  ASSERT_EQ(dialogs().messages().size(), boxes + 1);
  EXPECT_EQ(dialogs().messages().back().text, kChanged);
  EXPECT_EQ(widget<QLineEdit>(form.txtOReorderQ)->text(), "12");
  EXPECT_EQ(widget<QLineEdit>(form.txtOUnitCost)->text(), "20.00");
  retype(form.txtOUnitCost, "22");
  click(form.cmdOAdd);
  EXPECT_EQ(dialogs().messages().size(), boxes + 1);
  EXPECT_EQ(text("SELECT UnitPrice || '|' || Par FROM tblingredlist WHERE ItemID = 'A1'"), "22.0|12.0");
}

}  // namespace
}  // namespace kelvaro::ui::testing
