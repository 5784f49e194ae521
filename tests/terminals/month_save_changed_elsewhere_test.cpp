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
#include "platform/data/database.h"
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

}  // namespace
}  // namespace kelvaro
