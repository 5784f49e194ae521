// The time clock's arithmetic.
#include "staff/timeclock/clock_hours.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

double Hundredths(double hours) { return Round(hours, 2); }

std::string_view Suffix(std::string_view clockText) {
  return clockText.size() < 2 ? std::string_view{} : clockText.substr(clockText.size() - 2);
}

// The real instant of a wall-clock time on a date in the terminal's time
// zone. A time the clock shows twice (the hour repeated when summer time
// ends) is its first showing; a time the clock skips (the hour lost when it
// begins) is read on the standard offset, one hour later on the new one.
std::time_t LocalInstant(DateTime day, double hourOfDay) {
  const int minutes = static_cast<int>(std::lround(hourOfDay * 60));
  std::time_t best = 0;
  bool found = false;
  for (const int dst : {1, 0}) {
    std::tm wall{};
    wall.tm_year = Year(day) - 1900;
    wall.tm_mon = Month(day) - 1;
    wall.tm_mday = Day(day);
    wall.tm_hour = minutes / 60;
    wall.tm_min = minutes % 60;
    wall.tm_isdst = dst;
    std::tm asked = wall;
    const std::time_t t = std::mktime(&wall);
    if (t == static_cast<std::time_t>(-1)) continue;
    const bool shown = wall.tm_hour == asked.tm_hour && wall.tm_min == asked.tm_min && wall.tm_mday == asked.tm_mday;
    if (shown && (!found || t < best)) {
      best = t;
      found = true;
    }
    if (!shown && !found && dst == 0) best = t;
  }
  return best;
}

}  // namespace

std::string ClockTimeText(DateTime moment) {
  const int hour = Hour(moment);
  const int minute = Minute(moment);
  const int onFace = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(onFace) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
         (hour >= 12 ? " PM" : " AM");
}

std::string ConvertClockTextToHours(const std::string& clockText) {
  const std::string rest =
      Trim(clockText.size() < 2 ? std::string_view{} : std::string_view(clockText).substr(0, clockText.size() - 2));
  const std::size_t colon = rest.find(':');
  const std::string_view hours =
      colon == std::string::npos ? std::string_view{} : std::string_view(rest).substr(0, colon);
  const std::string_view minutes =
      colon == std::string::npos ? std::string_view(rest) : std::string_view(rest).substr(colon + 1);
  const std::string fraction = FormatNumber(Val(minutes) / 60, "##.##");
  const double total = fraction == "." ? Val(hours) : Val(hours) + Val(fraction);
  return NumberToText(Hundredths(total));
}

std::optional<double> HourOfDay(std::string_view clockText) {
  const std::string_view suffix = Suffix(clockText);
  if (suffix != "AM" && suffix != "PM") return std::nullopt;
  double face = Val(ConvertClockTextToHours(std::string(clockText)));
  if (face >= 12) face -= 12;  // the 12 o'clock hour is the first of its half of the day
  return suffix == "PM" ? face + 12 : face;
}

std::optional<double> ShiftHours(std::optional<DateTime> inDate, std::string_view inText, DateTime outDate,
                                 std::string_view outText) {
  const std::optional<double> in = HourOfDay(inText);
  const std::optional<double> out = HourOfDay(outText);
  if (!in || !out) return std::nullopt;
  if (!inDate) return PlannedHours(inText, outText);
  const double days = static_cast<double>(DayNumber(outDate) - DayNumber(*inDate));
  const double onTheClock = days * 24 + *out - *in;
  // An end that reads before its start is refused by its reading, whatever
  // the offsets (a clock-out in the repeated hour earlier than its clock-in).
  if (onTheClock < 0) return Hundredths(onTheClock);
  // The hours worked are those between the two instants: one fewer across
  // the spring change, one more across the autumn one. The clock's reading
  // keeps its hundredths as the clock texts give them; the change of offset
  // between the two instants is added to it.
  const auto minuteOf = [](double hourOfDay) { return std::lround(hourOfDay * 60); };
  const double wallMinutes = days * 1440 + static_cast<double>(minuteOf(*out) - minuteOf(*in));
  const double realMinutes = std::difftime(LocalInstant(outDate, *out), LocalInstant(*inDate, *in)) / 60;
  return Hundredths(std::max(0.0, onTheClock + (realMinutes - wallMinutes) / 60));
}

std::optional<double> PlannedHours(std::string_view inText, std::string_view outText) {
  const std::optional<double> in = HourOfDay(inText);
  const std::optional<double> out = HourOfDay(outText);
  if (!in || !out) return std::nullopt;
  const double hours = *out - *in;
  return Hundredths(hours < 0 ? hours + 24 : hours);
}

std::optional<double> OvertimeThreshold(std::string_view payPeriodHours) {
  const double hours = Val(payPeriodHours);
  if (hours <= 0 || hours == 100) return std::nullopt;
  return hours;
}

HoursSplit SplitOvertime(double shiftHours, double weekHoursBefore, std::optional<double> threshold) {
  if (!threshold || shiftHours <= 0) return {shiftHours, 0};
  const double room = std::max(0.0, *threshold - weekHoursBefore);
  const double regular = std::min(shiftHours, room);
  return {Hundredths(regular), Hundredths(shiftHours - regular)};
}

DateTime WeekStart(DateTime date) { return DateTime{static_cast<double>(DayNumber(date) - (Weekday(date) - 1))}; }

std::vector<std::string> WeekDateTexts(DateTime date) {
  std::vector<std::string> dates;
  const DateTime sunday = WeekStart(date);
  for (int i = 0; i < 7; ++i) dates.push_back(Format(Variant(DateTime{sunday.serial + i}), "Short Date"));
  return dates;
}

}  // namespace kelvaro
