// The shut-down's monthly totals on a server: the month's rows are read
// before the write's transaction, so that a terminal whose link is held at
// any exchange of it (its request stalled, or its answer held) holds none of
// the shop's locks; the totals stored are the month's, once.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/lock_probe.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "reports/summary/monthly_report.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

TEST(MonthlyTotalsOnServer, HeldAtEachExchangeItHoldsNoLock) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("INSERT INTO tblshop (Month, Year, Item, Cost) VALUES ('12', '2026', 'Rent', 500), "
                  "('12', '2026', 'Gas', 40.25), ('11', '2026', 'Rent', 500)");
  server->execute("INSERT INTO tblreceipt (Month, Year, Status, Total, Cost) VALUES ('12', '2026', 'Paid', 13.75, 4), "
                  "('12', '2026', 'In-House', 8, 2)");
  const DateTime day = DateSerial(2026, 12, 17);
  // A terminal that waits long for a silent answer, so that it never gives
  // its session up before the probe has looked at it.
  const std::string address = shop.address() + "&connect_timeout=60";
  long long exchanges = 0;
  {
    const auto db = Database::open(address);
    ASSERT_EQ(proxy.command("reset"), "ok");
    WriteMonthlyTotals(*db, day);
    exchanges = proxy.exchanges();
  }
  ASSERT_GT(exchanges, 0);
  testing::LockProbe probe(proxy, shop.db().tcpAddress());
  for (long long after = 0; after < exchanges; ++after)
    for (const char* hold : {"stall-one-after ", "hold-answer-after "}) {
      const std::string where = hold + std::to_string(after);
      const auto db = Database::open(address);
      ASSERT_EQ(proxy.command(hold + std::to_string(after)), "ok");
      probe.start();
      WriteMonthlyTotals(*db, day);
      const testing::LockProbe::Seen seen = probe.finish();
      ASSERT_EQ(proxy.command("thaw"), "ok");
      EXPECT_TRUE(seen.held) << where << ": the link was not held";
      EXPECT_EQ(seen.locks, "") << where << " (" << seen.session << ")";
    }
  EXPECT_EQ(server
                ->scalar("SELECT count(*) || ' ' || max(Expenses) || ' ' || max(Sales) || ' ' || max(Inhouse) || ' ' "
                         "|| max(FoodCost) FROM tblmonthly WHERE Period = '122026'")
                .toTextOrEmpty(),
            "1 540.25 13.75 8.0 6");
}

}  // namespace
}  // namespace kelvaro
