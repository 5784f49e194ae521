// The meal planner through its real widgets: the meal type completed by the
// type-ahead as it is typed, a date picked in the date picker, the recipe
// chosen from its list, the meal added and shown on its weekday's tab, then
// loaded from its grid row and updated.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTableView>

#include "core/input/fraCalendar.h"
#include "platform/value/dates.h"
#include "recipes/meals/fraMeal.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class MealPlannerUi : public ShopWindows {
 protected:
  // Thursday 17 December 2026.
  MealPlannerUi() : ShopWindows(ScriptedSetup{.now = JoinDateTime({2026, 12, 17, 10, 0, 0})}) {
    db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (4, '4', 'Pie', 6), "
                 "(7, '7', 'Apple Tart', 8)");
    closeDb();
  }
};

TEST_F(MealPlannerUi, AddAMealThenLoadAndUpdateIt) {
  fraMeal& w = show<fraMeal>();
  EXPECT_EQ(w.SSTab1.tab(), 3);  // "Thurs"
  saveScreenshot(w);

  click(w.Command7);
  auto* picker = app().forms().find<fraCalendar>();
  ASSERT_NE(picker, nullptr);
  settle();
  EXPECT_FALSE(w.enabled());
  picker->Calendar1.setValue(JoinDateTime({2026, 12, 23, 0, 0, 0}));  // a Wednesday
  click(picker->Command1);
  settle();
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(w.lblDate.caption(), "12/23/2026");

  click(w.cboType);
  type(w.cboType, "Sa");
  EXPECT_EQ(w.cboType.text(), "Sanwich");
  pick(w.cboRecipe, 1);  // Pie, after Apple Tart
  EXPECT_EQ(w.txtServings.text(), "6 Servings");
  click(w.cmdAdd);
  EXPECT_EQ(text("SELECT Date || '|' || Recipe || '|' || Type || '|' || Day || '|' || RecipeID FROM tblmeals"),
            "12/23/2026 |Pie|Sanwich|4|4");

  showTab(w.SSTab1, 2);  // "Wed"
  auto* grid = widget<QTableView>(w.flxg(2));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(w.flxg(2).rows(), 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
  settle();
  EXPECT_EQ(w.cmdAdd.caption(), "Update");
  EXPECT_EQ(w.cboRecipe.text(), "Pie");
  click(w.Text1);
  type(w.Text1, "warm");
  click(w.cmdAdd);
  EXPECT_EQ(text("SELECT Note || '|' || NoteID || '|' || count(*) FROM tblmeals"), "warm|Yes|1");
  EXPECT_EQ(w.flxg(2).textMatrix(1, 4), "Yes");
  saveScreenshot(w, "fraMeal_wed");
}

}  // namespace
}  // namespace kelvaro::ui::testing
