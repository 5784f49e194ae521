// The clock-in road of a duty log-in: the sales or dispatch screen loads the
// clock terminal unseen, presses its ENTER and unloads it; the status box
// stays open, and its OK presses the log-in button its tag names.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "staff/timeclock/duty_login_calls.h"
#include "staff/timeclock/fraClockStatus.h"
#include "staff/timeclock/fraSignIN.h"
#include "staff/timeclock/timeclock_forms.h"

namespace kelvaro::testing {
namespace {

// A log-in screen of the test, beneath the clock terminal.
class frmLoginScreen : public Form {
 public:
  explicit frmLoginScreen(std::string name) : Form(std::move(name)) {}
};

class ClockStatusTest : public ::testing::Test {
 protected:
  ClockStatusTest() {
    RegisterTimeClockForms(forms());
    for (const char* name : {"fraSales2", "fraDispatch"})
      forms().add(name, [name] { return std::make_unique<frmLoginScreen>(name); });
    shop.app().state<ScreenLayout>().frmCurrentSales = "fraSales2";
    // Each duty's request for the employee ID again, counted.
    DutyLoginCalls& duties = shop.app().state<DutyLoginCalls>();
    duties.sales.AskEmployeeId = [this](App&) { ++salesAsks; };
    duties.dispatch.AskEmployeeId = [this](App&) { ++dispatchAsks; };
    shop.db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (42, 'Ann Lee', 'Hourly', 12.5)");
    OpenMainDatabase(shop.app());
  }
  FormRegistry& forms() { return shop.app().forms(); }
  frmLoginScreen& screen(const char* name) { return static_cast<frmLoginScreen&>(*forms().get(name)); }

  ShopApp shop;
  int salesAsks = 0, dispatchAsks = 0;
};

// Only the exact tags "Server" and "Driver" go on with a duty's log-in; every OK
// closes the box, the window beneath the clock enabled again.
TEST_F(ClockStatusTest, OkContinuesTheTaggedLogin) {
  const struct {
    const char* tag;
    int salesPresses, dispatchPresses;
  } cases[] = {{"Server", 1, 0}, {"Driver", 0, 1}, {"server", 0, 0}, {"", 0, 0}};
  for (const auto& c : cases) {
    frmLoginScreen& sales = screen("fraSales2");
    sales.show();
    salesAsks = dispatchAsks = 0;

    fraSignIN& clock = forms().get<fraSignIN>();
    sales.disableUnder(clock);
    clock.txtID.setText("0042");
    clock.Command1.press();
    clock.unload();
    fraClockStatus* box = forms().find<fraClockStatus>();
    ASSERT_NE(box, nullptr) << c.tag;
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->lblEmpID.caption(), "42");
    box->lblLogin.setCaption(c.tag);
    box->Command1.press();

    EXPECT_EQ(salesAsks, c.salesPresses) << c.tag;
    EXPECT_EQ(dispatchAsks, c.dispatchPresses) << c.tag;
    EXPECT_FALSE(forms().isLoaded<fraClockStatus>()) << c.tag;
    EXPECT_TRUE(sales.enabled()) << c.tag;
    forms().unloadAll();
    shop.db().execute("DELETE FROM tblclock");
  }
}

}  // namespace
}  // namespace kelvaro::testing
