// The inventory month's save on a server, an item of a long list changed,
// added or deleted at another terminal between the press's read and its
// commit (the commit's request held on the terminal's link meanwhile): the
// check with the commit finds it, nothing of that try is stored, and the
// month is saved from the items as they now stand, with no box.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

constexpr const char* kOpen = "now 3/9/2008 10:00:00\nclick fraMenu.cmdInventory\n";
constexpr const char* kPress = "set fraMainInv2.cmdSaveReport True\n";

TEST(MonthSaveChangedElsewhere, TheMonthIsSavedFromTheItemsThatNowStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* change;  // the other terminal's, before the held commit
    std::int64_t cents;  // the month's cost stored
    const char* before = nullptr;  // the list as the press reads it, beyond its 450 items
  } cases[] = {
      // 450 items of 1.00 on hand, checked some at a time: a change in any part is found.
      {"an item of the first part restocked", "UPDATE tblingredlist SET Onhand = 11 WHERE ID = 7", 46000},
      {"an item of a middle part restocked", "UPDATE tblingredlist SET Onhand = 11 WHERE ID = 250", 46000},
      {"an item of the last part restocked", "UPDATE tblingredlist SET Onhand = 11 WHERE ID = 449", 46000},
      {"an item added",
       "INSERT INTO tblingredlist (ID, ingredientlist, UnitPrice, Par, Onhand) VALUES (900, 'New', 1, 2, 5)", 45500},
      {"an item deleted", "DELETE FROM tblingredlist WHERE ID = 300", 44900},
      // Letter for letter: "NO" is not the "No" that keeps an item off the list.
      {"an item's flag from none to off the list", "UPDATE tblingredlist SET Inventory = 'No' WHERE ID = 250", 44900},
      {"an item's flag in letter case only", "UPDATE tblingredlist SET Inventory = 'NO' WHERE ID = 250", 45000,
       "UPDATE tblingredlist SET Inventory = 'No' WHERE ID = 250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblingredlist");
    server->execute("DELETE FROM tblreport");
    server->execute(
        "INSERT INTO tblingredlist (ID, ingredientlist, UnitPrice, Par, Onhand) SELECT n, 'Item ' || n, 1, 2, 1 FROM "
        "generate_series(1, 450) AS n");
    if (c.before) server->execute(c.before);
    const std::string boxes = testing::BoxesOfPressWhileChanged(shop.proxy(), shop.address(), kOpen, kPress, 1,
                                                                [&] { server->execute(c.change); });
    EXPECT_EQ(boxes, "");
    EXPECT_EQ(server->scalar("SELECT cents(InvCost) FROM tblreport WHERE Period = 32008").toInt64(), c.cents);
  }
}

// An item restocked at another terminal before every try's commit: nothing
// is stored, the user is told, and the list then shows the item as it now
// stands.
TEST(MonthSaveChangedElsewhere, ASaveRefusedEveryTimeShowsTheItemsAsTheyStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("DELETE FROM tblingredlist");
  server->execute("DELETE FROM tblreport");
  server->execute("INSERT INTO tblingredlist (ID, ingredientlist, UnitPrice, Par, Onhand) VALUES (1, 'Rye', 1, 2, 1)");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript(kOpen, "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  testing::PressWhileChanged(shop.proxy(), till, kPress, kCheckedWriteTries,
                             [&] { server->execute("UPDATE tblingredlist SET Onhand = Onhand + 10 WHERE ID = 1"); });
  std::string boxes;
  for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
  EXPECT_NE(boxes.find("The inventory items were changed at another terminal while they were read: nothing was "
                       "stored."),
            std::string::npos)
      << boxes;
  EXPECT_EQ(server->scalar("SELECT count(*) FROM tblreport").toInt64(), 0);
  // The list shows the item's stock as it now stands.
  const std::string onHand = std::to_string(1 + 10 * kCheckedWriteTries);
  till.runner().run(
      script::parseScript("expect fraMainInv2.flxg3.TextMatrix(1,7) == \"" + onHand + "\"\n", "shows"));
}

}  // namespace
}  // namespace kelvaro
