// The clock service.
#include "platform/system/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace kelvaro {
namespace {

constexpr double kDec17_2026 = 46373.0;  // 12/17/2026 as a date serial

DateTime at(double days, int hours, int minutes, int seconds) {
  return DateTime{days + (hours * 3600 + minutes * 60 + seconds) / 86400.0};
}

// A fixed clock keeps its time and moves on by whole seconds across midnight.
TEST(ClockTest, FixedClockAdvancesAcrossMidnight) {
  FixedClock clock(at(kDec17_2026, 23, 59, 30));
  EXPECT_DOUBLE_EQ(clock.now().serial, at(kDec17_2026, 23, 59, 30).serial);
  clock.advanceSeconds(45);
  EXPECT_DOUBLE_EQ(clock.now().serial, at(kDec17_2026 + 1, 0, 0, 15).serial);
  clock.set(at(kDec17_2026, 18, 30, 0));
  EXPECT_DOUBLE_EQ(clock.now().serial, at(kDec17_2026, 18, 30, 0).serial);
}

// Moving on a second at a time for a day lands exactly on the next day.
TEST(ClockTest, FixedClockDoesNotDrift) {
  FixedClock clock(DateTime{kDec17_2026});
  for (int i = 0; i < 86400; ++i) clock.advanceSeconds(1);
  EXPECT_EQ(clock.now().serial, kDec17_2026 + 1);
}

// The system clock gives local wall-clock time (unix day 0 is serial 25569).
TEST(ClockTest, SystemClockIsLocalTime) {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  double expected = 25569.0 + static_cast<double>(t + local.tm_gmtoff) / 86400.0;
  EXPECT_NEAR(SystemClock().now().serial, expected, 5.0 / 86400);
}

}  // namespace
}  // namespace kelvaro
