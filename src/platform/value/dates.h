// Calendar math on DateTime serials (days since 12/30/1899, the time of day
// as the fraction), local wall-clock values without a time zone, and the
// one regional form of the system: US m/d/yyyy and h:mm:ss AM/PM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

// A serial split into calendar fields (seconds rounded to the nearest).
struct CalendarFields {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const CalendarFields&, const CalendarFields&) = default;
};

CalendarFields SplitDateTime(DateTime t);
DateTime JoinDateTime(const CalendarFields& f);

// Out-of-range months and days roll over (month 13 is January of the next
// year, day 0 the last day of the previous month); years 0-29 mean 2000-2029
// and 30-99 mean 1930-1999. Error 5 outside 1/1/100 to 12/31/9999.
DateTime DateSerial(int year, int month, int day);
DateTime TimeSerial(int hour, int minute, int second);

// US date and/or time text: "12/17/2026", "12/17/26", "12-17-2026",
// "2026-12-17", "December 17, 2026", "Thursday, December 17, 2026",
// "6:30 PM", "18:30:05", "7:00am", "9 AM", "12/17/2026 6:30:00 PM".
std::optional<DateTime> ParseDateTime(std::string_view s);
bool IsDate(const Variant& v);

// Variant::toDate: a date as is; a number as its serial; date text; Empty
// is 0; Null raises 94; other text 13 "Type mismatch".
DateTime CDate(const Variant& v);
DateTime DateValue(const Variant& v);  // the date part only
DateTime TimeValue(const Variant& v);  // the time part only

// Intervals: "yyyy" years, "q" quarters, "m" months, "y"/"d"/"w" days,
// "ww" weeks, "h" hours, "n" minutes, "s" seconds (any letter case);
// error 5 for another. DateAdd truncates n to whole units; adding months
// keeps the day when it exists, else takes the month's last day.
DateTime DateAdd(std::string_view interval, double n, DateTime t);
// The number of interval boundaries from a to b ("d" counts midnights,
// "m" month changes, "ww" Sundays; "w" whole weeks); negative when b < a.
std::int64_t DateDiff(std::string_view interval, DateTime a, DateTime b);

int Weekday(DateTime t);  // Sunday = 1 ... Saturday = 7
std::string WeekdayName(int weekday, bool abbreviate = false);  // 1 = "Sunday"
std::string MonthName(int month, bool abbreviate = false);      // 1 = "January"
int Year(DateTime t);
int Month(DateTime t);
int Day(DateTime t);
int Hour(DateTime t);
int Minute(DateTime t);
int Second(DateTime t);

// The date part's day number and the time part's seconds since midnight.
std::int64_t DayNumber(DateTime t);
int SecondsOfDay(DateTime t);

// The date as CStr writes it: "12/17/2026", "6:30:00 PM", or both with a
// blank between; serial day 0 shows the time alone, midnight the date alone.
std::string DateToText(DateTime t);

}  // namespace kelvaro
