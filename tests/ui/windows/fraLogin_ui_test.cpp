// The sales-duty log-in through the real widgets: the bank typed over the
// preset, Driver chosen, LOG IN.
#include <QLabel>
#include <QLineEdit>

#include "core/database/open_database.h"
#include "shop_windows.h"
#include "staff/timeclock/fraLogin.h"

namespace kelvaro::ui::testing {
namespace {

class DutyLoginUi : public ShopWindows {
 protected:
  DutyLoginUi() {
    db().execute("INSERT INTO tblemployee (EmpID, Name, Phone) VALUES (42, 'Ann Lee', '555-0142')");
    db().execute("UPDATE tblCashdrawer SET StartBank = '75'");
    OpenMainDatabase(app());
  }
};

// The row gets the typed bank and the driver's first queue place; the window closes.
TEST_F(DutyLoginUi, DriverLogsInWithATypedBank) {
  fraLogin& login = show<fraLogin>();
  login.showOpener(DutyLogin::Dispatch);
  login.txtEmpID.setText("42");
  EXPECT_EQ(widget<QLineEdit>(login.txtBank)->text(), "75");
  click(login.cmdDriver);
  EXPECT_EQ(widget<QLabel>(login.lblDuty)->text(), "Driver");
  click(login.txtBank);
  press(Qt::Key_Backspace);
  press(Qt::Key_Backspace);
  type(login.txtBank, "20.50");
  press(Qt::Key_Return);
  EXPECT_EQ(dialogs().messages().back().text, "Log In Successful.");
  EXPECT_FALSE(app().forms().isLoaded<fraLogin>());
  EXPECT_EQ(text("SELECT bank || ' ' || Duty || ' ' || TheOrder FROM tblservers"), "20.5 Driver 1");
}

}  // namespace
}  // namespace kelvaro::ui::testing
