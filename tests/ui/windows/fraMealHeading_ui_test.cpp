// The meal plan print dialog through its real widgets: opened by the
// planner's "Print Selected Meal Type", a meal type typed in lower case with
// blanks, "Print Meal Type" unticked, Print; the plan lists that type's meals
// numbered and the planner is enabled again.
#include <QTest>

#include "recipes/meals/fraMeal.h"
#include "recipes/meals/fraMealHeading.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class MealHeadingUi : public ShopWindows {
 protected:
  MealHeadingUi() {
    db().execute(
        "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) VALUES "
        "('12/14/2026 ', 'Soup', '2', 'Lunch', 2, '', 'No', 'No', 0), ('12/15/2026 ', 'Stew', '4', 'Dinner', 3, '', "
        "'No', 'No', 0), ('12/16/2026 ', 'Salad', '1', 'Lunch', 4, '', 'No', 'No', 0)");
    closeDb();
  }
};

TEST_F(MealHeadingUi, PrintOneMealType) {
  fraMeal& planner = show<fraMeal>();
  ASSERT_TRUE(planner.mnuPMealtype.userClick());
  settle();
  auto* dialog = app().forms().find<fraMealHeading>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption(), "Meal Plan : Meal Type");
  EXPECT_FALSE(planner.enabled());
  EXPECT_FALSE(widget(dialog->Frame1)->isEnabled());
  saveScreenshot(*dialog);

  click(dialog->Text4);
  type(dialog->Text4, "Lunches");
  click(dialog->Text1);
  type(dialog->Text1, " lunch ");
  click(dialog->Check2);
  EXPECT_EQ(dialog->Check2.value(), 0);
  click(dialog->Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraMealHeading"));
  EXPECT_TRUE(planner.enabled());
  ASSERT_EQ(this->printed().jobs().size(), 1u);
  const std::string printed = this->printed().takePrintedText();
  EXPECT_NE(printed.find("Lunches"), std::string::npos) << printed;
  EXPECT_NE(printed.find("   1  Salad , 1\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("   2  Soup , 2\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Stew"), std::string::npos) << printed;
}

}  // namespace
}  // namespace kelvaro::ui::testing
