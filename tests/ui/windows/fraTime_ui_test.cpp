// The date and time window through the real widgets: the day shown, OK closes it.
#include <QLabel>

#include "shop_windows.h"
#include "staff/timeclock/fraTime.h"

namespace kelvaro::ui::testing {
namespace {

class DateTimeUi : public ShopWindows {};

TEST_F(DateTimeUi, ShowsTheDayAndClosesOnOk) {
  fraTime& time = show<fraTime>();
  EXPECT_EQ(widget<QLabel>(time.lblDay)->text(), "THURSDAY");
  EXPECT_EQ(widget<QLabel>(time.lblClock)->text(), "6:30:00 PM");
  click(time.Command1);
  EXPECT_FALSE(app().forms().isLoaded<fraTime>());
}

}  // namespace
}  // namespace kelvaro::ui::testing
