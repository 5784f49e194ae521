// The clock terminal through the real widgets: the keypad, a job code, the
// Escape and Enter keys, the status box and its OK.
#include <QLabel>
#include <QLineEdit>

#include "core/database/open_database.h"
#include "platform/value/dates.h"
#include "shop_windows.h"
#include "staff/timeclock/fraClockStatus.h"
#include "staff/timeclock/fraSignIN.h"

namespace kelvaro::ui::testing {
namespace {

class ClockTerminalUi : public ShopWindows {
 protected:
  ClockTerminalUi() {
    db().execute(
        "INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Pay3) VALUES (42, 'Ann Lee', 'Hourly', 12.5, '16')");
    clock().set(DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(9, 7, 0).serial});
  }
};

// An employee keys the ID on the keypad, takes JB3 and presses Enter: the
// status box reports the clock-in over the disabled terminal, its OK gives
// the terminal back with JB1 chosen for the next employee.
TEST_F(ClockTerminalUi, ClockInWithTheKeypad) {
  fraSignIN& terminal = show<fraSignIN>();
  for (const Control* key : {&terminal.cmd4, &terminal.cmd9, &terminal.cmdClear, &terminal.cmd2}) click(*key);
  EXPECT_EQ(widget<QLineEdit>(terminal.txtID)->displayText(), "**");
  EXPECT_EQ(terminal.txtID.text(), "42");
  click(terminal.cmdJB3);
  EXPECT_TRUE(terminal.Option3.value());
  press(Qt::Key_Escape);
  EXPECT_TRUE(widget<QLineEdit>(terminal.txtID)->hasFocus());
  press(Qt::Key_Return);

  fraClockStatus* box = app().forms().find<fraClockStatus>();
  ASSERT_NE(box, nullptr);
  settle();
  saveScreenshot(*box);
  EXPECT_EQ(widget<QLabel>(box->lblStatus)->text(), "CLOCK IN");
  EXPECT_EQ(widget<QLabel>(box->lblJobcode)->text(), "JB3");
  EXPECT_FALSE(terminal.enabled());
  EXPECT_EQ(text("SELECT JobCode || ' ' || Rate FROM tblclock WHERE EmpID = 42"), "JB3 16.0");
  click(box->Command1);
  EXPECT_FALSE(app().forms().isLoaded<fraClockStatus>());
  EXPECT_TRUE(terminal.enabled());
  EXPECT_TRUE(terminal.Option1.value());
  EXPECT_EQ(widget<QLineEdit>(terminal.txtID)->text(), "");
}

}  // namespace
}  // namespace kelvaro::ui::testing
