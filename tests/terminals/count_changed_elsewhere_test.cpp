// An inventory count on a server, the item sold or restocked at another
// terminal between the record's read and the count's commit (the commit's
// request held on the terminal's link meanwhile): the check with the commit
// finds the on-hand changed, nothing of the count is stored, and the record
// shows the on-hand as it now stands.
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

constexpr const char* kOpen =
    "show fraMainInv2\ngrid fraMainInv2.flxg3 1 1\nexpect fraMainInv2.txtBegin.Text == \"50\"\n"
    "set fraMainInv2.txtBegin \"49\"\n";
constexpr const char* kPress = "click fraMainInv2.cmdAdd\n";

TEST(CountChangedElsewhere, ACountOverASaleOrAReceiptStoresNothing) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* change;  // the other terminal's, before the held commit
    const char* stored;
  } cases[] = {
      {"another terminal sold 2", "UPDATE tblingredlist SET Onhand = Onhand - 2 WHERE ID = 880", "48"},
      {"another terminal received 10", "UPDATE tblingredlist SET Onhand = Onhand + 10 WHERE ID = 880", "60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblingredlist WHERE ID = 880");
    server->execute(
        "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
        "UnitPrice, Inventory) VALUES (880, '880', 'HM1', 'Hammer', 'each', 'each', '1', 50, 60, 2, 'Yes')");
    const std::string boxes = testing::BoxesOfPressWhileChanged(shop.proxy(), shop.address(), kOpen, kPress, 1,
                                                                [&] { server->execute(c.change); });
    EXPECT_NE(boxes.find("it is now " + std::string(c.stored) + "."), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("Error"), std::string::npos) << boxes;
    EXPECT_EQ(server->scalar("SELECT CAST(Onhand AS INTEGER) FROM tblingredlist WHERE ID = 880").toTextOrEmpty(),
              c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
