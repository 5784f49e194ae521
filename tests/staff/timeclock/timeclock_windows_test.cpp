// The clock terminal's manager buttons and keypad, and the duty log-in's
// hand-back to the screen that opened it, with test windows in place of the
// windows they open or mark.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/menu/access_state.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "shell/system_forms.h"
#include "staff/timeclock/duty_login_calls.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"
#include "staff/timeclock/timeclock_forms.h"

namespace kelvaro::testing {
namespace {

// A window with the log-in controls of the sales and dispatch screens.
class frmOpener : public Form {
 public:
  explicit frmOpener(std::string name) : Form(std::move(name)) {
    cmdLogout.onClick = [this] { ++logouts; };
  }
  Label lblEmpID{this, "lblEmpID"}, lblEmployee{this, "lblEmployee"}, lblEmpidLabel{this, "lblEmpidLabel"};
  TextBox txtEmpID{this, "txtEmpID"};
  CommandButton cmdLogin{this, "cmdLogin"}, cmdLogout{this, "cmdLogout"};
  int logouts = 0;
};

class TimeClockWindowsTest : public ::testing::Test {
 protected:
  TimeClockWindowsTest() {
    RegisterTimeClockForms(forms());
    for (const char* name : {"fraSales2", "fraDispatch", "fraSchedule", "fraLabor"})
      forms().add(name, [name] { return std::make_unique<frmOpener>(name); });
    shop.app().state<ScreenLayout>().frmCurrentSales = "fraSales2";
    shop.db().execute("INSERT INTO tblemployee (EmpID, Name, Phone) VALUES (12, 'Fay Gray', '555-0101')");
    OpenMainDatabase(shop.app());
  }
  FormRegistry& forms() { return shop.app().forms(); }
  frmOpener& opener(const char* name) { return static_cast<frmOpener&>(*forms().get(name)); }

  ShopApp shop;
};

// On a "Main" terminal without an upper-level password, Administration and
// Labor open their windows at once, disable the terminal and spend the approval.
TEST_F(TimeClockWindowsTest, ManagerButtonsOpenTheirWindows) {
  shop.app().state<CoreSettings>().strTerminalType = " Main ";
  for (auto [button, window] : {std::pair{"cmdAdjust", "fraSchedule"}, std::pair{"cmdLabor", "fraLabor"}}) {
    fraSignIN& terminal = forms().get<fraSignIN>();
    terminal.show();
    shop.app().state<AccessState>().strPasswordApproved = "Yes";
    terminal.control<CommandButton>(button).press();
    EXPECT_TRUE(forms().isLoaded(window)) << button;
    EXPECT_FALSE(terminal.enabled()) << button;
    EXPECT_EQ(shop.app().state<AccessState>().strPasswordApproved, "No") << button;
    forms().unloadAll();
  }
}

// The keypad appends at the end wherever the caret is; "<---" on an empty
// box does nothing; the chosen job code pressed again changes nothing.
TEST_F(TimeClockWindowsTest, KeypadAndJobCodes) {
  fraSignIN& terminal = forms().get<fraSignIN>();
  terminal.cmdClear.press();
  EXPECT_EQ(terminal.txtID.text(), "");
  terminal.txtID.setText("12");
  terminal.txtID.setSelStart(0);
  terminal.cmd7.press();
  EXPECT_EQ(terminal.txtID.text(), "127");
  terminal.cmdJB3.press();
  terminal.cmdJB3.press();
  EXPECT_TRUE(terminal.Option3.value());
  EXPECT_EQ(terminal.cmdJB1.backColor(), colors::kWhite);
  EXPECT_NE(terminal.cmdJB3.backColor(), colors::kWhite);
}

// LOG IN marks the employee as logged in on the window that opened it
// (its caption names it): the sales screen in use, or the dispatch screen.
TEST_F(TimeClockWindowsTest, LoginMarksTheOpener) {
  std::vector<std::string> marked;
  DutyLoginCalls& duties = shop.app().state<DutyLoginCalls>();
  for (auto [duty, name] : {std::pair{&duties.sales, "sales"}, std::pair{&duties.dispatch, "dispatch"}})
    duty->LoggedIn = [&marked, name = std::string(name)](App&, std::int64_t id, const std::string& employee) {
      marked.push_back(name + " " + std::to_string(id) + " " + employee);
    };
  const struct {
    DutyLogin opener;
    const char* caption;
    const char* duty;
  } openers[] = {{DutyLogin::Sales, "Server/Cashier Login", "sales"}, {DutyLogin::Dispatch, "Driver Login", "dispatch"}};
  for (const auto& [opener, caption, duty] : openers) {
    marked.clear();
    fraLogin& login = forms().get<fraLogin>();
    login.show();
    login.showOpener(opener);
    EXPECT_EQ(login.caption(), caption);
    login.cmdCashier.press();
    login.txtEmpID.setText("0012");
    login.cmdLogin.press();
    EXPECT_EQ(marked, std::vector<std::string>{std::string(duty) + " 12 Fay Gray"}) << caption;
    EXPECT_FALSE(forms().isLoaded<fraLogin>()) << caption;
    shop.db().execute("DELETE FROM tblservers");
  }
}

// On the real screens, registered as the program registers them: the log-in
// hides the ID box and its label and offers Log OUT; the dispatch screen
// logs the driver in at once.
TEST(DutyLogin, MarksTheRealScreens) {
  ShopApp shop;
  PrepareSystem(shop.app());
  shop.app().state<ScreenLayout>().frmCurrentSales = "fraSales2";
  shop.db().execute("INSERT INTO tblemployee (EmpID, Name, Phone) VALUES (12, 'Fay Gray', '555-0101')");
  for (auto [opener, window] : {std::pair{DutyLogin::Sales, "fraSales2"}, std::pair{DutyLogin::Dispatch, "fraDispatch"}}) {
    Form& screen = *shop.app().forms().get(window);
    screen.show();
    fraLogin& login = shop.app().forms().get<fraLogin>();
    login.show();
    login.showOpener(opener);
    login.cmdCashier.press();
    login.txtEmpID.setText("0012");
    login.cmdLogin.press();
    EXPECT_EQ(screen.control("lblEmployee").get("Caption").toTextOrEmpty(), "Fay Gray") << window;
    EXPECT_FALSE(screen.control("txtEmpID").visible()) << window;
    EXPECT_FALSE(screen.control("lblEmpidLabel").visible()) << window;
    EXPECT_EQ(screen.control("cmdLogin").get("Caption").toTextOrEmpty(), "Log OUT") << window;
    shop.app().forms().unloadAll();
    shop.db().execute("DELETE FROM tblservers");
  }
}

// A second log-in of an employee already on duty is refused: one row only.
TEST_F(TimeClockWindowsTest, LoginRefusesAnEmployeeOnDuty) {
  shop.db().execute("INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (12, 'Fay Gray', 50, 'Server')");
  fraLogin& login = forms().get<fraLogin>();
  login.cmdServer.press();
  login.txtEmpID.setText("12");
  login.cmdLogin.press();
  EXPECT_EQ(shop.dialogs().messages().back().text, "This Employee Is Already Logged In.");
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblservers"), "1");
  EXPECT_TRUE(forms().isLoaded<fraLogin>());
}

}  // namespace
}  // namespace kelvaro::testing
