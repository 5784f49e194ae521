// The multi-serving print through the real widgets: Print answered Yes, six
// amounts chosen with the mouse, the amounts typed, Enter to print; the
// printout's pages and copies; screenshots of both windows.
#include <QListWidget>
#include <QRadioButton>

#include "platform/print/output_sinks.h"
#include "recipes/fraPrintOption.h"
#include "recipes/fraPrintServings.h"
#include "recipes/recipe_window.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PrintServingsUi : public ShopWindows {
 protected:
  PrintServingsUi() {
    db().execute(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, Categoryname) "
        "VALUES (1, '1', 'Chili', 4, 4, 'Bowls', 'Soup')");
    for (int step = 1; step <= 6; ++step)
      db().execute("INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES (1, " +
                   std::to_string(step) + ", 1, 'Cups', 'item " + std::to_string(step) + "')");
    closeDb();
  }
};

// Six amounts of a six-line recipe: blocks 1 to 5 under the heading of page
// 1, block 6 under that of page 2, one document in two copies; the recipe
// window is usable again afterwards.
TEST_F(PrintServingsUi, SixAmountsOnTwoPages) {
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* list = widget<QListWidget>(recipes.lstRecipeList);
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  dialogs().answer(MsgAnswer::Yes);
  click(recipes.cmdMPrint);
  settle();
  auto* chooser = app().forms().find<fraPrintOption>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(window(*chooser), nullptr);
  EXPECT_FALSE(recipes.enabled());
  click(chooser->Option5);
  saveScreenshot(*chooser);
  click(chooser->Command1);
  settle();
  auto* setup = app().forms().find<fraPrintServings>();
  ASSERT_NE(setup, nullptr);
  EXPECT_FALSE(app().forms().isLoaded("fraPrintOption"));
  EXPECT_FALSE(recipes.enabled());
  const char* amounts[] = {"8", "12", "0.5", "2", "20"};
  TextBox* boxes[] = {&setup->Text1, &setup->Text2, &setup->Text3, &setup->Text4, &setup->Text5};
  for (int i = 0; i < 5; ++i) type(*boxes[i], amounts[i]);
  click(setup->Text6);
  press(Qt::Key_A, Qt::ControlModifier);
  type(setup->Text6, "2");
  saveScreenshot(*setup);
  press(Qt::Key_Return);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraPrintServings"));
  EXPECT_TRUE(recipes.enabled());
  // The choices are the print's own, not stored with the recipe.
  EXPECT_EQ(text("SELECT count(*) FROM tblrecipedetails WHERE servingcount IS NULL AND newservings4 IS NULL AND "
                 "printcopies IS NULL"),
            "1");
  ASSERT_EQ(printed().jobs().size(), 1u);
  const PrintJob& job = printed().jobs().back();
  EXPECT_EQ(job.copies, 2);
  ASSERT_EQ(job.pages.size(), 2u);
  const std::vector<std::string> pages = printed().pageTexts();
  for (const std::string& page : pages) EXPECT_NE(page.find("Chili"), std::string::npos) << page;
  EXPECT_NE(pages[0].find("Serves"), std::string::npos);
  EXPECT_NE(pages[0].find(" 2 -Bowls"), std::string::npos) << pages[0];  // block 5: the fifth amount
  EXPECT_EQ(pages[0].find("20 -Bowls"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("20 -Bowls"), std::string::npos) << pages[1];  // block 6 alone
  EXPECT_EQ(pages[1].find(" 8 -Bowls"), std::string::npos) << pages[1];
}

}  // namespace
}  // namespace kelvaro::ui::testing
