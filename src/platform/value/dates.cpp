// Calendar math on DateTime serials: splitting and joining with calendar
// fields, DateSerial/TimeSerial, DateAdd/DateDiff, weekday and month names.
// Before 12/30/1899 the serial keeps the original's odd form: the whole part
// counts days back and the fraction still counts time forward (-1.25 is
// 12/29/1899 6:00 AM).
#include "platform/value/dates.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Works out dates and times on serials counted in days from 12/30/1899. splitSerial() turns a
// serial into a whole day and whole seconds and joinSerial() puts them together again; the
// functions that read a serial go through the first, so they agree on rounding. dayFromCivil() and
// civilFromDay() convert between day numbers and year, month and day. DateSerial() and DateAdd()
// build on them and raise an error when the day would leave the calendar's range.
constexpr int kSecondsPerDay = 86400;
// Days from 1/1/1970 to 12/30/1899.
constexpr std::int64_t kEpochOffset = -25569;
constexpr std::int64_t kFirstDay = -657434;   // 1/1/100
constexpr std::int64_t kLastDay = 2958465;    // 12/31/9999

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds down for a positive b, where C++ rounds toward zero: -1 by 12 gives -1, not 0. What is
// left over is then 0 or more, as the carries below need.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

[[noreturn]] void invalidArgument() {
  throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument");
}

// Days since 12/30/1899 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t dayFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = y - era * 400;
  const auto doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const auto doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, 146097 days. For 1/1/1970, era 4 and doe 135080 make 719468, which the
  // shifts turn into 25569.
  return era * 146097 + doe - 719468 - kEpochOffset;
}

void civilFromDay(std::int64_t day, int& y, int& m, int& d) {
  const std::int64_t z = day + kEpochOffset + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = z - era * 146097;
  const auto yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const auto doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const auto mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 10 and 11 are January and February, and the year goes up by one
  // for them.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int daysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

struct SplitSerial {
  std::int64_t day;
  int seconds;
};

// trunc and fabs let the time run forward on both sides of day 0: -1.25 is day -1 and 21600
// seconds. Rounding to whole seconds hides the binary error of the fraction.
SplitSerial splitSerial(DateTime t) {
  const double whole = std::trunc(t.serial);
  auto day = static_cast<std::int64_t>(whole);
  auto seconds = static_cast<int>(std::llround(std::fabs(t.serial - whole) * kSecondsPerDay));
  // A fraction just under 1 can round up to 86400; that is midnight of the next day, and seconds
  // stays in 0..86399.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  return {day, seconds};
}

DateTime joinSerial(std::int64_t day, double seconds) {
  const double fraction = seconds / kSecondsPerDay;
  return DateTime{day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction};
}

void checkDayRange(std::int64_t day) {
  if (day < kFirstDay || day > kLastDay) invalidArgument();
}

enum class Interval { Year, Quarter, Month, Day, Weekday, Week, Hour, Minute, Second };

// Letter case doesn't matter. "m" is months and "n" minutes; "y" and "d" both mean days. An
// unknown interval raises an error.
Interval parseInterval(std::string_view text) {
  static const std::array<std::pair<const char*, Interval>, 10> kIntervals = {{
      {"yyyy", Interval::Year}, {"q", Interval::Quarter}, {"m", Interval::Month},
      {"y", Interval::Day}, {"d", Interval::Day}, {"w", Interval::Weekday},
      {"ww", Interval::Week}, {"h", Interval::Hour}, {"n", Interval::Minute},
      {"s", Interval::Second}}};
  const std::string lower = LCase(text);
  for (const auto& [name, interval] : kIntervals) {
    if (lower == name) return interval;
  }
  invalidArgument();
}

}  // namespace

CalendarFields SplitDateTime(DateTime t) {
  const auto [day, seconds] = splitSerial(t);
  CalendarFields f;
  civilFromDay(day, f.year, f.month, f.day);
  f.hour = seconds / 3600;
  f.minute = seconds / 60 % 60;
  f.second = seconds % 60;
  return f;
}

// Goes through DateSerial(), so a month or day outside its range carries over: month 13 of 2025 is
// January 2026.
DateTime JoinDateTime(const CalendarFields& f) {
  const std::int64_t day = DayNumber(DateSerial(f.year, f.month, f.day));
  return joinSerial(day, f.hour * 3600.0 + f.minute * 60.0 + f.second);
}

DateTime DateSerial(int year, int month, int day) {
  std::int64_t y = year;
  if (y >= 0 && y <= 29) y += 2000;
  else if (y >= 30 && y <= 99) y += 1900;
  const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  // Months outside 1..12 carry into the year: month 0 gives m0 = -1, so December of the year
  // before.
  y += floorDiv(m0, 12);
  const auto m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
  if (y < 100 || y > 9999) invalidArgument();
  // Counting on from the first of the month lets the day run over as well: day 0 of March 2024 is
  // 2/29/2024.
  const std::int64_t result = dayFromCivil(y, m, 1) + day - 1;
  checkDayRange(result);
  return DateTime{static_cast<double>(result)};
}

DateTime TimeSerial(int hour, int minute, int second) {
  const double seconds = hour * 3600.0 + minute * 60.0 + second;
  return DateTime{seconds / kSecondsPerDay};
}

std::int64_t DayNumber(DateTime t) { return splitSerial(t).day; }
int SecondsOfDay(DateTime t) { return splitSerial(t).seconds; }

DateTime DateAdd(std::string_view interval, double n, DateTime t) {
  // A part of a unit is dropped: 1.9 adds 1, -1.9 takes 1 away.
  const auto units = static_cast<std::int64_t>(std::trunc(n));
  const auto [day, seconds] = splitSerial(t);
  std::int64_t months = 0;
  std::int64_t days = 0;
  std::int64_t secs = 0;
  switch (parseInterval(interval)) {
    case Interval::Year: months = units * 12; break;
    case Interval::Quarter: months = units * 3; break;
    case Interval::Month: months = units; break;
    case Interval::Day:
    case Interval::Weekday: days = units; break;
    case Interval::Week: days = units * 7; break;
    case Interval::Hour: secs = units * 3600; break;
    case Interval::Minute: secs = units * 60; break;
    case Interval::Second: secs = units; break;
  }
  std::int64_t newDay = day + days;
  if (months != 0) {
    int y, m, d;
    civilFromDay(day, y, m, d);
    // Months are counted from year 0: 11/15/2025 plus 3 months is 24313, which splits into year
    // 2026 and month 2.
    const std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    const auto newYear = floorDiv(total, 12);
    const auto newMonth = static_cast<int>(total - newYear * 12) + 1;
    if (newYear < 100 || newYear > 9999) invalidArgument();
    // A day the new month lacks becomes its last: 1/31/2024 plus one month is 2/29/2024.
    const int newDayOfMonth = std::min(d, daysInMonth(static_cast<int>(newYear), newMonth));
    newDay = dayFromCivil(newYear, newMonth, newDayOfMonth);
  }
  const std::int64_t allSeconds = seconds + secs;
  // Seconds carry into days, downward too: 12:30 AM less an hour is -1800 seconds, so the day
  // before at 84600, 11:30 PM.
  newDay += floorDiv(allSeconds, kSecondsPerDay);
  const std::int64_t secondsOfDay = allSeconds - floorDiv(allSeconds, kSecondsPerDay) * kSecondsPerDay;
  checkDayRange(newDay);
  return joinSerial(newDay, static_cast<double>(secondsOfDay));
}

// Counts the borders crossed from a to b, not full units, except for "w": 12/31/2025 to 1/1/2026
// is one year. An earlier b can make it negative.
std::int64_t DateDiff(std::string_view interval, DateTime a, DateTime b) {
  const auto fa = SplitDateTime(a);
  const auto fb = SplitDateTime(b);
  const auto sa = splitSerial(a);
  const auto sb = splitSerial(b);
  const std::int64_t dayDiff = sb.day - sa.day;
  switch (parseInterval(interval)) {
    case Interval::Year: return fb.year - fa.year;
    case Interval::Quarter:
      return (fb.year * 4LL + (fb.month - 1) / 3) - (fa.year * 4LL + (fa.month - 1) / 3);
    case Interval::Month: return (fb.year * 12LL + fb.month) - (fa.year * 12LL + fa.month);
    case Interval::Day: return dayDiff;
    // Full seven-day spans, so 13 days give 1.
    case Interval::Weekday: return dayDiff / 7;
    case Interval::Week: {
      // Compares the Sundays that start both weeks, so Saturday to the next day is already 1.
      const auto weekStart = [](const SplitSerial& s) {
        return s.day - (Weekday(DateTime{static_cast<double>(s.day)}) - 1);
      };
      return (weekStart(sb) - weekStart(sa)) / 7;
    }
    case Interval::Hour: return dayDiff * 24 + (sb.seconds / 3600 - sa.seconds / 3600);
    case Interval::Minute: return dayDiff * 1440 + (sb.seconds / 60 - sa.seconds / 60);
    case Interval::Second: return dayDiff * kSecondsPerDay + (sb.seconds - sa.seconds);
  }
  return 0;
}

int Weekday(DateTime t) {
  const std::int64_t day = DayNumber(t);  // day 0, 12/30/1899, was a Saturday
  // Day 0 gives 13 % 7 + 1 = 7, Saturday. The added 7 makes up for the negative remainder of days
  // before it: day -1 gives 6, Friday.
  return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

std::string WeekdayName(int weekday, bool abbreviate) {
  if (weekday < 1 || weekday > 7) invalidArgument();
  const std::string name = kWeekdayNames[static_cast<std::size_t>(weekday - 1)];
  return abbreviate ? name.substr(0, 3) : name;
}

std::string MonthName(int month, bool abbreviate) {
  if (month < 1 || month > 12) invalidArgument();
  const std::string name = kMonthNames[static_cast<std::size_t>(month - 1)];
  return abbreviate ? name.substr(0, 3) : name;
}

int Year(DateTime t) { return SplitDateTime(t).year; }
int Month(DateTime t) { return SplitDateTime(t).month; }
int Day(DateTime t) { return SplitDateTime(t).day; }
// The time is rounded before it is split: 10:59:59.7 gives hour 11, minute 0 and second 0.
int Hour(DateTime t) { return SecondsOfDay(t) / 3600; }
int Minute(DateTime t) { return SecondsOfDay(t) / 60 % 60; }
int Second(DateTime t) { return SecondsOfDay(t) % 60; }

std::string DateToText(DateTime t) {
  const auto f = SplitDateTime(t);
  const auto [day, seconds] = splitSerial(t);
  std::string date = std::to_string(f.month) + "/" + std::to_string(f.day) + "/" + std::to_string(f.year);
  const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
  char time[32];
  std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour12, f.minute, f.second, f.hour < 12 ? "AM" : "PM");
  // Tested before the seconds, so serial 0 is written "12:00:00 AM", not as a date.
  if (day == 0) return time;
  if (seconds == 0) return date;
  return date + " " + time;
}

DateTime CDate(const Variant& v) { return v.toDate(); }

DateTime DateValue(const Variant& v) { return DateTime{static_cast<double>(DayNumber(CDate(v)))}; }

DateTime TimeValue(const Variant& v) {
  return DateTime{static_cast<double>(SecondsOfDay(CDate(v))) / kSecondsPerDay};
}

bool IsDate(const Variant& v) {
  if (v.kind() == Variant::Kind::Date) return true;
  // A number is no date here; text counts when ParseDateTime() can read it.
  return v.isText() && ParseDateTime(v.asText()).has_value();
}

}  // namespace kelvaro
