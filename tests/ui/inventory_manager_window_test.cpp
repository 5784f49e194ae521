// The inventory manager through its real widgets: the list with its totals,
// a row picked into the record fields, a label filter on a typed name, the
// other tabs, and the Exit button; a screenshot for people to look at.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <iostream>

#include "inventory/fraMainInv2.h"
#include "system_window_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class InventoryManagerWindow : public SystemWindowTest {
 protected:
  InventoryManagerWindow()
      : SystemWindowTest(
            "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, Onhand, "
            "Inventory, Taxable, Storage) VALUES ('60', 'A1', 'apples', '40 lbs', 20, 'case', 10, 4, 'Yes', 'T', 'Cooler'), "
            "('61', 'B1', 'black beans', '25 lbs', 12.5, 'bag', 4, 1, 'Yes', 'F', 'Dry'), "
            "('62', 'C1', 'carrots', '50 lbs', 18, 'bag', 2, 2, 'Yes', 'F', 'Cooler');") {}
};

TEST_F(InventoryManagerWindow, ListPickFilterAndExit) {
  fraMainInv2& form = show<fraMainInv2>();
  ASSERT_EQ(form.flxg3.rows(), 4);
  EXPECT_EQ(widget<QLabel>(form, "lblInvCost")->text(), "128.50");

  clickCell(form, "flxg3", 2, 1);
  EXPECT_EQ(widget<QPushButton>(form, "cmdAdd")->text(), "Update");
  EXPECT_EQ(widget<QLineEdit>(form, "txtItemID")->text(), "B1");
  EXPECT_EQ(widget<QLabel>(form, "Label8")->text(), "On-hand Qnt.");

  // Type part of a name into the item box and click its label.
  auto* item = widget<QComboBox>(form, "cboItem");
  item->lineEdit()->selectAll();
  QTest::keyClick(item, Qt::Key_Delete);
  QTest::keyClicks(item, "CARR");
  QTest::mouseClick(widget<QLabel>(form, "Label2"), Qt::LeftButton);
  ASSERT_EQ(form.flxg3.rows(), 2);
  EXPECT_EQ(form.flxg3.textMatrix(1, 1), "Carrots");
  EXPECT_EQ(widget<QLabel>(form, "lblInvCost")->text(), "36.00");
  screenshot(form, "inventory_manager_window.png");

  // The RECEIVING tab, then back: every item again.
  auto* tabs = widget<QWidget>(form, "SSTab1")->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  EXPECT_EQ(form.SSTab1.tab(), 2);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(form.flxg3.rows(), 4);

  QTest::mouseClick(qobject_cast<QPushButton*>(renderer_->widget(form.cmdExit(0))), Qt::LeftButton);
  EXPECT_FALSE(app_->forms().isLoaded<fraMainInv2>());
}

}  // namespace
}  // namespace kelvaro::ui::testing
