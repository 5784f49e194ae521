// The single-serving print options through the real widgets: the recipe
// picked with the mouse, Print answered No, copies typed, boxes ticked, the
// print button; a screenshot.
#include <QCheckBox>
#include <QListWidget>

#include "platform/print/output_sinks.h"
#include "recipes/fraSinglecopies.h"
#include "recipes/recipe_window.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class SinglecopiesUi : public ShopWindows {
 protected:
  SinglecopiesUi() {
    db().execute("UPDATE tblstatus SET currency = '$'");
    db().execute(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, "
        "Categoryname) VALUES (1, '1', 'Chili', 'Ann', 4, 4, 'Bowls', 'Soup')");
    db().execute("INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Percent) VALUES "
                 "(1, 1, 0.75, 'lb', 'beans', 12.5)");
    closeDb();
  }
  // A click on the box itself, where a user ticks it.
  void tick(const CheckBox& box) {
    auto* w = widget<QCheckBox>(box);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  }
};

// Two copies with categories and percentages: one card printed with them
// (not stored with the recipe), the dialog closed and the recipe window usable again.
TEST_F(SinglecopiesUi, PrintsTheSelectedRecipe) {
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* list = widget<QListWidget>(recipes.lstRecipeList);
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  dialogs().answer(MsgAnswer::No);
  click(recipes.cmdMPrint);
  settle();
  auto* dialog = app().forms().find<fraSinglecopies>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(window(*dialog), nullptr);
  EXPECT_FALSE(recipes.enabled());
  click(dialog->Text1);
  press(Qt::Key_A, Qt::ControlModifier);
  type(dialog->Text1, "2");
  tick(dialog->Check4);
  tick(dialog->Check3);
  saveScreenshot(*dialog);
  click(dialog->Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraSinglecopies"));
  EXPECT_TRUE(recipes.enabled());
  EXPECT_EQ(text("SELECT count(*) FROM tblrecipedetails WHERE printcopies IS NULL AND PrintCategories IS NULL"), "1");
  ASSERT_EQ(this->printed().jobs().size(), 1u);
  EXPECT_EQ(this->printed().jobs().back().copies, 2);
  const std::string printed = this->printed().takePrintedText();
  EXPECT_NE(printed.find("Categories:"), std::string::npos) << printed;
  EXPECT_NE(printed.find("12  "), std::string::npos) << printed;
  EXPECT_NE(printed.find("12.5 %"), std::string::npos) << printed;
}

}  // namespace
}  // namespace kelvaro::ui::testing
