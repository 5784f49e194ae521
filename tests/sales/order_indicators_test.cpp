// The order indicators' rules, and the counts the database gives for them.
#include "sales/order_indicators.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures/query_plan.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "platform/value/dates.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

struct Case {
  const char* what;
  TicketTiming ticket;
  bool pickup, delivery, delayed;
};
const double kNow = DateSerial(2026, 12, 17).serial + TimeSerial(18, 30, 0).serial;
const Case kCases[] = {
    {"pending, due a minute ago", {"12/17/2026", "6:29:00 PM", "Pending"}, true, false, false},
    {"pending, due now", {"12/17/2026", "6:30:00 PM", "Pending"}, true, false, false},
    {"pending, a minute ahead", {"12/17/2026", "6:31:00 PM", "Pending"}, false, false, true},
    {"paid pick-up of yesterday", {"12/16/2026", "9:00:00 PM", "Paid", "No"}, true, false, false},
    {"handed over", {"12/16/2026", "", "Paid", "Yes"}, false, false, false},
    {"lower-case pending", {"12/17/2026", "", "pending"}, false, false, false},
    {"lower-case pick-up", {"12/16/2026", "", "Paid", "no"}, false, false, false},
    {"tomorrow", {"12/18/2026", "", "Pending", "No"}, false, false, true},
    {"paid, tomorrow early", {"12/18/2026", "1:00:00 AM", "Paid", "Yes"}, false, false, true},
    {"today, unreadable time", {"12/17/2026", "soon", "Pending"}, true, false, false},
    {"retail without time", {"12/17/2026", "", "Pending"}, true, false, false},
    {"pending of last month", {"11/30/2026", "11:00:00 PM", "Pending"}, true, false, false},
    {"paid of last month", {"11/30/2026", "11:00:00 PM", "Paid", "Yes"}, false, false, false},
    {"pending of next year", {"1/2/2027", "9:00:00 AM", "Pending"}, false, false, true},
    {"date between blanks", {" 12/16/2026 ", "", "Pending"}, true, false, false},
    {"delivery not out", {"12/17/2026", "", "", "", " DELIVERY ", "NO"}, false, true, false},
    {"delivery dispatched", {"12/17/2026", "", "", "", "Delivery", "Yes"}, false, false, false},
    {"delayed delivery ahead", {"12/17/2026", "7:00:00 PM", "", "", "Delivery", "No"}, false, false, true},
    {"undelivered of yesterday", {"12/16/2026", "11:00:00 PM", "", "", "Delivery", "No"}, false, true, false},
    {"undelivered of tomorrow", {"12/18/2026", "", "", "", "Delivery", "No"}, false, false, true},
    {"unreadable date", {"soon", "", "Pending", "No", "Delivery", "No"}, false, false, false},
};

// At 12/17/2026 6:30:00 PM.
TEST(OrderIndicators, Rules) {
  const double now = kNow;
  const auto& cases = kCases;
  for (const Case& c : cases) {
    EXPECT_EQ(CountsIn(Indicator::Pickup, c.ticket, now), c.pickup) << c.what;
    EXPECT_EQ(CountsIn(Indicator::Delivery, c.ticket, now), c.delivery) << c.what;
    EXPECT_EQ(CountsIn(Indicator::Delayed, c.ticket, now), c.delayed) << c.what;
  }
}

class IndicatorCounts : public ::testing::TestWithParam<bool> {
 protected:
  testing::ShopOnEngine shop{GetParam()};
};

// Each ticket alone counts in the database exactly where the rule counts it
// (the delivery time read from delayedt); together they add up. The three
// are counted in one statement, each count in its indicator's place.
TEST_P(IndicatorCounts, FollowTheRules) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const auto insert = [&](const TicketTiming& t) {
    db.execute("INSERT INTO tblreceipt (\"Date\", OrderTime, delayedt, Status, Pickup, SaleType, Delivered) "
               "VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6)",
               {t.date, t.time, t.status, t.pickup, t.saleType, t.delivered});
  };
  const Indicator kinds[] = {Indicator::Pickup, Indicator::Delivery, Indicator::Delayed};
  std::int64_t totals[3] = {};
  for (const Case& c : kCases) {
    db.execute("DELETE FROM tblreceipt");
    insert(c.ticket);
    const bool expected[] = {c.pickup, c.delivery, c.delayed};
    const std::vector<std::int64_t> counts = CountOrders(db, kinds, kNow);
    ASSERT_EQ(counts.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(counts[k], expected[k] ? 1 : 0) << c.what << ", indicator " << k;
      EXPECT_EQ(CountOrders(db, std::span(&kinds[k], 1), kNow), std::vector<std::int64_t>{counts[k]}) << c.what;
      totals[k] += expected[k];
    }
  }
  db.execute("DELETE FROM tblreceipt");
  for (const Case& c : kCases) insert(c.ticket);
  const std::vector<std::int64_t> counts = CountOrders(db, kinds, kNow);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(counts[k], totals[k]) << "indicator " << k;
}

// Each count is one range of an index by day and time: no ticket of an
// earlier day is read one by one, nor today's time worked out for each; the
// deliveries waiting, like the pick-ups, have an index of their own.
TEST_P(IndicatorCounts, EachCountIsOneIndexRange) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const Indicator kinds[] = {Indicator::Pickup, Indicator::Delivery, Indicator::Delayed};
  const std::string plan = testing::QueryPlan(shop.db(), IndicatorCountsStatement(kinds, 46373), {Variant(66600LL)});
  std::istringstream lines(plan);
  int bothColumns = 0;
  for (std::string line; std::getline(lines, line);) {
    if (GetParam()) {
      EXPECT_EQ(line.find("Seq Scan"), std::string::npos) << plan;
      // Today's time is a bound of the index, not worked out for each ticket.
      if (line.find("seconds_of_day(ordertime)") != std::string::npos ||
          line.find("seconds_of_day(delayedt)") != std::string::npos) {
        EXPECT_NE(line.find("Index Cond"), std::string::npos) << plan;
        ++bothColumns;
      }
    } else {
      if (line.starts_with("SCAN") && line != "SCAN CONSTANT ROW") ADD_FAILURE() << plan;
      bothColumns += line.find("_day_time (<expr>=? AND <expr>") != std::string::npos;
    }
  }
  EXPECT_EQ(bothColumns, 3) << plan;  // the pick-ups', the deliveries' and the delayed today
}

// A server plans the counts once a day, not at each refresh: on a history of
// tickets before today, "the tickets after a given day" looks to it like a
// third of them, dearer than any day's own plan, so that a day given as a
// parameter was planned again at every refresh.
TEST(IndicatorCountsOnServer, ArePlannedOnce) {
  testing::ShopOnEngine shop{true};
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
             "INSERT INTO tblreceipt (\"Date\", OrderTime, Status) SELECT '11/' || (i % 28 + 1) || '/2026', "
             "'6:00:00 PM', 'Paid' FROM n");
  db.executeScript("ANALYZE tblreceipt");
  const Indicator kinds[] = {Indicator::Pickup, Indicator::Delivery, Indicator::Delayed};
  for (int refresh = 0; refresh < 12; ++refresh)
    ASSERT_EQ(CountOrders(db, kinds, kNow + refresh / 86400.0), (std::vector<std::int64_t>{0, 0, 0}));
  const Variant custom = db.scalar("SELECT sum(custom_plans) FROM pg_prepared_statements "
                                   "WHERE strpos(statement, 'seconds_of_day(OrderTime) >') > 0");
  ASSERT_FALSE(custom.isNull()) << "the counts were not kept prepared";
  EXPECT_LE(custom.toInt64(), 5);  // the server's first plans, before it settles on one
}

INSTANTIATE_TEST_SUITE_P(Engines, IndicatorCounts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
