// The units editor through its real widgets, opened from the recipe window's
// Tools menu: a unit typed and added with Enter, an entry clicked and
// renamed, and Esc, which closes it and enables the recipe window again.
#include "recipes/fraUnits.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class UnitsUi : public ShopWindows {};

TEST_F(UnitsUi, AddRenameAndClose) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* editor = openFromMenu<fraUnits>(w, "Units");
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(w.enabled());
  type(editor->txtNewcategory, "Pinch");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(text("SELECT Unit || ':' || (unitid = ID) FROM tblunits WHERE Unit = 'Pinch'"), "Pinch:1");
  const int pinch = editor->lstUnits.findItem("Pinch");
  ASSERT_GE(pinch, 0);
  saveScreenshot(*editor);

  clickEntry(editor->lstUnits, pinch);
  EXPECT_EQ(editor->cmdCategoryAdd.caption(), "Update");
  type(editor->txtNewcategory, "es");
  click(editor->cmdCategoryAdd);
  EXPECT_EQ(text("SELECT count(*) FROM tblunits WHERE Unit = 'Pinches'"), "1");
  EXPECT_EQ(editor->cmdCategoryAdd.caption(), "Add");

  press(Qt::Key_Escape);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraUnits"));
  EXPECT_TRUE(w.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
