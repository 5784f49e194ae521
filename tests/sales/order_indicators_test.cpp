// The order indicators' rules, at 12/17/2026 6:30:00 PM.
#include "sales/order_indicators.h"

#include <gtest/gtest.h>

#include "platform/value/dates.h"

namespace kelvaro {
namespace {

TEST(OrderIndicators, Rules) {
  const double now = DateSerial(2026, 12, 17).serial + TimeSerial(18, 30, 0).serial;
  struct Case {
    const char* what;
    TicketTiming ticket;
    bool pickup, delivery, delayed;
  };
  const Case cases[] = {
      {"pending, due a minute ago", {"12/17/2026", "6:29:00 PM", "Pending"}, true, false, false},
      {"pending, due now", {"12/17/2026", "6:30:00 PM", "Pending"}, true, false, false},
      {"pending, a minute ahead", {"12/17/2026", "6:31:00 PM", "Pending"}, false, false, true},
      {"paid pick-up of yesterday", {"12/16/2026", "9:00:00 PM", "Paid", "No"}, true, false, false},
      {"handed over", {"12/16/2026", "", "Paid", "Yes"}, false, false, false},
      {"lower-case pending", {"12/17/2026", "", "pending"}, false, false, false},
      {"tomorrow", {"12/18/2026", "", "Pending", "No"}, false, false, true},
      {"paid, tomorrow early", {"12/18/2026", "1:00:00 AM", "Paid", "Yes"}, false, false, true},
      {"today, unreadable time", {"12/17/2026", "soon", "Pending"}, true, false, false},
      {"retail without time", {"12/17/2026", "", "Pending"}, true, false, false},
      {"delivery not out", {"12/17/2026", "", "", "", " DELIVERY ", "NO"}, false, true, false},
      {"delivery dispatched", {"12/17/2026", "", "", "", "Delivery", "Yes"}, false, false, false},
      {"delayed delivery ahead", {"12/17/2026", "7:00:00 PM", "", "", "Delivery", "No"}, false, false, true},
      {"undelivered of yesterday", {"12/16/2026", "11:00:00 PM", "", "", "Delivery", "No"}, false, true, false},
      {"unreadable date", {"soon", "", "Pending", "No", "Delivery", "No"}, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountsIn(Indicator::Pickup, c.ticket, now), c.pickup) << c.what;
    EXPECT_EQ(CountsIn(Indicator::Delivery, c.ticket, now), c.delivery) << c.what;
    EXPECT_EQ(CountsIn(Indicator::Delayed, c.ticket, now), c.delayed) << c.what;
  }
}

}  // namespace
}  // namespace kelvaro
