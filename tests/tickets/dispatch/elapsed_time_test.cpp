// The elapsed, wait and delivery times: whole minutes from start to end.
#include <gtest/gtest.h>

#include "platform/value/dates.h"
#include "tickets/dispatch/elapsed_time.h"

namespace kelvaro {
namespace {

struct ElapsedCase {
  const char* startDate;
  const char* start;
  const char* endDate;
  const char* end;
  const char* text;  // with the order list's empty zero
};

// Every case in one table: the plain texts, seconds dropped, an hour count
// kept when the end's minute is smaller, a day crossed, a start still to come.
TEST(ElapsedText, WholeMinutesFromStartToEnd) {
  const ElapsedCase cases[] = {
      {"12/17/2026", "5:10:20 PM", "12/17/2026", "5:10:50 PM", ""},
      {"12/17/2026", "4:40:00 PM", "12/17/2026", "5:07:00 PM", "27 mins"},
      {"12/17/2026", "4:10:00 PM", "12/17/2026", "5:15:00 PM", "1 hr:05 mins"},
      {"12/17/2026", "4:10:00 PM", "12/17/2026", "5:40:00 PM", "1 hr:30 mins"},
      {"12/17/2026", "4:10:00 PM", "12/17/2026", "5:10:30 PM", "1:00"},
      {"12/17/2026", "3:50:00 PM", "12/17/2026", "5:10:00 PM", "1 hr:20 mins"},
      {"12/17/2026", "2:59:59 PM", "12/17/2026", "3:00:01 PM", "1 mins"},
      {"12/16/2026", "5:00:00 PM", "12/17/2026", "5:07:00 PM", "24 hr:07 mins"},
      {"12/17/2026", "6:00:00 PM", "12/17/2026", "5:30:00 PM", ""},
      {"12/31/2026", "11:50:00 PM", "1/1/2027", "12:10:00 AM", "20 mins"},
  };
  for (const ElapsedCase& c : cases) {
    const DateTime start = MomentOf(c.startDate, c.start), end = MomentOf(c.endDate, c.end);
    EXPECT_EQ(ElapsedText(start, end, ""), c.text) << c.start << " to " << c.end;
    EXPECT_EQ(ElapsedText(start, end, "0"), *c.text ? c.text : "0") << c.start << " to " << c.end;
  }
}

// The delivery time counts from the dispatch time text; a check-in earlier on
// the clock crossed midnight.
TEST(ElapsedText, DeliveryTimeCrossesMidnight) {
  const struct {
    const char* out;
    const char* in;
    const char* text;
  } cases[] = {
      {"2:50:00 PM", "3:10:00 PM", "20 mins"},  {"2:00:00 PM", "3:00:00 PM", "1:00"},
      {"2:50:00 PM", "4:10:00 PM", "1 hr:20 mins"}, {"2:50:10 PM", "2:50:40 PM", "0"},
      {"11:50:00 PM", "12:10:00 AM", "20 mins"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeliveryTimeText(c.out, MomentOf("12/17/2026", c.in)), c.text) << c.out << " to " << c.in;
  }
}

}  // namespace
}  // namespace kelvaro
