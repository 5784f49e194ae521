// The time clock's windows worked through the real widgets on the offscreen
// platform: the clock terminal's keypad, job code and Enter key, the status
// box's OK, the sales-duty log-in; a screenshot of each window in the build
// folder for people to look at.
#include <QLabel>
#include <QLineEdit>

#include "core/database/open_database.h"
#include "platform/value/dates.h"
#include "staff/timeclock/fraClockStatus.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"
#include "staff/timeclock/fraTime.h"
#include "staff/timeclock/timeclock_forms.h"
#include "fixtures/shop_window_test.h"

namespace kelvaro::testing {
namespace {

class TimeClockUiTest : public ShopWindowTest {
 protected:
  TimeClockUiTest() {
    RegisterTimeClockForms(app().forms());
    shop.db().execute(
        "INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Pay3, Phone) VALUES "
        "(42, 'Ann Lee', 'Hourly', 12.5, '16', '555-0142')");
    shop.db().execute("UPDATE tblCashdrawer SET StartBank = '75'");
    OpenMainDatabase(app());
  }
};

// An employee keys the ID on the keypad, takes JB3 and presses Enter: the
// status box reports the clock-in over the disabled terminal, its OK gives
// the terminal back with JB1 chosen for the next employee.
TEST_F(TimeClockUiTest, ClockInAtTheTerminal) {
  shop.clock().set(DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(9, 7, 0).serial});
  fraSignIN& terminal = app().forms().get<fraSignIN>();
  ui::FormWindow* window = shown(terminal);
  screenshot(terminal);
  for (const Control* key : {&terminal.cmd4, &terminal.cmd9, &terminal.cmdClear, &terminal.cmd2}) click(*key);
  EXPECT_EQ(widget<QLineEdit>(terminal.txtID)->displayText(), "**");
  EXPECT_EQ(terminal.txtID.text(), "42");
  click(terminal.cmdJB3);
  EXPECT_TRUE(terminal.Option3.value());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(widget<QLineEdit>(terminal.txtID)->hasFocus());
  QTest::keyClick(widget<QLineEdit>(terminal.txtID), Qt::Key_Return);

  fraClockStatus* box = app().forms().find<fraClockStatus>();
  ASSERT_NE(box, nullptr);
  ui::FormWindow* boxWindow = renderer->window(*box);
  ASSERT_NE(boxWindow, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(boxWindow));
  screenshot(*box);
  EXPECT_EQ(widget<QLabel>(box->lblStatus)->text(), "CLOCK IN");
  EXPECT_EQ(widget<QLabel>(box->lblJobcode)->text(), "JB3");
  EXPECT_FALSE(terminal.enabled());
  EXPECT_EQ(shop.text("SELECT JobCode || ' ' || Rate FROM tblclock WHERE EmpID = 42"), "JB3 16.0");
  click(box->Command1);
  EXPECT_FALSE(app().forms().isLoaded<fraClockStatus>());
  EXPECT_TRUE(terminal.enabled());
  EXPECT_TRUE(terminal.Option1.value());
  EXPECT_EQ(widget<QLineEdit>(terminal.txtID)->text(), "");
}

// The duty log-in: the bank typed over the preset, Driver chosen, LOG IN
// writes the row and closes the window.
TEST_F(TimeClockUiTest, SalesDutyLogIn) {
  fraLogin& login = app().forms().get<fraLogin>();
  shown(login);
  login.setCaption("Driver Login");
  login.txtEmpID.setText("42");
  EXPECT_EQ(widget<QLineEdit>(login.txtBank)->text(), "75");
  click(login.cmdDriver);
  EXPECT_EQ(widget<QLabel>(login.lblDuty)->text(), "Driver");
  screenshot(login);
  QLineEdit* bank = widget<QLineEdit>(login.txtBank);
  QTest::mouseClick(bank, Qt::LeftButton);
  QTest::keyClick(bank, Qt::Key_Backspace);
  QTest::keyClick(bank, Qt::Key_Backspace);
  QTest::keyClicks(bank, "20.50");
  click(login.cmdLogin);
  EXPECT_EQ(shop.dialogs().messages().back().text, "Log In Successful.");
  EXPECT_FALSE(app().forms().isLoaded<fraLogin>());
  EXPECT_EQ(shop.text("SELECT bank || ' ' || Duty || ' ' || TheOrder FROM tblservers"), "20.5 Driver 1");
}

// The date and time window: its OK button closes it.
TEST_F(TimeClockUiTest, DateAndTimeWindow) {
  fraTime& time = app().forms().get<fraTime>();
  shown(time);
  EXPECT_EQ(widget<QLabel>(time.lblDay)->text(), "THURSDAY");
  screenshot(time);
  click(time.Command1);
  EXPECT_FALSE(app().forms().isLoaded<fraTime>());
}

}  // namespace
}  // namespace kelvaro::testing
