// fraMenu: the guarded commands that reach the modules, the settings and the
// copies of the database; the refresh of the title.
#include "shell/menu/fraMenu.h"

#include "core/database/open_database.h"
#include "core/menu/menu_guard.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/database/database_copies.h"
#include "platform/app/app.h"

namespace kelvaro {

void fraMenu::cmdSales_Click() {
  if (!GuardAllows(*this, guards::kSales)) return;
  showModule(app().state<ScreenLayout>().frmCurrentSales);
  SpendApproval(app());
}

void fraMenu::cmdInventory_Click() {
  if (!GuardAllows(*this, guards::kInventory)) return;
  showModule(app().state<ScreenLayout>().frmCurrentInventory);
  SpendApproval(app());
}

void fraMenu::cmdEmployee_Click() {
  if (!GuardAllows(*this, guards::kEmployees)) return;
  showModule("fraMenu2");
  SpendApproval(app());
}

void fraMenu::cmdMenu_Click() {
  if (!GuardAllows(*this, guards::kBackOffice)) return;
  showModule("fraReportMenu");
  SpendApproval(app());
}

void fraMenu::cmdPrefs_Click() {
  if (!GuardAllows(*this, guards::kPrefs)) return;
  showModule("fraPref");
  SpendApproval(app());
}

void fraMenu::cmdBackup_Click() {
  if (!GuardAllows(*this, guards::kBackup)) return;
  if (RunDatabaseBackup(app(), "cmdBackup_Click"))
    app().dialogs().msgBox("Backup Complete");
  SpendApproval(app());
}

void fraMenu::cmdRestore_Click() {
  if (!GuardAllows(*this, guards::kRestore)) return;
  RestoreBackup(app());
  SpendApproval(app());
}

void fraMenu::cmdRestoreM_Click() {
  if (!GuardAllows(*this, guards::kRestoreM)) return;
  RestoreBackupFromFile(app());
  SpendApproval(app());
}

void fraMenu::cmdRestoreShutdown_Click() {
  if (!GuardAllows(*this, guards::kRestoreShutdown)) return;
  RestoreShutdownBackup(app());
  SpendApproval(app());
}

// The backup is made before the password test, so also when the prompt is
// cancelled; the transfer is offered only once the password was given.
void fraMenu::cmdTransfer_Click() {
  if (!RoleAllows(app(), guards::kTransfer.role)) return;
  if (!RunDatabaseBackup(app(), "cmdTransfer_Click")) {
    SpendApproval(app());  // a failed backup leaves no approval behind
    return;
  }
  if (!PasswordAllows(*this, guards::kTransfer.level, guards::kTransfer.actionKey)) return;
  app().guard("cmdTransfer_Click", [&] { OfferBackupTransfer(app()); });
  SpendApproval(app());
}

void fraMenu::cmdRefresh_Click() {
  app().guard("cmdRefresh_Click", [&] { ReloadSettings(app()); });
  const std::string& name = app().state<CoreSettings>().strBusinessName;
  Label1.setCaption(name.empty() ? "rostiva" : name);
}

}  // namespace kelvaro
