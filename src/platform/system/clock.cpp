// System and fixed clocks. A DateTime counts days since 12/30/1899 with the
// time of day as the fraction.
#include "platform/system/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kelvaro {

namespace {

// Converts between day serials and whole seconds so that both clocks hand out times that fall on a
// second. FixedClock keeps the seconds and SystemClock builds them from the local calendar date
// and time of day; both return through fromSeconds.
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t toSeconds(DateTime time) {
  // Rounds because most seconds have no exact binary fraction of a day; cutting off could land one
  // second early.
  return static_cast<std::int64_t>(std::llround(time.serial * kSecondsPerDay));
}

DateTime fromSeconds(std::int64_t seconds) {
  return DateTime{static_cast<double>(seconds) / kSecondsPerDay};
}

}  // namespace

DateTime SystemClock::now() const {
  using namespace std::chrono;
  std::time_t t = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  year_month_day date{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                      day(static_cast<unsigned>(local.tm_mday))};
  // Day 0 of the serial, so 1/1/1900 counts as 2.
  constexpr sys_days kEpoch = year(1899) / December / 30;
  std::int64_t days = (sys_days(date) - kEpoch).count();
  return fromSeconds(days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 +
                     local.tm_sec);
}

FixedClock::FixedClock(DateTime start) : seconds_(toSeconds(start)) {}

DateTime FixedClock::now() const { return fromSeconds(seconds_); }

void FixedClock::set(DateTime time) { seconds_ = toSeconds(time); }

void FixedClock::advanceSeconds(std::int64_t seconds) { seconds_ += seconds; }

}  // namespace kelvaro
