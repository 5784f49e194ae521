// A locking write on a server holds none of the shop's locks (the write
// lock, the numbering turn, a ticket's turn) while its terminal's link is
// held at any of its exchanges: its request stalled on the way, or its
// answer held after the server ran it. What it must read is read before,
// outside the lock, and checked under it in the exchange of its COMMIT, so
// that no terminal's network holds a lock another till waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/lock_probe.h"
#include "fixtures/lost_link.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "terminals/locking_writes.h"

namespace kelvaro {
namespace {

using testing::LostSave;
using testing::ServerDatabase;
using testing::TempFolder;

// Held at each exchange inside the terminal's own connection: its request
// held unsent, or sent and its answer held once the server answered it
// whole, while the test looks at its session; then let go as it came.
class HeldLocks : public ::testing::TestWithParam<LostSave> {};

TEST_P(HeldLocks, HeldAtEachExchangeItHoldsNoLock) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const std::string serverAddress = shop.db().tcpAddress();
  const auto server = Database::open(serverAddress);
  const std::string address = shop.directAddress() + "&connect_timeout=60";
  const script::Script press = testing::PressOf(save);
  int n = 0;
  long long exchanges = 0;
  testing::CountPressExchanges(shop.proxy(), address, *server, save, n, &exchanges);
  ASSERT_GT(exchanges, 0);
  for (long long after = 0; after < exchanges; ++after)
    for (const char* hold : {"pause-request-after ", "pause-answer-after "}) {
      const std::string where = save.name + std::string(", ") + hold + std::to_string(after);
      TempFolder till;
      testing::WalkTerminal user(till.path(), address);
      testing::ReadyToPress(user, *server, save, ++n);
      bool held = false;
      testing::SessionSeen seen;
      {
        const testing::LostLink paused(hold + std::to_string(after), [&](long long port) {
          held = true;
          seen = testing::LookAtSession(serverAddress, port);
        });
        user.runner().run(press);
      }
      // A later try's press may take fewer exchanges than the one counted;
      // the first is always held.
      EXPECT_TRUE(held || after > 0) << where << ": the link was not held";
      EXPECT_TRUE(seen.found || !held) << where << ": its session was gone";
      EXPECT_EQ(seen.locks, "") << where << " (" << seen.state << ": " << seen.query << ")";
      // Let go, the press went on as any other.
      EXPECT_EQ(testing::StoredTimes(*server, save, n), 1) << where;
    }
}

// The same, held by the proxy between the terminal and the server: the check
// that a hold inside the connection is the network's.
class HeldLocksThroughTheProxy : public ::testing::TestWithParam<LostSave> {};

TEST_P(HeldLocksThroughTheProxy, HeldAtEachExchangeItHoldsNoLock) {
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
  const long long exchanges = testing::CountPressExchanges(proxy, address, *server, save, n);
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
      // A later try's press may take fewer exchanges than the one counted;
      // the first is always held.
      EXPECT_TRUE(seen.held || after > 0) << where << ": the link was not held";
      EXPECT_TRUE(seen.sessionFound || !seen.held) << where << ": its session was gone";
      EXPECT_EQ(seen.locks, "") << where << " (" << seen.session << ")";
      // Let go, the press went on as any other.
      EXPECT_EQ(testing::StoredTimes(*server, save, n), 1) << where;
    }
}

// A ticket's write and a write under the write lock, held both ways.
std::vector<LostSave> ThroughTheProxyToo() {
  std::vector<LostSave> writes;
  for (const LostSave& save : testing::LockingWrites())
    if (std::string(save.name) == "Refund" || std::string(save.name) == "ExpenseAdd") writes.push_back(save);
  return writes;
}

std::string NameOf(const ::testing::TestParamInfo<LostSave>& kind) { return kind.param.name; }

INSTANTIATE_TEST_SUITE_P(Writes, HeldLocks, ::testing::ValuesIn(testing::LockingWrites()), NameOf);
INSTANTIATE_TEST_SUITE_P(Writes, HeldLocksThroughTheProxy, ::testing::ValuesIn(ThroughTheProxyToo()), NameOf);

}  // namespace
}  // namespace kelvaro
