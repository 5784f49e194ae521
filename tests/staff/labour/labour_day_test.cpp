// A day's labour: open shifts counted from their date and clock-in to now, the week's overtime,
// labour in exact cents, the row order and the totals of the cells as shown.
#include "staff/labour/labour_day.h"

#include <gtest/gtest.h>

#include "fixtures/query_plan.h"
#include "fixtures/shop_app.h"
#include "platform/value/dates.h"

namespace kelvaro::testing {
namespace {

DateTime At(int day, int hour, int minute) { return JoinDateTime({2026, 12, day, hour, minute, 0}); }
DateTime Day(int day) { return JoinDateTime({2026, 12, day, 0, 0, 0}); }

TEST(LabourDay, OpenShiftHours) {
  const struct {
    int day;
    const char* in;
    DateTime now;
    double hours;
  } cases[] = {
      {17, "12:15 AM", At(17, 1, 15), 1},   {16, "9:00 PM", At(17, 1, 30), 4.5},
      {16, "9:00 PM", At(17, 17, 30), 20.5}, {17, "9:00 AM", At(17, 17, 30), 8.5},
      {17, "11:00 AM", At(17, 9, 0), 0},    {17, "9:00", At(17, 10, 0), 0},
      {17, "9:07 AM", At(17, 10, 0), 0.88},
  };
  for (const auto& c : cases) EXPECT_NEAR(OpenShiftHours(Day(c.day), c.in, c.now), c.hours, 1e-9) << c.in;
}

TEST(LabourDay, LabourInExactCents) {
  EXPECT_EQ(LabourCents(8.5, 10, false), 8500);
  EXPECT_EQ(LabourCents(2, 10, true), 3000);
  EXPECT_EQ(LabourCents(0.33, 10.05, false), 332);   // 3.3165
  EXPECT_EQ(LabourCents(0.1, 0.25, false), 3);       // 0.025 rounds away from zero
  EXPECT_EQ(LabourCents(-0.1, 0.25, false), -3);
  EXPECT_EQ(LabourCents(1.01, 9.99, true), 1513);    // 15.13485
  EXPECT_EQ(LabourCents(8, 10.875, false), 8700);    // the stored holiday rate, not 10.88
  EXPECT_EQ(LabourCents(3, 7.255, true), 3265);      // 32.6475
}

class LabourDayRows : public ::testing::Test {
 protected:
  ShopApp shop;
  LabourDay compute(const char* date, DateTime now, const char* setting) {
    return ComputeLabourDay(shop.db(), date, now, setting);
  }
};

// Closed 8 / rate 10 / OT 2 → 8.00, 80.00, 2.00, 30.00; an open shift from 9:00 AM at 5:30 PM →
// "---------", 8.50, 85.00, "0", "0"; open shifts first; the totals add the cells.
TEST_F(LabourDayRows, ClosedAndOpenShifts) {
  shop.db().execute(
      "INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
      "(1, '12/17/2026', 'Ann', '9:00 AM', '7:00 PM', 8, 2, 10),"
      "(2, '12/17/2026', 'Bob', '9:00 AM', '', 0, 0, 10),"
      "(3, '12/16/2026', 'Cy', '10:00 PM', NULL, 0, 0, 'x'),"
      "(4, '12/16/2026', 'Di', '9:00 AM', '5:00 PM', 8, 0, 10),"
      "(5, '12/17/2026', 'Ed', '6:00 AM', '11:00 AM', 5, 0, 12)");
  const LabourDay day = compute("12/17/2026", At(17, 17, 30), "40");
  ASSERT_EQ(day.rows.size(), 4u);
  EXPECT_EQ(day.rows[0], (LabourCells{"Cy", "10:00 PM", "---------", "x", "19.50", ".00", "0", "0"}));
  EXPECT_EQ(day.rows[1], (LabourCells{"Bob", "9:00 AM", "---------", "10", "8.50", "85.00", "0", "0"}));
  EXPECT_EQ(day.rows[2][0], "Ed");
  EXPECT_EQ(day.rows[3], (LabourCells{"Ann", "9:00 AM", "7:00 PM", "10", "8.00", "80.00", "2.00", "30.00"}));
  EXPECT_EQ(day.regularHours, "41.00");
  EXPECT_EQ(day.regularLabour, "225.00");
  EXPECT_EQ(day.overtimeHours, "2.00");
  EXPECT_EQ(day.overtimeLabour, "30.00");
  EXPECT_EQ(day.labourCents, 22500 + 3000);  // its regular and overtime pay
  EXPECT_EQ(compute("1/1/2027", At(17, 17, 30), "40").rows.size(), 2u);  // the open shifts still listed
}

// The day's labour alone (the summary's and the listings' figure) is the listed day's, regular and
// overtime: rates and hours of every kind, open shifts split by the week, a day without shifts.
TEST_F(LabourDayRows, DayLabourAloneAsListed) {
  shop.db().execute(
      "INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
      "(1, '12/17/2026', 'Ann', '9:00 AM', '7:00 PM', 8, 2, 10),"
      "(2, '12/17/2026', 'Bob', '9:00 AM', '', 0, 0, 10.05),"
      "(3, '12/16/2026', 'Cy', '10:00 PM', NULL, 0, 0, 'x'),"
      "(4, '12/17/2026', 'Di', '9:00 AM', '9:20 AM', '0.33', 0, '10.05'),"
      "(5, '12/17/2026', 'Ed', '6:00 AM', '11:00 AM', -0.1, 0, 0.25),"
      "(7, '12/17/2026', 'Fay', '7:30 AM', '', 0, 0, 10),"
      "(7, '12/14/2026', 'Fay', '9:00 AM', '3:00 PM', 6, 0, 10),"
      "(8, '12/17/2026', 'Gil', '9:00 AM', '11:00 AM', '2 hrs', 0, 10),"
      "(9, '12/17/2026', 'Hal', '9:00 AM', '11:00 AM', '2 HRS', 0, 10),"
      "(10, '12/17/2026', 'Ida', '1:00 PM', '1:20 PM', 0.33, 0, 10.05)");
  for (const char* setting : {"8", "40", "100"})
    for (const char* date : {"12/17/2026", "12/14/2026", "1/1/2027"}) {
      const std::int64_t listed = compute(date, At(17, 17, 30), setting).labourCents;
      EXPECT_EQ(DayLabourCents(shop.db(), date, At(17, 17, 30), setting), listed) << setting << " " << date;
    }
  // Ann's 2 hours of overtime at 10 pay 30.00.
  EXPECT_EQ(DayLabourCents(shop.db(), "12/17/2026", At(17, 17, 30), "40"),
            8000 + 3000 + 8543 + 332 + 332 - 3 + 10000 + 2000 + 2000);
}

// An open shift splits by the week's overtime: 10 hours at threshold 8 → 8 and 2; with 6 hours
// earlier that week at threshold 40 → no overtime; hours equal to the threshold → none; no
// overtime setting (100) → all regular. No rows: every total "0".
TEST_F(LabourDayRows, OpenShiftOvertimeByTheWeek) {
  shop.db().execute(
      "INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
      "(7, '12/17/2026', 'Fay', '7:30 AM', '', 0, 0, 10),"
      "(7, '12/14/2026', 'Fay', '9:00 AM', '3:00 PM', 6, 0, 10)");
  const struct {
    const char* setting;
    DateTime now;
    LabourCells cells;
  } cases[] = {
      {"8", At(17, 17, 30), {"Fay", "7:30 AM", "---------", "10", "2.00", "20.00", "8.00", "120.00"}},
      {"40", At(17, 17, 30), {"Fay", "7:30 AM", "---------", "10", "10.00", "100.00", "0", "0"}},
      {"16", At(17, 17, 30), {"Fay", "7:30 AM", "---------", "10", "10.00", "100.00", "0", "0"}},
      {"100", At(17, 17, 30), {"Fay", "7:30 AM", "---------", "10", "10.00", "100.00", "0", "0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(compute("1/1/2020", c.now, c.setting).rows.at(0), c.cells) << c.setting;
  shop.db().execute("DELETE FROM tblclock");
  const LabourDay none = compute("12/17/2026", At(17, 17, 30), "40");
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.regularLabour, "0");
  EXPECT_EQ(none.overtimeHours, "0");
}

// Several open shifts are split each by its own employee's week (the
// weeks' hours read together): Fay with 6 hours earlier at threshold 12 →
// 6 and 4, Gus with none → all 9 regular.
TEST_F(LabourDayRows, OpenShiftsSplitEachByItsOwnWeek) {
  shop.db().execute(
      "INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
      "(7, '12/17/2026', 'Fay', '7:30 AM', '', 0, 0, 10),"
      "(8, '12/17/2026', 'Gus', '8:30 AM', '', 0, 0, 10),"
      "(7, '12/14/2026', 'Fay', '9:00 AM', '3:00 PM', 6, 0, 10)");
  const LabourDay day = compute("1/1/2020", At(17, 17, 30), "12");
  ASSERT_EQ(day.rows.size(), 2u);
  EXPECT_EQ(day.rows[0], (LabourCells{"Fay", "7:30 AM", "---------", "10", "6.00", "60.00", "4.00", "60.00"}));
  EXPECT_EQ(day.rows[1], (LabourCells{"Gus", "8:30 AM", "---------", "10", "9.00", "90.00", "0", "0"}));
  EXPECT_EQ(DayLabourCents(shop.db(), "1/1/2020", At(17, 17, 30), "12"), 6000 + 6000 + 9000);
}

// More open shifts than one statement can ask about: each still takes its own
// week (the last one's 6 earlier hours split it 6 and 4 at threshold 12).
TEST_F(LabourDayRows, ManyOpenShiftsEachTakeTheirOwnWeek) {
  constexpr int kShifts = 4000;  // their values past what one statement of either engine takes
  {
    Database::Transaction t(shop.db());
    for (int i = 0; i < kShifts; ++i)
      shop.db().execute("INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
                        "(?1, '12/17/2026', 'E', '7:30 AM', '', 0, 0, 10)",
                        {Variant(static_cast<long long>(1000 + i))});
    shop.db().execute("INSERT INTO tblclock (EmpID, Date, Name, \"In\", \"out\", Total, TotalOT, Rate) VALUES "
                      "(?1, '12/14/2026', 'E', '9:00 AM', '3:00 PM', 6, 0, 10)",
                      {Variant(static_cast<long long>(1000 + kShifts - 1))});
    t.commit();
  }
  const LabourDay day = compute("1/1/2020", At(17, 17, 30), "12");
  ASSERT_EQ(day.rows.size(), static_cast<std::size_t>(kShifts));
  EXPECT_EQ(day.rows[0][6], "0");
  EXPECT_EQ(day.rows[kShifts - 1][4], "6.00");
  EXPECT_EQ(day.rows[kShifts - 1][6], "4.00");
  EXPECT_EQ(DayLabourCents(shop.db(), "1/1/2020", At(17, 17, 30), "12"), (kShifts - 1) * 10000 + 6000 + 6000);
}

TEST_F(LabourDayRows, ReadsThroughIndexes) {
  std::string plan;
  for (const char* condition : {"\"Date\" = '1'", "ifnull(\"out\", '') = ''"})
    plan += QueryPlan(shop.db(), std::string("SELECT * FROM tblclock WHERE ") + condition);
  EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
}  // namespace kelvaro::testing
