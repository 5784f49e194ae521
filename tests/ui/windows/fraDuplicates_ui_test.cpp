// The duplicate removal through its real widgets: Ctrl+I in the recipe
// window refused while a "- New" recipe is left, the window it opens,
// "All Previous Recipes" clicked and Remove Duplicates; the imported recipe
// takes its namesake's place, the list shows every recipe again and Ctrl+I
// then asks for a file.
#include <QRadioButton>
#include <QTest>

#include "recipes/fraDuplicates.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class DuplicatesUi : public ShopWindows {
 protected:
  DuplicatesUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Apple Pie', 6), "
        "(2, '2', 'Apple Pie - New', 8), (3, '3', 'Stew', 4);"
        "INSERT INTO tblingredients (RecipeID, recipeid2, Ingredients) VALUES (1, '1', 'Old apples'), "
        "(2, '2', 'New apples');");
    closeDb();
  }
};

TEST_F(DuplicatesUi, CtrlIRefusedThenPreviousRecipesRemoved) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  click(w.lstRecipeList);
  press(Qt::Key_I, Qt::ControlModifier);
  settle();
  EXPECT_EQ(dialogs().messages().back().text,
            "Please Rename All Recipes With the ' - New' Extension Before Importing More Recipes");
  auto* duplicates = app().forms().find<fraDuplicates>();
  ASSERT_NE(duplicates, nullptr);
  EXPECT_TRUE(duplicates->visible());
  EXPECT_FALSE(w.enabled());
  saveScreenshot(*duplicates);

  click(duplicates->Option1);
  EXPECT_TRUE(widget<QRadioButton>(duplicates->Option1)->isChecked());
  click(duplicates->Command1);
  settle();
  EXPECT_EQ(dialogs().messages().back().text, "Finished Removing Duplicate Recipes");
  EXPECT_FALSE(app().forms().isLoaded("fraDuplicates"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.enabled(); }));
  EXPECT_EQ(text("SELECT group_concat(ID || ':' || Recipe, '|') FROM (SELECT * FROM tblrecipedetails ORDER BY ID)"),
            "2:Apple Pie|3:Stew");
  EXPECT_EQ(text("SELECT group_concat(Ingredients) FROM tblingredients"), "New apples");
  EXPECT_EQ(w.lstRecipeList.listCount(), 2);

  dialogs().choose("");
  window(w)->activateWindow();
  click(w.lstRecipeList);
  settle();
  press(Qt::Key_I, Qt::ControlModifier);
  settle();
  EXPECT_EQ(dialogs().pendingAnswers(), 0u);
}

}  // namespace
}  // namespace kelvaro::ui::testing
