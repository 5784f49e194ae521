// The name filter through its real widgets: Ctrl+F in the recipe window, a
// name typed and Enter; the list narrows and the dialog closes.
#include <QTest>

#include "recipes/fraSearch.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class NameFilterUi : public ShopWindows {
 protected:
  NameFilterUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Banana Bread', 6), "
        "(2, '2', 'Olive bread', 4), (3, '3', 'Stew', 4);");
    closeDb();
  }
};

TEST_F(NameFilterUi, CtrlFTypeAndEnter) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  click(w.lstRecipeList);
  press(Qt::Key_F, Qt::ControlModifier);
  settle();
  auto* search = app().forms().find<fraSearch>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->caption(), "Filter Recipes");
  EXPECT_FALSE(w.enabled());
  saveScreenshot(*search);

  type(search->Text1, "BREAD");
  press(Qt::Key_Return);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraSearch"));
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(w.lstRecipeList.listCount(), 2);
  EXPECT_EQ(w.Label6.caption(), "Listing All: 2 BREAD");
  EXPECT_TRUE(w.mnuRefresh.checked());
}

}  // namespace
}  // namespace kelvaro::ui::testing
