// Calendar math: serials, parsing, DateAdd, DateDiff, weekdays and names.
#include <gtest/gtest.h>

#include "fixtures/error_number.h"
#include "platform/value/dates.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::errorNumberOf;

// Expected values are mostly built here through JoinDateTime, and results are compared either by
// serial or, after SplitDateTime, field by field. Joining and splitting could share an error that
// cancels out, so the first test ties both to fixed serials such as 46373 for 12/17/2026; the
// later tests rest on that. Refusals are checked by error number, with errorNumberOf running the
// failing call inside a lambda. Text that cannot be parsed is different: ParseDateTime gives an
// empty result, while CDate raises an error.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return JoinDateTime({y, mo, d, h, mi, s});
}

// Serial 0 is 12/30/1899; whole days count from there, the fraction is the time.
TEST(Dates, SerialsMatchTheOriginalEpoch) {
  EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0.0);
  EXPECT_EQ(DateSerial(1900, 1, 1).serial, 2.0);
  EXPECT_EQ(DateSerial(2026, 12, 17).serial, 46373.0);
  // 18:00 is 18/24 of a day, hence .75.
  EXPECT_DOUBLE_EQ(at(2026, 12, 17, 18, 0).serial, 46373.75);
  // Below zero the fraction still counts forward from midnight: -1.25 is day -1 (12/29) plus 0.25
  // of a day, 6:00. Plain floor arithmetic would give 18:00 on 12/28.
  EXPECT_EQ(SplitDateTime(DateTime{-1.25}), (CalendarFields{1899, 12, 29, 6, 0, 0}));
  EXPECT_EQ(SplitDateTime(at(1850, 7, 4, 13, 14, 15)), (CalendarFields{1850, 7, 4, 13, 14, 15}));
}

// DateSerial rolls months and days over and widens two-digit years.
TEST(Dates, DateSerialRollsOver) {
  // Month 0 is December of the year before, so month -13 of 2026 is November 2024; day 0 is the
  // last day of the previous month. Year 8 widens to 2008 but 99 to 1999.
  const std::tuple<int, int, int, CalendarFields> cases[] = {
      {2026, 13, 1, {2027, 1, 1}},  {2026, 3, 0, {2026, 2, 28}}, {2024, 2, 30, {2024, 3, 1}},
      {2026, 0, 15, {2025, 12, 15}}, {2026, -13, 1, {2024, 11, 1}}, {8, 1, 5, {2008, 1, 5}},
      {99, 12, 31, {1999, 12, 31}}, {2026, 1, 365, {2026, 12, 31}}};
  for (const auto& [y, m, d, expected] : cases) {
    EXPECT_EQ(SplitDateTime(DateSerial(y, m, d)), expected) << y << "/" << m << "/" << d;
  }
  // Rolling over has a limit: a year past 9999 is an error and does not wrap.
  EXPECT_EQ(errorNumberOf([] { DateSerial(10000, 1, 1); }), err::kInvalidProcedureCall);
}

// US date and time texts read back to the right serial; others are refused.
TEST(Dates, ParsesUsDateAndTimeText) {
  // A time alone gets day 0, so it equals the bare TimeSerial. 12 AM is hour 0 and 12 PM stays 12.
  // Year 100 is taken as written, while 08 and 26 are widened.
  const std::pair<const char*, DateTime> cases[] = {
      {"12/17/2026", at(2026, 12, 17)},          {"1/5/08", at(2008, 1, 5)},
      {"12-17-2026", at(2026, 12, 17)},          {"2026-12-17", at(2026, 12, 17)},
      {"December 17, 2026", at(2026, 12, 17)},   {"Thursday, December 17, 2026", at(2026, 12, 17)},
      {"17-Dec-26", at(2026, 12, 17)},           {"6:30 PM", TimeSerial(18, 30, 0)},
      {"18:30:05", TimeSerial(18, 30, 5)},       {"7:00am", TimeSerial(7, 0, 0)},
      {"12:05 AM", TimeSerial(0, 5, 0)},         {"12:30 PM", TimeSerial(12, 30, 0)},
      {"9 AM", TimeSerial(9, 0, 0)},             {" 12/17/2026 6:30:00 PM ", at(2026, 12, 17, 18, 30)},
      {"2/29/2024", at(2024, 2, 29)},            {"12/31/9999 11:59:59 PM", at(9999, 12, 31, 23, 59, 59)},
      {"12/1/9999", at(9999, 12, 1)},            {"1/1/100", at(100, 1, 1)}};
  for (const auto& [text, expected] : cases) {
    const auto parsed = ParseDateTime(text);
    // An empty result must stop the test here, because the next line dereferences it.
    ASSERT_TRUE(parsed) << text;
    EXPECT_DOUBLE_EQ(parsed->serial, expected.serial) << text;
  }
  // 2100 is divisible by 100 but not by 400, so it has no 2/29. A date without its year is
  // refused, and so are plain numbers as text, although CDate takes the number 46373 as a serial.
  for (const char* bad : {"", "abc", "2/30/2026", "2/29/2100", "12/32/9999", "1/1/10000", "13/1/2026", "12/17", "25:00", "10:61", "13:00 PM",
                          "12/17/2026 x", "1.5", "42"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
}

// CDate, DateValue and TimeValue; text that is no date raises 13, Null 94.
TEST(Dates, ConversionsFromVariants) {
  EXPECT_DOUBLE_EQ(CDate(Variant("12/17/2026 6:00 PM")).serial, 46373.75);
  EXPECT_EQ(DateValue(Variant("12/17/2026 6:00 PM")).serial, 46373.0);
  EXPECT_DOUBLE_EQ(TimeValue(Variant("12/17/2026 6:00 PM")).serial, 0.75);
  EXPECT_EQ(CDate(Variant(46373)).serial, 46373.0);
  EXPECT_EQ(errorNumberOf([] { CDate(Variant("someday")); }), err::kTypeMismatch);
  EXPECT_EQ(errorNumberOf([] { CDate(Variant::null()); }), err::kInvalidUseOfNull);
  EXPECT_TRUE(IsDate(Variant("1/5/2008")));
  EXPECT_FALSE(IsDate(Variant("1/5")));
}

// DateAdd keeps the time, clamps to the month's last day and crosses midnight.
TEST(Dates, DateAddByInterval) {
  // The last day of a month, half an hour before midnight: adding a month has to clamp and adding
  // an hour has to change the date.
  const DateTime base = at(2026, 1, 31, 23, 30);
  // One month on would be 2/31, which becomes 2/28; a quarter on, 4/31 becomes 4/30. The count
  // loses its fraction, so 1.9 days adds one, and "D" works like "d".
  const std::tuple<const char*, double, DateTime> cases[] = {
      {"d", 1, at(2026, 2, 1, 23, 30)},   {"m", 1, at(2026, 2, 28, 23, 30)},
      {"m", 13, at(2027, 2, 28, 23, 30)}, {"yyyy", -2, at(2024, 1, 31, 23, 30)},
      {"q", 1, at(2026, 4, 30, 23, 30)},  {"ww", 1, at(2026, 2, 7, 23, 30)},
      {"h", 1, at(2026, 2, 1, 0, 30)},    {"n", -31, at(2026, 1, 31, 22, 59)},
      {"s", 45, at(2026, 1, 31, 23, 30, 45)}, {"D", 1.9, at(2026, 2, 1, 23, 30)},
      {"d", -1, at(2026, 1, 30, 23, 30)}};
  for (const auto& [interval, n, expected] : cases) {
    // Compared by fields because times such as 23:30 have no exact binary fraction, and two routes
    // to one moment may differ in the last bits.
    EXPECT_EQ(SplitDateTime(DateAdd(interval, n, base)), SplitDateTime(expected)) << interval << " " << n;
  }
  EXPECT_EQ(errorNumberOf([] { DateAdd("x", 1, DateTime{}); }), err::kInvalidProcedureCall);
}

// DateDiff counts boundaries crossed: midnights, month ends, hours on the clock.
TEST(Dates, DateDiffCountsBoundaries) {
  // The first three rows share two moments two minutes apart: one midnight, one hour mark and two
  // minute marks lie between them. "w" counts full weeks, so 13 days give 1, while "ww" counts
  // Sundays after the start, so a start on Sunday 12/20 gives 0 up to Saturday. An earlier second
  // date gives a negative count.
  const std::tuple<const char*, DateTime, DateTime, std::int64_t> cases[] = {
      {"d", at(2026, 12, 17, 23, 59), at(2026, 12, 18, 0, 1), 1},
      {"h", at(2026, 12, 17, 23, 59), at(2026, 12, 18, 0, 1), 1},
      {"n", at(2026, 12, 17, 23, 59), at(2026, 12, 18, 0, 1), 2},
      {"s", at(2026, 12, 17, 23, 59, 59), at(2026, 12, 18), 1},
      {"m", at(2026, 1, 31), at(2026, 2, 1), 1},
      {"m", at(2026, 2, 1), at(2026, 1, 31), -1},
      {"yyyy", at(2026, 12, 31), at(2027, 1, 1), 1},
      {"q", at(2026, 3, 31), at(2026, 4, 1), 1},
      {"d", at(2026, 2, 1), at(2026, 3, 1), 28},
      {"w", at(2026, 12, 1), at(2026, 12, 14), 1},
      {"ww", at(2026, 12, 19), at(2026, 12, 20), 1},  // Saturday to Sunday
      {"ww", at(2026, 12, 20), at(2026, 12, 26), 0},
      {"n", at(2026, 12, 17, 16, 10), at(2026, 12, 17, 17, 15), 65}};
  for (const auto& [interval, a, b, expected] : cases) {
    EXPECT_EQ(DateDiff(interval, a, b), expected) << interval;
  }
}

// Weekday: Sunday = 1; names of weekdays and months.
TEST(Dates, WeekdaysAndNames) {
  // Day 0 is a Saturday, so serial modulo 7 gives the weekday, with 0 standing for 7: 46373 leaves
  // 5, Thursday. The 1776 date has a negative serial, for which the C++ remainder is -2 and needs
  // shifting to 5.
  const std::pair<DateTime, int> cases[] = {
      {at(2026, 12, 17), 5}, {at(2026, 12, 20), 1}, {at(1899, 12, 30), 7},
      {at(2000, 1, 1), 7},   {at(2008, 1, 5), 7},   {at(1776, 7, 4), 5}};
  for (const auto& [date, expected] : cases) EXPECT_EQ(Weekday(date), expected) << date.serial;
  EXPECT_EQ(WeekdayName(1), "Sunday");
  EXPECT_EQ(WeekdayName(7, true), "Sat");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(2, true), "Feb");
  // Unlike DateSerial, MonthName does not roll month 13 over.
  EXPECT_EQ(errorNumberOf([] { MonthName(13); }), err::kInvalidProcedureCall);
}

// Parts of a date; seconds round to the nearest, also across midnight.
TEST(Dates, PartsOfADate) {
  const DateTime t = at(2026, 12, 17, 18, 30, 5);
  EXPECT_EQ(Year(t), 2026);
  EXPECT_EQ(Month(t), 12);
  EXPECT_EQ(Day(t), 17);
  EXPECT_EQ(Hour(t), 18);
  EXPECT_EQ(Minute(t), 30);
  EXPECT_EQ(Second(t), 5);
  // 1e-9 of a day is about 86 microseconds, so this rounds up to midnight of the 17th. Rounding
  // must come before the date is split off, or the day would stay one behind.
  EXPECT_EQ(SplitDateTime(DateTime{46373.0 - 1e-9}), (CalendarFields{2026, 12, 17, 0, 0, 0}));
  EXPECT_EQ(SplitDateTime(DateTime{46373.0 + 0.99999999}), (CalendarFields{2026, 12, 18, 0, 0, 0}));
}

// A date as text: date, time, or both.
TEST(Dates, DateToTextShowsWhatIsSet) {
  // A whole serial shows no time and a serial within day 0 shows no date. Serial 0 has neither
  // part and is written as midnight.
  EXPECT_EQ(DateToText(at(2026, 12, 17)), "12/17/2026");
  EXPECT_EQ(DateToText(TimeSerial(9, 7, 0)), "9:07:00 AM");
  EXPECT_EQ(DateToText(DateTime{0.0}), "12:00:00 AM");
  EXPECT_EQ(DateToText(at(2008, 1, 5, 0, 0, 1)), "1/5/2008 12:00:01 AM");
  EXPECT_EQ(DateToText(at(2026, 12, 17, 12, 0)), "12/17/2026 12:00:00 PM");
}

}  // namespace
}  // namespace kelvaro
