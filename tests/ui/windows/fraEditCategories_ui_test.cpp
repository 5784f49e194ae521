// The recipe categories editor through its real widgets: two categories
// ticked on the left (their check boxes show it) and added, one ticked on the right and removed, and
// OK, which stores the recipe's categories in slot order.
#include <QListWidget>
#include <QTest>

#include "recipes/fraEditCategories.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CategoriesUi : public ShopWindows {
 protected:
  CategoriesUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES (1, '1', 'Pie', 6, "
        "'Desserts');"
        "INSERT INTO tblcategory (ID, categoryid, category) VALUES (1, 1, 'Desserts'), (2, 2, 'Cakes'), (3, 3, "
        "'Breads');");
    closeDb();
  }
  void clickEntry(const ListBox& list, int index) {
    auto* view = widget<QListWidget>(list);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(index)).center());
  }
};

TEST_F(CategoriesUi, TickAddRemoveAndStore) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  click(w.cmdEditCategories);
  auto* editor = app().forms().find<fraEditCategories>();
  ASSERT_NE(editor, nullptr);
  settle();
  EXPECT_FALSE(w.enabled());
  ASSERT_EQ(widget<QListWidget>(editor->lstCategories0)->count(), 3);
  EXPECT_TRUE(widget<QListWidget>(editor->lstCategories0)->item(0)->data(Qt::CheckStateRole).isValid());
  saveScreenshot(*editor);

  clickEntry(editor->lstCategories0, 0);  // Breads
  EXPECT_EQ(widget<QListWidget>(editor->lstCategories0)->item(0)->checkState(), Qt::Checked);
  clickEntry(editor->lstCategories0, 1);  // Cakes
  click(editor->cmdAdd);
  EXPECT_EQ(editor->lstCategories1.listCount(), 3);
  EXPECT_EQ(editor->lstCategories0.selCount(), 0);
  EXPECT_EQ(widget<QListWidget>(editor->lstCategories1)->item(1)->checkState(), Qt::Unchecked);
  clickEntry(editor->lstCategories1, 0);  // Desserts
  click(editor->cmdRemove);
  ASSERT_EQ(widget<QListWidget>(editor->lstCategories1)->count(), 2);

  click(editor->cmdExit);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraEditCategories"));
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(text("SELECT Categoryname || ',' || Categoryname2 || ',' || Categoryname3 FROM tblrecipedetails"),
            "Breads,Cakes,");
}

}  // namespace
}  // namespace kelvaro::ui::testing
