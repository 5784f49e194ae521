// A day's regular labour: clock texts to hours, open shifts counted to now
// on the 12-hour clock, and the sum over the date's rows and the open shifts.
#include "staff/labour/regular_labour.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/value/dates.h"

namespace kelvaro::testing {
namespace {

DateTime At(int hour, int minute) { return JoinDateTime({2026, 12, 17, hour, minute, 0}); }

TEST(RegularLabour, ClockTextsAndOpenShifts) {
  EXPECT_DOUBLE_EQ(ClockTextToHours("9:07 AM"), 9.12);
  EXPECT_DOUBLE_EQ(ClockTextToHours("5:30 PM"), 5.5);
  EXPECT_DOUBLE_EQ(ClockTextToHours("10:00:00 AM"), 10);
  const struct {
    const char* in;
    DateTime now;
    double hours;
  } cases[] = {
      {"9:00 AM", At(17, 30), 8.5},                          // across noon
      {"12:15 AM", At(1, 15), 1},                            // the midnight hour counts as hour 0
      {"9:00 PM", At(1, 30), 4.5},                           // across midnight
      {"11:00 AM", At(9, 0), -2},                            // earlier in the same half
      {"12:30 PM", At(13, 0), 0.5}, {"9:00", At(10, 0), 0},  // no AM or PM
  };
  for (const auto& c : cases) EXPECT_NEAR(OpenShiftHours(c.in, c.now), c.hours, 1e-9) << c.in;
}

TEST(RegularLabour, TheDatesRowsAndEveryOpenShift) {
  ShopApp shop;
  shop.db().execute(
      "INSERT INTO tblclock (Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
      "('3/7/2008', 'A', '9:00 AM', '5:00 PM', 8, 2, 10),"        // 80.00; overtime not counted
      "('03/07/2008', 'B', '9:00 AM', '5:00 PM', 8, 0, 10),"      // another text: not the date
      "('3/7/2008', 'C', '8:00 AM', '', 0, 0, 10),"               // open: 10 hours, 8 regular
      "('3/6/2008', 'D', '4:00 PM', NULL, 0, 0, 1.005),"          // open on another day: 2 hours
      "('3/7/2008', 'E', '9:00 AM', '9:30 AM', 0.333, 0, 'x')");  // a rate that is no number
  EXPECT_EQ(RegularLabourCents(shop.db(), "3/7/2008", At(18, 0), 8), 8000 + 8000 + 201);
  EXPECT_EQ(RegularLabourCents(shop.db(), "", At(18, 0), 8), 8000 + 201);
}

TEST(RegularLabour, ReadsThroughIndexes) {
  ShopApp shop;
  std::string plan;
  for (const char* condition : {"\"Date\" = '1'", "ifnull(\"out\", '') = ''"})
    shop.db().forEachRow(std::string("EXPLAIN QUERY PLAN SELECT * FROM tblclock WHERE ") + condition, {},
                         [&](const std::vector<Variant>& row) { plan += row[3].toTextOrEmpty() + ";"; });
  EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
}  // namespace kelvaro::testing
