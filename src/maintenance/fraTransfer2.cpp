// fraTransfer2: the folder transfer and the choice of the restore folder.
#include "maintenance/fraTransfer2.h"

#include "core/database/program_files.h"
#include "core/centre_on_screen.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/transfer_copy.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {
constexpr const char* kRestoreCaption = "Restoring Backups";
}  // namespace

fraTransfer2::fraTransfer2() : Form("fraTransfer2") {
  setCaption("Choose Backup Destination");
  move(0, 0, 5160, 5400);
  Label1.setCaption("Destination Drive");
  Label1.move(120, 180, 1575, 255);
  Drive1.move(1800, 120, 3135, 315);
  Dir1.move(120, 600, 4815, 2880);
  Shape1.move(120, 3660, 4815, 975);
  Command2.setCaption("Close");  // the word its picture shows
  Command2.move(240, 3780, 1215, 735);
  Command1.setCaption("Transfer Backup");
  Command1.move(2760, 3780, 2055, 735);

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Drive1.onChange = [this] { Drive1_Change(); };
}

void fraTransfer2::Form_Load() {
  CentreOnScreen(*this);
  app().guard("fraTransfer2_Form_Load", [&] { StartFolderLists(app(), Drive1, Dir1); });
}

void fraTransfer2::Command1_Click() {
  if (restoreMode())
    acceptRestoreFolder();
  else
    transferBackupFolder();
}

// The folder "Backup" beside the program becomes the folder "Backup" inside
// the chosen one, file by file, replacing files of the same name.
void fraTransfer2::transferBackupFolder() {
  App& a = app();
  if (a.dialogs().msgBox("Current Backup Will Overwrite Any Existing Folder With The Name 'Backup', Do You Wish To "
                         "Continue ?",
                         MsgButtons::YesNo, kOverwriteTitle) != MsgAnswer::Yes)
    return;
  const std::filesystem::path target = TransferTarget(Dir1.path(), "Backup");
  if (!RunTransferCopy(a, "fraTransfer2_Command1_Click",
                       [&] { TransferFolder(a, a.folder().resolve(kTextBackupFolder), target); }))
    return;
  a.dialogs().msgBox(kTransferComplete);
  unload();
}

// Only a folder named exactly "Backup" is taken; its path goes to the text
// backup window, whose restore reads the files from there.
void fraTransfer2::acceptRestoreFolder() {
  App& a = app();
  if (Dir1.path().filename() != "Backup") {
    a.dialogs().msgBox(
        "The 'Backup' Folder has not yet been selected ! NOTE: Double click on the 'Backup' folder to open it then "
        "proceed.");
    return;
  }
  if (Form* backup = a.forms().find("fraBackup")) backup->control("Label2").set("Caption", Dir1.path().string());
  unload();
}

void fraTransfer2::showRestoreMode() {
  restoring_ = true;
  setCaption(kRestoreCaption);
  Label1.setCaption("Restore Drive Path");
  Command1.setCaption("Restore Backups");
}

void fraTransfer2::Command2_Click() { unload(); }

void fraTransfer2::Drive1_Change() { FollowDriveChoice(app(), Drive1, Dir1); }

void fraTransfer2::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseTransferWindow(*this); }

void fraBackup_mnuDlocation_Click(App& app) {
  auto& chooser = app.forms().get<fraTransfer2>();
  chooser.show();
  if (Form* backup = app.forms().find("fraBackup")) backup->disableUnder(chooser);
  chooser.showRestoreMode();
}

}  // namespace kelvaro
