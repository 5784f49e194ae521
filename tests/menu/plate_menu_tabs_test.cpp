// The tab row the menu item editor reads with a menu item (by the item's id,
// so that it goes with the item's own row) is the row the item's menu's name
// finds, on a file and on a server: the name as the editor's menu box gives
// it (trimmed, in small letters), and the same row for it. A row with no name
// (as the tab editor made one) goes by the name of the menu of its Category.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "fixtures/engine_shop.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "menu/plate_line_records.h"
#include "platform/data/database.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

class PlateMenuTabs : public ::testing::TestWithParam<bool> {};

TEST_P(PlateMenuTabs, ReadWithTheItemIsTheRowItsMenusNameFinds) {
  const struct {
    const char* name;
    const char* menu;      // the item's Menu as SQL
    const char* category;  // the row found ("" for none)
  } cases[] = {
      {"the exact name before one holding it", "'Main'", "1"},
      {"a name another holds", "'Spec'", "5"},
      {"blanks and capitals", "'  MAIN  '", "1"},
      {"no tab row of that name", "'Brunch'", ""},
      {"no menu: the first row", "NULL", "5"},
      {"a row without a name, by its menu's id", "'Bakery'", "7"},
      {"a row with an empty name, by its menu's id", "' bar '", "8"},
  };
  const testing::TempFolder folder;
  std::optional<ServerDatabase> server;
  const std::string database =
      testing::ShopDatabase({.onServer = GetParam(), .file = folder.path() / "shop.mdb", .newFile = true}, server);
  if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  const std::unique_ptr<Database> db = Database::open(database);
  db->execute("DELETE FROM tblMenuTab");
  db->execute("INSERT INTO tblMenuTab (ID, Category, CategoryName, Menu1) VALUES (1, 5, 'Main Specials', 'Soups'), "
              "(2, 1, 'Main', 'Entrees'), (3, 7, NULL, 'Pies'), (4, 8, '', 'Beer')");
  db->execute("INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (7, '7', 'Bakery'), (8, '8', 'Bar')");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db->execute("DELETE FROM tblplates");
    db->execute(std::string("INSERT INTO tblplates (id, Plate, Menu) VALUES (9, 'Stew', ") + c.menu + ")");
    const std::string stored = db->scalar("SELECT Menu FROM tblplates WHERE id = 9").toTextOrEmpty();
    const std::optional<menu_lists::PlateMenuTabs> read = menu_lists::TabsOfPlateMenu(*db, 9);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, LCase(Trim(stored)));
    const std::optional<menu_lists::MenuTabRow> byName = menu_lists::TabsOfMenuName(*db, read->name);
    ASSERT_EQ(read->row.has_value(), byName.has_value());
    EXPECT_EQ(read->row ? read->row->category : "", c.category);
    if (byName) {
      EXPECT_EQ(read->row->category, byName->category);
      EXPECT_EQ(read->row->tabs, byName->tabs);
    }
  }
  EXPECT_FALSE(menu_lists::TabsOfPlateMenu(*db, 10)) << "no such item";
}

INSTANTIATE_TEST_SUITE_P(Engines, PlateMenuTabs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "Server" : "File"; });

}  // namespace
}  // namespace kelvaro
