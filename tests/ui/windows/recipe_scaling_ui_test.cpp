// Scaling and portioning in the recipe manager through its real widgets:
// a fraction typed into "Serves:" and Enter (with Shift too), the yield
// measure picked on the "Portioning" tab, a serving count worked out from
// a typed amount and a unit picked from the list, and pasted as servings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class RecipeScalingUi : public ShopWindows {
 protected:
  RecipeScalingUi() {
    db().execute(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType) VALUES "
        "(1, '1', 'beef stew', 4, 4, 'bowls', 'uswt')");
    db().execute(
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Static, Units, staticunits, Ingredients, Yield) "
        "VALUES (1, 1, 2, 2, 'lb', 'lb', 'beef', 8), (1, 2, 2, 2, 'Qt', 'Qt', 'stock', 2)");
    closeDb();
  }
  void retype(const Control& box, const QString& text) {
    click(box);
    widget<QLineEdit>(box)->selectAll();
    QTest::keyClicks(widget<QLineEdit>(box), text);
  }
};

TEST_F(RecipeScalingUi, ScaleThenPortionAndPaste) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  EXPECT_EQ(w.Label13.caption(), "10.");

  // A fraction and Enter: the box shows the count, the grid and yield follow.
  retype(w.txtScale, "1 1/2");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(widget<QLineEdit>(w.txtScale)->text(), "1.50");
  EXPECT_EQ(w.flxg.textMatrix(1, 0), "12  ");
  EXPECT_EQ(w.flxg.textMatrix(1, 1), "oz");
  EXPECT_EQ(w.Label13.caption(), "3.75");
  retype(w.txtScale, "6");
  press(Qt::Key_Return, Qt::ShiftModifier);
  settle();
  EXPECT_EQ(w.Label13.caption(), "15.");
  EXPECT_EQ(text("SELECT newservings FROM tblrecipedetails WHERE ID = 1"), "6");

  // Ounces as the yield measure, picked on the "Portioning" tab.
  auto* tabs = widget(w.SSTab1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  EXPECT_EQ(w.SSTab1.tab(), 2);
  click(w.optUSOunce);
  EXPECT_EQ(text("SELECT YieldType FROM tblrecipedetails WHERE ID = 1"), "usoz");
  EXPECT_EQ(w.Label15.caption(), "Ounces (Yield)");
  EXPECT_EQ(w.Label13.caption(), "160.");
  click(w.optUSWt);

  // 4 ounces a serving from the 10 lb yield: 40 servings, pasted and saved.
  retype(w.txtAmount, "4");
  QComboBox* units = widget<QComboBox>(w.cboUnits);
  units->showPopup();
  QAbstractItemView* list = units->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
  EXPECT_EQ(w.cboUnits.text(), "Ounces");
  click(w.cmdCalculate);
  EXPECT_EQ(widget<QLineEdit>(w.txtPortions)->text(), "40.");
  dialogs().answer(MsgAnswer::Yes);
  click(w.cmdNewServings);
  settle();
  EXPECT_EQ(text("SELECT CAST(Servings AS INTEGER) || ' ' || ServingType FROM tblrecipedetails WHERE ID = 1"),
            "40 Servings (4 Ounces Ea.)");
  EXPECT_EQ(widget<QLineEdit>(w.txtAmount)->text(), "");
  saveScreenshot(w, "frmMain2_portioning");
}

}  // namespace
}  // namespace kelvaro::ui::testing
