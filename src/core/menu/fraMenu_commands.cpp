// fraMenu: the commands that reach the modules, the settings and the copies
// of the database, and the refresh of the title.
#include "core/menu/fraMenu.h"

#include "platform/app/app.h"

namespace kelvaro {

void fraMenu::cmdSales_Click() { showModule("fraSales"); }
void fraMenu::cmdInventory_Click() { showModule("fraMainInv"); }
void fraMenu::cmdEmployee_Click() { showModule("fraMenu2"); }
void fraMenu::cmdMenu_Click() { showModule("fraReportMenu"); }
void fraMenu::cmdPrefs_Click() { showModule("fraPref"); }
void fraMenu::cmdBackup_Click() {}
void fraMenu::cmdRestore_Click() {}
void fraMenu::cmdRestoreM_Click() {}
void fraMenu::cmdRestoreShutdown_Click() {}
void fraMenu::cmdTransfer_Click() {}
void fraMenu::cmdRefresh_Click() {}
void fraMenu::cmdClose_Click() {}
void fraMenu::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
void fraMenu::mnuRevision_Click() {}
void fraMenu::mnuUpdate_Click() {}

}  // namespace kelvaro
