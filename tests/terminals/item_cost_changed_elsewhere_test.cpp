// The item cost import on a server, the file's item added or deleted at
// another terminal between the press's read and its commit (the commit's
// request held on the terminal's link meanwhile): the check with the commit
// finds it changed, nothing of that try is stored, and the line is written
// to the item as it now stands: one item of the name, with the file's price
// and its stock converted to the file's pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "inventory/fraIngredients.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

constexpr const char* kOpen =
    "file \"items.csv\" \"itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\" "
    "\"1,Rye 9,50 lbs,bag,20.00,0,lb\"\nshow fraIngredients\n";
constexpr const char* kPress = "answer Yes\nchoose \"items.csv\"\nanswer No\nclick fraIngredients.mnuImport\n";
// The items of the file's name, their unit price and on-hand (-1 for none).
constexpr const char* kStored =
    "SELECT count(*) || ':' || CAST(coalesce(max(UnitPrice), 0) AS INTEGER) || ':' || "
    "CAST(coalesce(max(Onhand), -1) AS INTEGER) FROM tblingredlist WHERE ingredientlist = 'rye 9'";

TEST(ItemCostChangedElsewhere, TheLineIsWrittenToTheItemThatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  constexpr const char* kRye = "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, UnitPrice) VALUES ";
  struct Case {
    const char* name;
    std::string seed;    // an item before the press ("" for none)
    std::string change;  // the other terminal's, before the held commit
    const char* stored = "1:20:-1";
  } cases[] = {
      {"the file's item added meanwhile", "", std::string(kRye) + "(890, '890', 'rye 9', 'lb', 1)"},
      {"the file's item deleted meanwhile", std::string(kRye) + "(891, '891', 'rye 9', 'lb', 1)",
       "DELETE FROM tblingredlist WHERE ID = 891"},
      // The file's pack of twice the rye converts the Bags on hand as they now stand.
      {"the stock of an item given another pack received meanwhile",
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, ParUnit, UnitSpec, UnitPrice, Onhand) "
       "VALUES (892, '892', 'rye 9', 'lb', 'bag', '25 lbs', 10, 4)",
       "UPDATE tblingredlist SET Onhand = 8 WHERE ID = 892", "1:20:4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblingredlist WHERE ingredientlist = 'rye 9'");
    if (!c.seed.empty()) server->execute(c.seed);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), kOpen, kPress, 1, [&] { server->execute(c.change); });
    EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("Error"), std::string::npos) << boxes;
    EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

// The file's item repriced at another terminal before every try's commit:
// nothing is stored, the user is told, and the list then shows the item as
// it now stands.
TEST(ItemCostChangedElsewhere, AnImportRefusedEveryTimeShowsTheItemsAsTheyStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("DELETE FROM tblingredlist WHERE ingredientlist = 'rye 9'");
  server->execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, UnitPrice) VALUES (893, '893', "
                  "'rye 9', 'lb', 1)");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript(kOpen, "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  // Refused, the attach question is not asked.
  constexpr const char* kRefusedPress = "answer Yes\nchoose \"items.csv\"\nclick fraIngredients.mnuImport\n";
  testing::PressWhileChanged(shop.proxy(), till, kRefusedPress, kCheckedWriteTries, [&] {
    server->execute("UPDATE tblingredlist SET UnitPrice = UnitPrice + 1 WHERE ID = 893");
  });
  std::string boxes;
  for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
  EXPECT_EQ(boxes.find("imported"), std::string::npos) << boxes;
  EXPECT_NE(boxes.find("The items were changed at another terminal while they were read: nothing was stored."),
            std::string::npos)
      << boxes;
  const std::string price = std::to_string(1 + kCheckedWriteTries);
  EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), "1:" + price + ":-1");
  // The list shows the item's price as it now stands.
  const Grid& grid = till.app().forms().get<fraIngredients>().flxg;
  std::string shown;
  for (int r = 1; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 1) == "Rye 9") shown = grid.textMatrix(r, 4);
  EXPECT_EQ(shown, price + ".00");
}

}  // namespace
}  // namespace kelvaro
