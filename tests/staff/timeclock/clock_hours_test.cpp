// The time clock's arithmetic: clock time text, decimal hours, worked and
// planned hours, the weekly overtime split.
#include "staff/timeclock/clock_hours.h"

#include <gtest/gtest.h>

#include "platform/value/dates.h"

namespace kelvaro {
namespace {

// The clock time text drops the seconds; midnight and noon are 12.
TEST(ClockHours, ClockTimeText) {
  const struct {
    int hour, minute, second;
    const char* text;
  } cases[] = {{0, 5, 0, "12:05 AM"},  {9, 7, 59, "9:07 AM"},  {11, 59, 0, "11:59 AM"},
               {12, 0, 0, "12:00 PM"}, {13, 4, 33, "1:04 PM"}, {23, 59, 59, "11:59 PM"}};
  for (const auto& c : cases)
    EXPECT_EQ(ClockTimeText(DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(c.hour, c.minute, c.second).serial}),
              c.text);
}

// Minutes to the hundredth on the 12-hour face; the suffix is dropped unread.
TEST(ClockHours, ConvertClockTextToHours) {
  const struct {
    const char* text;
    const char* hours;
  } cases[] = {{"9:07 AM", "9.12"},    {"09:07 AM", "9.12"},
               {"9:7 AM", "9.12"},     {"9:00 AM", "9"},
               {"12:00 PM", "12"},     {"9:01 AM", "9.02"},
               {"9:40 AM", "9.67"},    {"9:59 AM", "9.98"},
               {"12:05 AM", "12.08"},  {"9:07", "9"},
               {"9:07:30 AM", "9.12"}, {"9:75 AM", "10.25"},
               {"9 AM", "0.15"},       {"", "0"}};
  for (const auto& c : cases) EXPECT_EQ(ConvertClockTextToHours(c.text), c.hours) << c.text;
}

// Worked hours from the shift's dates and times: the real hours across
// midnight and over several days, negative when the end lies before the start.
TEST(ClockHours, ShiftHours) {
  const DateTime day = DateSerial(2026, 12, 17);
  const struct {
    const char* in;
    int laterDays;
    const char* out;
    double hours;
  } cases[] = {{"9:07 AM", 0, "5:31 PM", 8.4},  {"12:15 AM", 0, "12:45 AM", 0.5},   {"12:30 PM", 0, "5:00 PM", 4.5},
               {"9:00 AM", 0, "12:30 PM", 3.5}, {"12:30 AM", 0, "1:00 PM", 12.5},   {"12:00 AM", 0, "12:00 PM", 12},
               {"8:00 AM", 0, "8:00 AM", 0},    {"6:59 AM", 0, "3:01 PM", 8.04},    {"11:30 PM", 1, "12:15 AM", 0.75},
               {"10:00 PM", 1, "6:30 AM", 8.5}, {"12:30 PM", 1, "12:15 AM", 11.75}, {"9:00 PM", 1, "8:00 PM", 23},
               {"9:00 AM", 2, "10:00 AM", 49},  {"9:00 PM", 0, "8:00 PM", -1}};
  for (const auto& c : cases) {
    const auto hours = ShiftHours(day, c.in, DateTime{day.serial + c.laterDays}, c.out);
    ASSERT_TRUE(hours.has_value()) << c.in;
    EXPECT_DOUBLE_EQ(*hours, c.hours) << c.in << " to " << c.out << " +" << c.laterDays;
  }
  EXPECT_FALSE(ShiftHours(day, "9:00", day, "5:00 PM").has_value());
  EXPECT_DOUBLE_EQ(*ShiftHours(std::nullopt, "10:00 PM", day, "6:30 AM"), 8.5);  // no start date: the next day
}

// The day's planned hours: the 12 o'clock hour counts from 0 in its half of
// the day, and a planned OUT earlier than its IN is on the next day.
TEST(ClockHours, PlannedHours) {
  const struct {
    const char* in;
    const char* out;
    double hours;
  } cases[] = {{"9:07 AM", "5:30 PM", 8.38},  {"12:15 AM", "12:45 AM", 0.5}, {"12:30 PM", "5:00 PM", 4.5},
               {"12:30 AM", "1:00 PM", 12.5}, {"10:00 PM", "2:00 AM", 4},    {"12:00 PM", "12:00 AM", 12},
               {"9:00 AM", "8:00 AM", 23},    {"8:00 AM", "8:00 AM", 0},     {"1:00 PM", "13:00 PM", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(*PlannedHours(c.in, c.out), c.hours) << c.in << " to " << c.out;
  EXPECT_FALSE(PlannedHours("9:00 am", "5:00 PM").has_value());
}

// Overtime is paid only for a positive pay period other than 100.
TEST(ClockHours, OvertimeThreshold) {
  EXPECT_EQ(OvertimeThreshold("40"), 40);
  EXPECT_EQ(OvertimeThreshold(" 37.5 hours"), 37.5);
  for (const char* none : {"", "0", "-5", "100", "abc"}) EXPECT_FALSE(OvertimeThreshold(none).has_value()) << none;
}

// The week's hours beyond the threshold are overtime: a fifth 9-hour day
// after 36 hours makes 45, 5 of them overtime.
TEST(ClockHours, SplitOvertime) {
  const struct {
    double shift, before;
    std::optional<double> threshold;
    double regular, overtime;
  } cases[] = {{9, 36, 40, 4, 5},      {9, 0, 40, 9, 0},  {45.5, 0, 40, 40, 5.5},
               {40, 0, 40, 40, 0},     {8, 41, 40, 0, 8}, {9, 36, std::nullopt, 9, 0},
               {8.38, 35, 40, 5, 3.38}};
  for (const auto& c : cases) {
    const HoursSplit split = SplitOvertime(c.shift, c.before, c.threshold);
    EXPECT_DOUBLE_EQ(split.regular, c.regular) << c.shift << " after " << c.before;
    EXPECT_DOUBLE_EQ(split.overtime, c.overtime) << c.shift << " after " << c.before;
  }
}

// Weeks run Sunday to Saturday.
TEST(ClockHours, WeekStart) {
  for (int day : {13, 16, 19}) EXPECT_EQ(WeekStart(DateSerial(2026, 12, day)), DateSerial(2026, 12, 13)) << day;
  EXPECT_EQ(WeekStart(DateSerial(2026, 12, 20)), DateSerial(2026, 12, 20));
}

}  // namespace
}  // namespace kelvaro
