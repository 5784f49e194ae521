// fraCleanup: the warning, the five boxes and Proceed.
#include "maintenance/fraCleanup.h"

#include "core/centre_on_screen.h"
#include "core/database/database_copies.h"
#include "maintenance/maintenance_state.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {

constexpr const char* kWarning =
    "Employee Info., Sales Info. and Inventory Info. will be deleted. All reports will be deleted as well. Please "
    "check other information that you would like to clean up as well, or uncheck to prevent  accidental clean up. "
    "Database will be backed up automatically and then you will be prompted to transfer database before clean up "
    "begins. It is a good idea to transfer the current database to an external disk if size is not an issue.";

}  // namespace

fraCleanup::fraCleanup() : Form("fraCleanup") {
  setCaption("Database Clean Up");
  move(0, 0, 6780, 6240);
  Shape1.move(120, 120, 6420, 2175);
  Label2.setCaption("IMPORTANT !!");
  Label2.move(240, 180, 3000, 375);
  Label2.setFont(Font{"MS Sans Serif", 12, true});
  Label2.setForeColor(Color::fromRgb(128, 0, 0));
  Label1.setCaption(kWarning);
  Label1.setWordWrap(true);
  Label1.move(240, 600, 6180, 1575);
  Line1.setPoints(120, 2400, 6540, 2400);
  Frame1.move(240, 2520, 6300, 1695);
  struct Box {
    CheckBox* box;
    const char* caption;
    int left;
    int top;
  };
  for (const Box& b : {Box{&chkInv, "Delete ALL Inventory Items", 240, 240},
                       Box{&chkCustomers, "Customer Contacts", 240, 720},
                       Box{&chkSuppliers, "Supplier Contacts", 240, 1200},
                       Box{&chkMenus, "All Menu Items", 3360, 240}, Box{&ChkRecipes, "All Recipes", 3360, 720}}) {
    b.box->setCaption(b.caption);
    b.box->setContainer(&Frame1);
    b.box->move(b.left, b.top, 2775, 375);
  }
  Command2.setCaption("Cancel");  // the word its picture shows
  Command2.move(240, 4440, 1815, 855);
  cmdCleanup.setCaption("Proceed With Clean Up");
  cmdCleanup.move(3720, 4440, 2820, 855);

  cmdCleanup.onClick = [this] { cmdCleanup_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraCleanup::Form_Load() { CentreOnScreen(*this); }

CleanupChoice fraCleanup::choice() const {
  return {chkCustomers.isChecked(), chkMenus.isChecked(), chkSuppliers.isChecked(), chkInv.isChecked(),
          ChkRecipes.isChecked()};
}

// Nothing is deleted here: a copy of the database is written first, and the
// transfer window runs the clean-up once it has written the copy where the
// user chose. A backup that fails leaves nothing pending.
void fraCleanup::cmdCleanup_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are You Sure You Want To Clean Up The Current Database ?", MsgButtons::YesNo,
                         "Database Clean Up") != MsgAnswer::Yes)
    return;
  if (!RunDatabaseBackup(a, "cmdCleanup_Click")) return;
  a.state<MaintenanceState>().strCleanupPending = "Yes";
  a.guard("cmdCleanup_Click", [&] { OfferBackupTransfer(a); });
}

void fraCleanup::Command2_Click() { unload(); }

void fraCleanup::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
