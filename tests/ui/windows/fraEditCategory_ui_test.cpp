// The category list editor through its real widgets, opened from the
// recipe categories editor: a name typed and added with Enter, chosen in the
// list and renamed, and OK, which refreshes the categories editor.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "recipes/fraEditCategory.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CategoryListUi : public ShopWindows {
 protected:
  CategoryListUi() {
    db().executeScript("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Pie', 6);");
    closeDb();
  }
};

TEST_F(CategoryListUi, AddRenameAndClose) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  click(w.cmdEditCategories);
  settle();
  Form* categories = app().forms().find("fraEditCategories");
  ASSERT_NE(categories, nullptr);
  click(categories->control("cmdOpenCategorylist"));
  auto* editor = app().forms().find<fraEditCategory>();
  ASSERT_NE(editor, nullptr);
  settle();
  type(editor->txtNewcategory, "Breads");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(text("SELECT category || ':' || (categoryid = ID) FROM tblcategory"), "Breads:1");
  saveScreenshot(*editor);

  auto* list = widget<QListWidget>(editor->lstCategoryList);
  ASSERT_EQ(list->count(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(editor->cmdCategoryAdd.caption(), "Update");
  EXPECT_EQ(widget<QLineEdit>(editor->txtNewcategory)->text(), "Breads");
  type(editor->txtNewcategory, "s");
  click(editor->cmdCategoryAdd);
  EXPECT_EQ(text("SELECT category FROM tblcategory"), "Breadss");

  click(editor->cmdExit);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraEditCategory"));
  EXPECT_TRUE(categories->enabled());
  EXPECT_EQ(categories->control<ListBox>("lstCategories", 0).list(0), "Breadss");
}

}  // namespace
}  // namespace kelvaro::ui::testing
