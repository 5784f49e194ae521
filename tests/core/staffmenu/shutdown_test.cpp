// The shut-down dialog: countdown, the Exit run, the second copy, Cancel.
#include <filesystem>

#include "core/staffmenu/fraShutdown.h"
#include "staffmenu_fixture.h"

namespace kelvaro::testing {
namespace {

class ShutdownTest : public StaffMenuTest {
 protected:
  ShutdownTest() { app().state<CoreSettings>().strShutdownConfirmed = "No"; }
  fraShutdown& dialog() {
    fraShutdown& d = forms().get<fraShutdown>();
    d.show();
    return d;
  }
  std::vector<std::string>& menuPresses() { return standIn("fraMenu").pressed; }
};

// The count reads 10 on opening; at 0 Exit confirms the shut-down and
// presses the main menu's Exit once; the count never goes below 0.
TEST_F(ShutdownTest, CountdownPressesExitAtZero) {
  standIn("fraMenu");
  fraShutdown& d = dialog();
  EXPECT_EQ(d.lblCount.caption(), "10");
  for (int i = 0; i < 9; ++i) d.tmrClock.tick();
  EXPECT_TRUE(menuPresses().empty());
  d.tmrClock.tick();
  d.tmrClock.tick();
  d.tmrClock_Timer();
  d.cmdShutdown.press();
  EXPECT_EQ(d.lblCount.caption(), "0");
  EXPECT_EQ(menuPresses(), (std::vector<std::string>{"cmdShutdown No/No/Yes"}));
}

// The report runs count once, only with a printer; the second copy is made
// also without one.
TEST_F(ShutdownTest, ReportRunsAndSecondCopy) {
  fraShutdown& d = dialog();
  d.Check5.setValue(1);
  d.cmdShutdown.press();
  EXPECT_EQ(app().state<StaffState>().strShutdownRuns, "1");
  EXPECT_TRUE(std::filesystem::exists(t.path() / "VardaBackup2.mdb"));
  app().printers().setInstalled({});
  forms().unloadAll();
  dialog().cmdShutdown.press();
  EXPECT_EQ(app().state<StaffState>().strShutdownRuns, "1");
}

// Without a printer nothing counts; a skipped report run leaves the counter empty.
TEST_F(ShutdownTest, NoPrinterSkipsTheReports) {
  app().printers().setInstalled({});
  dialog().cmdShutdown.press();
  EXPECT_EQ(app().state<StaffState>().strShutdownRuns, "");
  EXPECT_EQ(app().state<CoreSettings>().strShutdownConfirmed, "Yes");
}

// Cancel: approval "No", every window enabled, the shut-down not confirmed.
TEST_F(ShutdownTest, Cancel) {
  frmStandIn& main = standIn("fraMenu");
  main.show();
  main.setEnabled(false);
  approval() = "Yes";
  dialog().Command1.press();
  EXPECT_FALSE(forms().isLoaded("fraShutdown"));
  EXPECT_TRUE(main.enabled());
  EXPECT_EQ(approval(), "No");
  EXPECT_EQ(app().state<CoreSettings>().strShutdownConfirmed, "No");
  EXPECT_TRUE(main.pressed.empty());
}

}  // namespace
}  // namespace kelvaro::testing
