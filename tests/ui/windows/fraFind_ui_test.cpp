// The find window through its real widgets: a plate search from the menu
// item editor's "Find Menu Item", then a replacement in find and replace
// mode with Enter.
#include <QTest>

#include "recipes/fraFind.h"
#include "menu/fraPlate.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class FindUi : public ShopWindows {
 protected:
  FindUi() {
    // Two plate names contain chicken, in different case and position, and Soup does not. Of the
    // ingredients, onions merely contains onion, which tells a whole-name match from a partial
    // one.
    db().executeScript(
        "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees';"
        "INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (1, 'Fried chicken', 'Main', '1', "
        "'Entrees', 0), (2, 'Chicken Wings', 'Main', '1', 'Entrees', 0), (3, 'Soup', 'Main', '1', 'Entrees', 0);"
        "INSERT INTO tblingredients (RecipeID, Ingredients, Units) VALUES (1, 'Onion', 'lb'), (1, 'onions', 'lb');");
    closeDb();
  }
};

TEST_F(FindUi, PlateSearchThenReplacement) {
  auto& editor = dynamic_cast<fraPlate&>(show("fraPlate"));
  click(editor.Label13);
  settle();
  auto* find = app().forms().find<fraFind>();
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->caption(), "Plate Search");
  EXPECT_FALSE(find->Text2.visible());
  saveScreenshot(*find, "fraFind_plate_search");
  type(find->Text1, "chicken");
  click(find->Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraFind"));
  EXPECT_EQ(editor.lstPlate.listCount(), 2);
  EXPECT_EQ(editor.Label10.caption(), "Listing All: 2 chicken");

  // Shown by name instead of through the editor's label, the window comes up in its replace mode;
  // the plate search was unloaded above.
  auto& replace = dynamic_cast<fraFind&>(show("fraFind"));
  EXPECT_EQ(replace.caption(), "Find And Replace");
  saveScreenshot(replace);
  // With Option1 chosen, ONION matches the stored Onion despite its case but not onions, so one
  // row of the two becomes Shallot.
  click(replace.Option1);
  type(replace.Text1, "ONION");
  type(replace.Text2, "Shallot");
  press(Qt::Key_Return);
  settle();
  EXPECT_TRUE(replace.Text1.text().empty());
  // The inner ORDER BY rowid feeds the names to group_concat in insertion order, so the replaced
  // one is expected first.
  EXPECT_EQ(text("SELECT group_concat(Ingredients, '|') FROM (SELECT Ingredients FROM tblingredients ORDER BY rowid)"),
            "Shallot|onions");
}

}  // namespace
}  // namespace kelvaro::ui::testing
