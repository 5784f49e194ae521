// The main menu window: caption, clock, date and weekday labels, keys.
#include "shell/menu/fraMenu.h"

#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/test_app.h"
#include "platform/value/dates.h"

namespace kelvaro {
namespace {

class MainMenu : public ::testing::Test {
 protected:
  MainMenu() { RegisterSystemForms(t.app().forms()); }
  fraMenu& menu() { return t.app().forms().get<fraMenu>(); }
  testing::TestApp t;
};

// Registered by name, with the program's title as caption and the clock labels filled at load.
TEST_F(MainMenu, LoadShowsClockDateAndWeekday) {
  fraMenu& m = dynamic_cast<fraMenu&>(*t.app().forms().get("fraMenu"));
  EXPECT_EQ(m.caption(), "Kelvaro Point Of Sale");
  EXPECT_EQ(m.lblClock.caption(), "6:30:00 PM");
  EXPECT_EQ(m.lblDate.caption(), "12/17/2026");
  EXPECT_EQ(m.lblDay.caption(), "THURSDAY");
}

// Across midnight the first tick of the new day changes the date and the weekday.
TEST_F(MainMenu, TickAcrossMidnightChangesDate) {
  fraMenu& m = menu();
  t.clock().set(DateTime{DateSerial(2026, 12, 20).serial + TimeSerial(0, 0, 1).serial});
  m.tmrClock.tick();
  EXPECT_EQ(m.lblClock.caption(), "12:00:01 AM");
  EXPECT_EQ(m.lblDate.caption(), "12/20/2026");
  EXPECT_EQ(m.lblDay.caption(), "SUNDAY");
}

}  // namespace
}  // namespace kelvaro
