// fraShutdown: the countdown, the Exit run with its reports and second copy
// of the database, and Cancel.
#include "shell/staffmenu/fraShutdown.h"

#include <string>
#include <string_view>

#include "core/centre_on_screen.h"
#include "core/startup/screen_layout.h"
#include "core/menu/access_state.h"
#include "core/menu/menu_guard.h"
#include "reports/summary/monthly_report.h"
#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/staffmenu/staff_state.h"
#include "core/database/database_copies.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "reports/viewer/view_keys.h"

namespace kelvaro {

namespace {

constexpr Color kBlue = Color::fromRgb(0, 0, 255);

// A window driven by the run, loaded without being shown; null while that
// window is not part of the program.
Form* loadHidden(App& app, const std::string& name) {
  return app.forms().has(name) ? app.forms().get(name) : nullptr;
}

void press(App& app, const std::string& window, std::string_view button) {
  if (Form* form = app.forms().find(window)) form->control<CommandButton>(button).press();
}

void closeWindow(App& app, const std::string& window) {
  if (Form* form = app.forms().find(window)) form->unload();
}

// The report viewer narrowed to today's date through the period filter,
// printed and closed. (The purchase view's first filling with every purchase,
// ShowPurchasesAll, joins here with the report routines; the filter's listing
// replaces it.)
void printTodaysListing(App& app, ReportView view) {
  if (!PrepareFilteredView(app, view, false)) return;
  press(app, "fraDisplay", "cmdPrint");
  closeWindow(app, "fraDisplay");
}

}  // namespace

fraShutdown::fraShutdown() : Form("fraShutdown") {
  setCaption("Shut Down Procedures");
  move(0, 0, 5100, 6150);
  Label2.setCaption("Automatic Shut Down");
  Label2.move(360, 240, 2895, 375);
  Label2.setFont(Font{"MS Sans Serif", 12, true});
  showSecondsLeft(11);
  lblCount.move(3360, 180, 1215, 495);
  lblCount.setBackColor(colors::kWhite);
  lblCount.setAlignment(2);
  lblCount.setFont(Font{"MS Sans Serif", 18, true});
  Frame1.move(240, 840, 4455, 3495);
  Label1.setCaption("Print Reports");
  Label1.setContainer(&Frame1);
  Label1.move(240, 240, 3975, 315);
  Label1.setFontBold(true);
  Line1.setContainer(&Frame1);
  Line1.setPoints(240, 600, 4215, 600);
  struct Box {
    CheckBox* box;
    const char* caption;
  };
  int top = 720;
  for (const Box& b : {Box{&Check2, "Labor Report"}, Box{&Check1, "Sales Report"},
                       Box{&Check3, "Inventory Purchase Report"}, Box{&Check4, "Sales And Expense Summary Report"}}) {
    b.box->setCaption(b.caption);
    b.box->setContainer(&Frame1);
    b.box->move(240, top, 3975, 375);
    top += 480;
  }
  Line2.setContainer(&Frame1);
  Line2.setPoints(240, 2700, 4215, 2700);
  Check5.setCaption("Backup Database");
  Check5.setContainer(&Frame1);
  Check5.move(240, 2880, 3975, 375);
  Check5.setFontBold(true);
  Check5.setForeColor(kBlue);
  Command1.setCaption("Cancel");  // the words the button pictures show
  Command1.move(480, 4560, 1815, 975);
  cmdShutdown.setCaption("Exit");
  cmdShutdown.move(2640, 4560, 1815, 975);
  cmdShutdown.setTabIndex(0);  // holds the focus when the dialog opens: Enter presses Exit

  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  cmdShutdown.onClick = [this] { cmdShutdown_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void fraShutdown::Form_Load() {
  CentreOnScreen(*this);
  tmrClock.start(1000);
  tmrClock_Timer();
}

void fraShutdown::showSecondsLeft(std::int64_t seconds) {
  secondsLeft_ = seconds;
  lblCount.setCaption(std::to_string(seconds));
}

// One second of the countdown; at 0 the timer stops and Exit is pressed.
void fraShutdown::tmrClock_Timer() {
  if (secondsLeft_ <= 0) return;
  showSecondsLeft(secondsLeft_ - 1);
  if (secondsLeft_ > 0) return;
  tmrClock.setEnabled(false);
  cmdShutdown.press();
}

void fraShutdown::cmdShutdown_Click() {
  if (exitRun_) return;
  exitRun_ = true;
  App& a = *app();
  CoreSettings& settings = a.state<CoreSettings>();
  tmrClock.setEnabled(false);
  ChooseReceiptPrinter(a);
  StaffState& staff = a.state<StaffState>();
  if (settings.strSkipShutdownReports != "Yes" && a.printers().count() > 0 && Val(staff.strShutdownRuns) < 1) {
    a.guard("cmdShutdown_Click", [&] { printReports(); });
    staff.strShutdownRuns = NumberToText(Val(staff.strShutdownRuns) + 1);
  }
  settings.strShutdownConfirmed = "Yes";
  if (Check5.isChecked()) a.guard("SaveShutdownBackup", [&] { SaveShutdownBackup(a); });
  if (Form* menu = a.forms().find("fraMenu")) menu->control<CommandButton>("cmdShutdown").press();
}

// The ticked reports, in the order purchases, sales, labour, summary.
void fraShutdown::printReports() {
  App& a = *app();
  if (Check3.isChecked()) {
    if (Form* inventory = loadHidden(a, a.state<ScreenLayout>().frmCurrentInventory))
      inventory->control<CommandButton>("cmdSaveReport").press();
    SaveMonthlyReport(a);
    printTodaysListing(a, ReportView::AllPurchases);
  }
  if (Check1.isChecked()) printTodaysListing(a, ReportView::AllSales);
  if (Check2.isChecked()) {
    GrantApproval(a, PasswordLevel::Upper);
    if (loadHidden(a, "fraLabor")) {
      press(a, "fraLabor", "cmdPrint");
      closeWindow(a, "fraLabor");
    }
    SpendApproval(a);
  }
  // The summary window stays loaded until the main menu closes every window.
  if (Check4.isChecked() && loadHidden(a, "fraReport")) press(a, "fraReport", "Command2");
}

void fraShutdown::Command1_Click() {
  SpendApproval(*app());
  unload();
}

// However the dialog closes, what its opening disabled is enabled again; closed by
// its close box, the shut-down is off and its approval withdrawn.
void fraShutdown::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == kUnloadFormControlMenu && !exitRun_) SpendApproval(*app());
  enableBeneath();
}

}  // namespace kelvaro
