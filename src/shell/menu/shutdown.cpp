// The shut-down procedure and the main menu's close, Exit and Download Update.
#include "shell/menu/shutdown.h"

#include "core/database/open_database.h"
#include "core/menu/access_state.h"
#include "shell/menu/fraMenu.h"
#include "core/menu/menu_guard.h"
#include "reports/summary/monthly_report.h"
#include "core/menu/web_shortcuts.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "core/staffmenu/password_prompt.h"
#include "core/startup/screen_layout.h"
#include "core/database/database_copies.h"
#include "platform/app/app.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {
namespace {

// Shows a window by name modeless and disables the main menu; a window not
// built yet opens nothing (null), and the main menu stays open all the same.
Form* showOver(fraMenu& menu, std::string_view formName) {
  Form* window = menu.app().forms().get(formName);
  if (!window) return nullptr;
  window->show();
  menu.disableUnder(*window);
  return window;
}

struct StaffOnDuty {
  bool onSales = false;   // tblservers has a row
  bool clockedIn = false;  // a clock record without its out time
};

StaffOnDuty readStaffOnDuty(App& app) {
  Database& db = MainDatabase(app);
  return {!db.scalar("SELECT 1 FROM tblservers LIMIT 1").isNull(), AnyOpenShift(db)};
}

// The month's inventory numbers: the save-report command of the inventory
// window in use, which loads unseen when it is not open.
void saveInventoryNumbers(App& app) {
  if (Form* inventory = app.forms().get(app.state<ScreenLayout>().frmCurrentInventory))
    inventory->control<CommandButton>("cmdSaveReport").press();
}

// Each step of the final stage is an operation of its own: a failed one shows
// the error and the next still runs, so a failed report never stops the backup.
void finalStage(fraMenu& menu) {
  App& app = menu.app();
  app.guard("SaveReport", [&] { saveInventoryNumbers(app); });
  app.guard("SaveMonthlyReport", [&] { SaveMonthlyReport(app); });
  RunDatabaseBackup(app, "BackupDatabase");
  app.guard("CompactMainDatabase", [&] { CompactMainDatabase(app); });
  const std::vector<Form*> open = app.forms().loadedForms();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (*it != &menu) (*it)->unload();
  if (app.state<AccessState>().strUpdateOnExit == "Yes") OpenWebShortcut(app, ReadWebAddresses(app).update);
}

// A manager's window over the main menu, behind the upper-level password.
void openManagerWindow(fraMenu& menu, std::string_view formName, const char* actionKey) {
  if (!PasswordAllows(menu, PasswordLevel::Upper, actionKey)) return;
  showOver(menu, formName);
  SpendApproval(menu.app());
}

void openOverMenu(App& app, std::string_view formName) {
  if (auto* menu = app.forms().find<fraMenu>()) {
    showOver(*menu, formName);
    SpendApproval(app);
  }
}

}  // namespace

void OpenShutdownCloseOut(App& app) { openOverMenu(app, "fraCollect"); }
void OpenShutdownLabour(App& app) { openOverMenu(app, "fraLabor"); }

bool RunShutdownProcedure(fraMenu& menu) {
  App& app = menu.app();
  const CoreSettings& settings = app.state<CoreSettings>();
  AccessState& access = app.state<AccessState>();
  if (settings.strStartupPassword == "Yes" && PasswordIsSet(settings.strLowerPassword) &&
      !ApprovalCovers(app, PasswordLevel::Lower)) {
    if (auto* prompt = dynamic_cast<PasswordPrompt*>(showOver(menu, "fraCheck2"))) prompt->askFor("ExitApp");
    return true;
  }
  StaffOnDuty staff;
  // A refused shut-down spends the exit password's approval.
  if (!app.guard("RunShutdownProcedure", [&] { staff = readStaffOnDuty(app); })) {
    SpendApproval(app);
    return true;
  }
  const std::string& state = settings.strShutdownConfirmed;
  if (staff.onSales && state == "No") {
    app.dialogs().msgBox("Some Employees Still Not Logged Out of Sales Window, Program Can Not Shut Down.",
                         MsgButtons::OK, "Employees Not Logged Out");
    access.strUpdateOnExit = "No";
    SpendApproval(app);
    openManagerWindow(menu, "fraCollect", kShutdownCloseOutKey);
    return true;
  }
  if (staff.clockedIn && state == "No" &&
      app.dialogs().msgBox("Some Employees Still Not Clocked Out Today, Continue Program Shut Down ?",
                           MsgButtons::YesNo, "Employees Not Clocked Out") != MsgAnswer::Yes) {
    access.strUpdateOnExit = "No";
    SpendApproval(app);
    openManagerWindow(menu, "fraLabor", kShutdownLabourKey);
    return true;
  }
  if (state == "Yes") {
    finalStage(menu);
    return false;
  }
  if (state == "No") showOver(menu, "fraShutdown");
  return true;
}

void fraMenu::cmdClose_Click() { RunShutdownProcedure(*this); }

void fraMenu::Form_QueryUnload(int& cancel, int /*unloadMode*/) { cancel = RunShutdownProcedure(*this) ? 1 : 0; }

void fraMenu::cmdShutdown_Click() { unload(); }

// An installation without the address is told where it goes.
void fraMenu::mnuRevision_Click() {
  const std::string address = ReadWebAddresses(app()).revisions;
  if (address.empty()) {
    app().dialogs().msgBox(std::string("No Revision History Address Is Set: It Is The Third Line Of ") +
                               kWebAddressesFile + " Beside The Program.",
                           MsgButtons::OK, "Software Revisions");
    return;
  }
  OpenWebShortcut(app(), address);
}

void fraMenu::mnuUpdate_Click() {
  AccessState& access = app().state<AccessState>();
  if (app().dialogs().msgBox("Please Shutdown Program Completely Before Installing Update, Continue With Update ?",
                             MsgButtons::YesNo, "Downloading Update...") == MsgAnswer::Yes) {
    access.strUpdateOnExit = "Yes";
    unload();
  } else {
    access.strUpdateOnExit = "No";
  }
}

}  // namespace kelvaro
