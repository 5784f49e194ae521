// The time clock's arithmetic.
#include "staff/timeclock/clock_hours.h"

#include <algorithm>
#include <cmath>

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
  return Hundredths(days * 24 + *out - *in);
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
