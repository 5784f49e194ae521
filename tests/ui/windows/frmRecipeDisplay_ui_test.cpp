// The recipe view through the real widgets: opened by a double click on the
// recipe window's ingredient grid, the cost question answered Yes, the text
// copied with the mouse; a screenshot.
#include <QListWidget>
#include <QTableView>

#include "recipes/frmRecipeDisplay.h"
#include "recipes/recipe_window.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class RecipeDisplayUi : public ShopWindows {
 protected:
  RecipeDisplayUi() {
    db().execute("UPDATE tblstatus SET currency = '$'");
    db().execute(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, Categoryname) "
        "VALUES (1, '1', 'Chili', 4, 4, 'Bowls', 'Soup')");
    db().execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES "
                 "(30, '30', 'beef', 'Lb', 3.25), (31, '31', 'beans', 'Cups', 0.5)");
    db().execute("INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, "
                 "Ingredients, ingredid) VALUES (1, '1', 1, 2, 2, 'lb', 'lb', 'beef', '30'), "
                 "(1, '1', 2, 1, 1, 'Cups', 'Cups', 'beans', '31')");
    closeDb();
  }
};

// The view with costs: every line in the fixed columns, the costs and their
// total; Copy to Clipboard puts the text there; closing enables the recipe window.
TEST_F(RecipeDisplayUi, ShowsAndCopiesTheRecipe) {
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* list = widget<QListWidget>(recipes.lstRecipeList);
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  auto* grid = widget<QTableView>(recipes.flxg);
  ASSERT_NE(grid, nullptr);
  dialogs().answer(MsgAnswer::Yes);
  const QPoint line = grid->visualRect(grid->model()->index(1, 0)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, line);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, line);
  settle();
  auto* view = app().forms().find<frmRecipeDisplay>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*view)));
  EXPECT_FALSE(recipes.enabled());
  const std::string text = view->Text1.text();
  EXPECT_NE(text.find("             CHILI\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Categories : Soup\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2           lb        beef" + std::string(31, ' ') + "  $   6.50\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find(std::string(59, ' ') + "$   7.00\r\n"), std::string::npos) << text;
  saveScreenshot(*view);
  click(view->Command3);
  settle();
  EXPECT_EQ(app().clipboard().text(), text);
  view->unload();
  settle();
  EXPECT_TRUE(recipes.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
