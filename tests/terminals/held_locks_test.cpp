// A locking write on a server holds none of the shop's locks (the write
// lock, the numbering turn, a ticket's turn) while its terminal's link is
// held at any of its exchanges: its request stalled on the way, or its
// answer held after the server ran it. What it must read is read before,
// outside the lock, and checked under it in the exchange of its COMMIT, so
// that no terminal's network holds a lock another till waits for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixtures/lock_probe.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "terminals/shop_saves.h"

namespace kelvaro {
namespace {

using testing::LostSave;
using testing::ServerDatabase;
using testing::TempFolder;

// The saves of the lost-save table, but the plate editor's (left to its
// own change) and those that still take the write lock in an early exchange.
std::vector<LostSave> LockingWrites() {
  const std::set<std::string> notYet = {"PlateSave",  "EmployeeAdd", "Void",     "SupplierAdd", "CustomerSave",
                                        "RecipeDelete", "ClockIn",    "ClockOut", "ItemAdd",     "RecipeSave",
                                        "Preferences", "Paycheck",    "Schedule", "InventoryCount"};
  std::vector<LostSave> writes;
  for (const LostSave& save : testing::kSaves)
    if (!notYet.contains(save.name)) writes.push_back(save);
  return writes;
}

class HeldLocks : public ::testing::TestWithParam<LostSave> {};

TEST_P(HeldLocks, HeldAtEachExchangeItHoldsNoLock) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  // A terminal that waits long for a silent answer, so that it never gives
  // its session up before the probe has looked at it.
  const std::string address = shop.address() + "&connect_timeout=60";
  const script::Script press = testing::PressOf(save);
  int n = 0;
  // The press's exchanges, counted on a terminal's second try (the first
  // makes what a new database lacks).
  long long exchanges = 0;
  for (int run = 0; run < 2; ++run) {
    TempFolder till;
    testing::WalkTerminal user(till.path(), address);
    testing::ReadyToPress(user, *server, save, ++n);
    ASSERT_EQ(proxy.command("reset"), "ok");
    user.runner().run(press);
    exchanges = proxy.exchanges();
    ASSERT_EQ(testing::StoredTimes(*server, save, n), 1);
  }
  ASSERT_GT(exchanges, 0);
  testing::LockProbe probe(proxy, shop.db().tcpAddress());
  for (long long after = 0; after < exchanges; ++after)
    for (const char* hold : {"stall-one-after ", "hold-answer-after "}) {
      const std::string where = save.name + std::string(", ") + hold + std::to_string(after);
      TempFolder till;
      testing::WalkTerminal user(till.path(), address);
      testing::ReadyToPress(user, *server, save, ++n);
      ASSERT_EQ(proxy.command(hold + std::to_string(after)), "ok");
      probe.start();
      user.runner().run(press);
      const testing::LockProbe::Seen seen = probe.finish();
      ASSERT_EQ(proxy.command("thaw"), "ok");
      EXPECT_TRUE(seen.held && seen.sessionFound) << where << ": the link was not held";
      EXPECT_EQ(seen.locks, "") << where;
      // Let go, the press went on as any other.
      EXPECT_EQ(testing::StoredTimes(*server, save, n), 1) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, HeldLocks, ::testing::ValuesIn(LockingWrites()),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace kelvaro
