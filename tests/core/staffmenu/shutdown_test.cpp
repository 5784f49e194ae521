// The shut-down dialog: countdown, the Exit run, the second copy, Cancel.
#include <filesystem>

#include "reports/filter/fraFilter.h"
#include "reports/viewer/fraDisplay.h"
#include "shell/staffmenu/fraShutdown.h"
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

// The count reads 10 on opening, with Exit focused; at 0 Exit confirms the
// shut-down and presses the main menu's Exit once; the count never goes below 0.
TEST_F(ShutdownTest, CountdownPressesExitAtZero) {
  standIn("fraMenu");
  fraShutdown& d = dialog();
  EXPECT_EQ(d.lblCount.caption(), "10");
  EXPECT_EQ(d.activeControl(), &d.cmdShutdown);  // Enter presses Exit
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

// Stand-in of a report window: records its presses with what the run set on it.
class frmReportWindow : public Form {
 public:
  frmReportWindow(std::string name, std::vector<std::string>& trace) : Form(std::move(name)), trace_(trace) {
    for (CommandButton* b : {&cmdPrint, &Command2, &cmdSaveReport})
      b->onClick = [this, b] { trace_.push_back(this->name() + "." + b->name() + " " + state()); };
  }
  CommandButton cmdPrint{this, "cmdPrint"}, Command2{this, "Command2"}, cmdSaveReport{this, "cmdSaveReport"};
  OptionButton Option1{this, "Option1"};
  Label lblDate{this, "lblDate"};

 private:
  std::string state() const {
    if (name() == "fraLabor") return app()->state<AccessState>().strPasswordApproved;
    return caption() + (Option1.value() ? " " + lblDate.caption() : "");
  }
  std::vector<std::string>& trace_;
};

// The report viewer, its Print recording the view it shows.
class frmViewerStandIn : public fraDisplay {
 public:
  explicit frmViewerStandIn(std::vector<std::string>& trace) {
    cmdPrint.onClick = [this, &trace] {
      trace.push_back("fraDisplay.cmdPrint " + std::string(view() ? view()->caption : "(no view)"));
    };
  }
};

// The period filter, its Filter recording the report it serves (its caption)
// and the day By Date holds.
class frmFilterStandIn : public fraFilter {
 public:
  explicit frmFilterStandIn(std::vector<std::string>& trace) {
    Command2.onClick = [this, &trace] {
      trace.push_back("fraFilter.Command2 " + caption() + (Option1.value() ? " " + lblDate.caption() : ""));
    };
  }
};

// The ticked reports run in the order purchases, sales, labour, summary; the
// listings are narrowed to today's date; the month's totals are saved.
TEST_F(ShutdownTest, ReportsRunInTheirOrder) {
  std::vector<std::string> trace;
  for (const char* name : {"fraLabor", "fraReport", "fraMainInv2"})
    forms().add(name, [name, &trace] { return std::make_unique<frmReportWindow>(name, trace); });
  forms().add("fraFilter", [&trace] { return std::make_unique<frmFilterStandIn>(trace); });
  forms().add("fraDisplay", [&trace] { return std::make_unique<frmViewerStandIn>(trace); });
  app().state<ScreenLayout>().frmCurrentInventory = "fraMainInv2";
  fraShutdown& d = dialog();
  for (CheckBox* box : {&d.Check1, &d.Check2, &d.Check3, &d.Check4}) box->setValue(1);
  d.cmdShutdown.press();
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "fraMainInv2.cmdSaveReport ", "fraFilter.Command2 View : All Purchases 12/17/2026",
                       "fraDisplay.cmdPrint View : All Purchases", "fraFilter.Command2 View : All Sales 12/17/2026",
                       "fraDisplay.cmdPrint View : All Sales", "fraLabor.cmdPrint Yes", "fraReport.Command2 "}));
  EXPECT_EQ(MainDatabase(app()).scalar("SELECT count(*) FROM tblmonthly").toInt64(), 1);
}

// Cancel: approval "No", the main menu enabled again, the shut-down not confirmed.
TEST_F(ShutdownTest, Cancel) {
  frmStandIn& main = standIn("fraMenu");
  main.show();
  fraShutdown& d = dialog();
  main.disableUnder(d);
  approval() = "Yes";
  d.Command1.press();
  EXPECT_FALSE(forms().isLoaded("fraShutdown"));
  EXPECT_TRUE(main.enabled());
  EXPECT_EQ(approval(), "No");
  EXPECT_EQ(app().state<CoreSettings>().strShutdownConfirmed, "No");
  EXPECT_TRUE(main.pressed.empty());
}

}  // namespace
}  // namespace kelvaro::testing
