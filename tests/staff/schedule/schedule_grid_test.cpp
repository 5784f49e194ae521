// The work-schedule grid's cell rules: the day cell and the number rule.
#include "staff/schedule/schedule_grid.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// "OFF" for "00:00" or no IN; else IN " - " OUT without capital "M"s; only
// Monday's times are trimmed.
TEST(ScheduleGrid, DayCell) {
  const Variant none = Variant::null();
  const struct {
    Variant in, out;
    bool trim;
    const char* cell;
  } cases[] = {{"9:00 AM", "5:30 PM", false, "9:00 A - 5:30 P"},
               {"12:00 PM", "8:00 PM", false, "12:00 P - 8:00 P"},
               {"00:00", "00:00", false, "OFF"},
               {none, none, false, "OFF"},
               {"0:00 AM", "8:00 AM", false, "0:00 A - 8:00 A"},
               {"9:00 AM", none, false, "9:00 A - "},
               {" 9:00 am ", "5:00 PM", true, "9:00 am - 5:00 P"},
               {" 9:00 AM", "5:00 PM", false, " 9:00 A - 5:00 P"},
               {" 00:00", "00:00", false, " 00:00 - 00:00"}};
  for (const auto& c : cases) EXPECT_EQ(ScheduleDayCell(c.in, c.out, c.trim), c.cell) << c.in;
}

// Each value read as a number (no value and no number count 0), added.
TEST(ScheduleGrid, HoursSum) {
  const struct {
    std::vector<Variant> hours;
    const char* sum;
  } cases[] = {{{8, 8, 8, 8, 8, 0, 0}, "40"},
               {{7.5, "8", Variant::null(), "x", 0, 0, 0}, "15.5"},
               {{8.38, 8.38, 8.38}, "25.14"},
               {{}, "0"}};
  for (const auto& c : cases) EXPECT_EQ(HoursSum(c.hours), c.sum);
}

}  // namespace
}  // namespace kelvaro
