// The menus window through its real widgets: a menu typed and added with
// Enter, a menu with no name (whose MenuID is not its ID) clicked and named,
// its tab row and menu item named with it, and a menu double-clicked and
// deleted after its question; OK closes it.
#include <QListWidget>

#include "menu/fraQMenu.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class MenusUi : public ShopWindows {
 protected:
  MenusUi() {
    db().executeScript(
        "DELETE FROM tblQMenu; DELETE FROM tblMenuTab;"
        "INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (5, '9', NULL);"
        "INSERT INTO tblMenuTab (Category, CategoryName) VALUES (9, NULL);"
        "INSERT INTO tblplates (plate, Menu, menuid) VALUES ('Soup', NULL, '9');");
    closeDb();
  }
};

TEST_F(MenusUi, AddNameAndDelete) {
  fraQMenu& menus = show<fraQMenu>();
  auto* list = widget<QListWidget>(menus.lstCategoryList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  type(menus.txtNewcategory, "Lunch");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(text("SELECT Menu || ':' || (MenuID = CAST(ID AS TEXT)) FROM tblQMenu WHERE ID <> 5"), "Lunch:1");
  ASSERT_EQ(list->count(), 2);
  saveScreenshot(menus);

  // The entry with no name sorts first.
  clickEntry(menus.lstCategoryList, 0);
  EXPECT_EQ(menus.cmdCategoryAdd.caption(), "Update");
  EXPECT_EQ(menus.Text1.text(), "5");
  type(menus.txtNewcategory, "Dinner");
  click(menus.cmdCategoryAdd);
  EXPECT_TRUE(dialogs().messages().empty());
  EXPECT_EQ(text("SELECT q.Menu || '|' || t.CategoryName || '|' || p.Menu FROM tblQMenu q, tblMenuTab t, tblplates p "
                 "WHERE q.ID = 5 AND t.Category = 9 AND p.menuid = '9'"),
            "Dinner|Dinner|Dinner");
  EXPECT_EQ(menus.cmdCategoryAdd.caption(), "Add");

  const int lunch = menus.lstCategoryList.findItem("Lunch");
  ASSERT_GE(lunch, 0);
  dialogs().answer(MsgAnswer::Yes);
  const QPoint at = list->visualItemRect(list->item(lunch)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  settle();
  ASSERT_EQ(dialogs().messages().size(), 1u);
  EXPECT_EQ(dialogs().messages()[0].text, "Are you sure you want to delete this menu ?\r\n\r\nLunch");
  EXPECT_EQ(text("SELECT group_concat(Menu) FROM tblQMenu"), "Dinner");
  ASSERT_EQ(list->count(), 1);

  click(menus.cmdExit);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraQMenu"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
