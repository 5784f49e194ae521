// The elapsed-time texts of the dispatch screen.
#include "tickets/dispatch/elapsed_time.h"

#include <cstdint>
#include <optional>

#include "platform/value/dates.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Each moment is cut to its whole minute before the subtraction, so 10:00:59 to 10:01:00 counts as
// one minute although one second passed.
std::int64_t MinuteIndex(DateTime t) { return DayNumber(t) * 1440 + SecondsOfDay(t) / 60; }

double DayOf(const std::string& date) {
  const std::optional<DateTime> day = ParseDateTime(Trim(date));
  return day ? static_cast<double>(DayNumber(*day)) : 0.0;
}

double TimeOf(const std::string& time) {
  const std::optional<DateTime> clock = ParseDateTime(Trim(time));
  return clock ? SecondsOfDay(*clock) / 86400.0 : 0.0;
}

}  // namespace

std::string ElapsedText(DateTime start, DateTime end, const std::string& zero) {
  const std::int64_t minutes = MinuteIndex(end) - MinuteIndex(start);
  if (minutes <= 0) return zero;
  const std::int64_t h = minutes / 60, m = minutes % 60;
  if (h == 0) return std::to_string(m) + " mins";
  if (m == 0) return std::to_string(h) + ":00";
  // Reached only with both parts above zero: 65 minutes give h 1 and m 5, and the padding makes it
  // "1 hr:05 mins".
  return std::to_string(h) + " hr:" + (m < 10 ? "0" : "") + std::to_string(m) + " mins";
}

DateTime MomentOf(const std::string& date, const std::string& time) { return DateTime{DayOf(date) + TimeOf(time)}; }

DateTime MomentReader::operator()(const std::string& date, const std::string& time) {
  // The 0.0 is a placeholder, kept when the date cannot be read, so such a text is not parsed
  // again either.
  auto [at, added] = days_.try_emplace(date, 0.0);
  if (added) at->second = DayOf(date);
  return DateTime{at->second + TimeOf(time)};
}

std::string DeliveryTimeText(const std::string& delOut, DateTime checkIn) {
  const std::optional<DateTime> out = ParseDateTime(Trim(delOut));
  const double start = out ? SecondsOfDay(*out) / 86400.0 : 0.0;
  double end = SecondsOfDay(checkIn) / 86400.0;
  // Dispatched 23:50 and in at 0:10, the end moves to the next day and 20 minutes remain. Equal
  // clock times are not moved and give "0".
  if (end < start) end += 1.0;
  return ElapsedText(DateTime{start}, DateTime{end}, "0");
}

}  // namespace kelvaro
