// The item list window through its real widgets: a user adds an item with
// "Actual Cost", picks a grid row, changes its cost and steps on with Down,
// and deletes it; a screenshot is written for people to look at.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "inventory/fraIngredients.h"
#include "system_window_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class ItemListWindow : public SystemWindowTest {
 protected:
  ItemListWindow()
      : SystemWindowTest(
            "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice, Cost, Unit) VALUES "
            "('500', 'B1', 'butter', 4, 1, 'lb'), ('501', 'C1', 'cheddar', 6, 3, 'lb');"
            "UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid IN ('500', '501');") {}
};

TEST_F(ItemListWindow, AddPickUpdateStepAndDelete) {
  fraIngredients& form = show<fraIngredients>();
  ASSERT_EQ(form.flxg.rows(), 3);
  // A new item: the Item ID box has the focus; type-ahead completes the name box.
  QTest::keyClicks(widget<QLineEdit>(form, "txtItemID"), "F1");
  QTest::keyClicks(widget<QComboBox>(form, "Combo4"), "flour");
  EXPECT_EQ(form.Combo4.text(), "flour");
  QTest::keyClicks(widget<QLineEdit>(form, "txtUnitS"), "4 lbs");
  QTest::keyClicks(widget<QLineEdit>(form, "txtUnitP"), "10");
  QTest::mouseClick(widget<QPushButton>(form, "Command1"), Qt::LeftButton);
  EXPECT_EQ(widget<QLineEdit>(form, "txtCost")->text(), "2.50");
  QTest::keyClicks(widget<QComboBox>(form, "Combo1"), "lbs");
  QTest::mouseClick(widget<QPushButton>(form, "cmdCategoryAdd"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT Cost || '|' || Unit FROM tblingredlist WHERE ingredientlist = 'flour'"), "2.5|lb");
  ASSERT_EQ(form.flxg.rows(), 4);

  // Pick row 2 (Cheddar), type a new cost and step down with the arrow key.
  clickCell(form, "flxg", 2, 1);
  EXPECT_EQ(widget<QPushButton>(form, "cmdCategoryAdd")->text(), "Update");
  EXPECT_EQ(form.Combo4.text(), "Cheddar");
  auto* cost = widget<QLineEdit>(form, "txtCost");
  QTest::keyClick(cost, Qt::Key_End);
  for (int i = 0; i < 4; ++i) QTest::keyClick(cost, Qt::Key_Backspace);
  QTest::keyClicks(cost, "3.5");
  QTest::keyClick(cost, Qt::Key_Down);
  EXPECT_EQ(text("SELECT Cost FROM tblingredlist WHERE ItemID = 'C1'"), "3.5");
  EXPECT_EQ(form.Combo4.text(), "Flour");
  EXPECT_EQ(form.lblRow.caption(), "3");

  // Delete the loaded item, answering Yes in the real message box.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Are you sure you want to delete this Ingredient?");
    for (auto* button : box->findChildren<QAbstractButton*>())
      if (button->text() == "&Yes") return button->click();
    ADD_FAILURE() << "no Yes button";
  });
  QTest::mouseClick(widget<QPushButton>(form, "cmdCategoryDelete"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'flour'"), "0");
  EXPECT_EQ(form.flxg.rows(), 3);
  screenshot(form, "item_list_window.png");
}

}  // namespace
}  // namespace kelvaro::ui::testing
