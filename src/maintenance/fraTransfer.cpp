// fraTransfer: the two options, the lists and the transfer.
#include "maintenance/fraTransfer.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/shop_files.h"
#include "maintenance/database_cleanup.h"
#include "core/database/database_copies.h"
#include "maintenance/maintenance_state.h"
#include "maintenance/transfer_copy.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/system/volumes.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// A volume that cannot be read, or whose mount point is gone (a stick
// pulled out), is the empty drive.
constexpr int kDeviceUnavailable = 68;
constexpr int kPathNotFound = 76;

// What each option copies, and the name of the copy in the chosen folder.
struct TransferChoice {
  const char* copyName;
  const char* question;
};
constexpr TransferChoice kBackupChoice{
    "vardaBackup.mdb",
    "Current Backup Will Overwrite Any Existing File With The Name 'VardaBackup.mdb', Do You Wish To Continue ?"};
constexpr TransferChoice kDatabaseChoice{
    "varda.mdb", "Current Backup Will Overwrite Any Existing File With The Name 'Varda.mdb', Do You Wish To Continue ?"};

// The database in use is copied from a snapshot the online backup takes
// beside the program, never from the live file, and never onto it: other
// terminals may have it open.
void TransferDatabaseInUse(App& app, const std::filesystem::path& target) {
  const std::filesystem::path snapshot = app.folder().resolve(kTransferSnapshotFile);
  Database& live = MainDatabase(app);
  RequireWriteTarget(app, target);
  live.backupTo(snapshot);
  CloseMainDatabase(app);
  try {
    TransferFile(app, snapshot, target);
  } catch (...) {
    deleteFile(snapshot);
    throw;
  }
  deleteFile(snapshot);
}

}  // namespace

void StartFolderLists(App& app, DriveListBox& drive, DirListBox& dir) {
  const std::filesystem::path folder = app.folder().root();
  dir.setStartFolder(folder);
  std::vector<std::filesystem::path> volumes;
  for (int i = 0; i < drive.listCount(); ++i) volumes.emplace_back(drive.list(i));
  // The lists follow each other only on the user's later choices.
  auto follow = std::move(drive.onChange);
  drive.setDrive(volumeOf(folder, volumes).string());
  drive.onChange = std::move(follow);
}

void FollowDriveChoice(App& app, const DriveListBox& drive, DirListBox& dir) {
  try {
    dir.setPath(drive.drive());
  } catch (const RuntimeError& e) {
    if (e.number() == kDeviceUnavailable || e.number() == kPathNotFound) app.dialogs().msgBox("Floppy Drive Is Empty !");
  }
}

fraTransfer::fraTransfer() : Form("fraTransfer") {
  setCaption("Choose Backup Destination");
  move(0, 0, 5160, 6300);
  Shape2.move(120, 120, 4815, 855);
  Option1.setCaption("Transfer Backup");
  Option1.move(360, 240, 2175, 255);
  Option1.setValue(true);
  Option2.setCaption("Transfer Database");
  Option2.move(360, 600, 2175, 255);
  Label1.setCaption("Destination Drive");
  Label1.move(120, 1140, 1575, 255);
  Drive1.move(1800, 1080, 3135, 315);
  Dir1.move(120, 1560, 4815, 2880);
  Shape1.move(120, 4560, 4815, 975);
  Command2.setCaption("Close");  // the word its picture shows
  Command2.move(240, 4680, 1215, 735);
  Command1.setCaption("Transfer Backup");
  Command1.setFont(Font{"MS Sans Serif", 8.25, true});
  Command1.move(2760, 4680, 2055, 735);

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Drive1.onChange = [this] { Drive1_Change(); };
}

void fraTransfer::Form_Load() {
  CentreOnScreen(*this);
  app().guard("fraTransfer_Form_Load", [&] { StartFolderLists(app(), Drive1, Dir1); });
}

// Asks before it writes; a failed copy keeps the window open with the
// user's choices and leaves a pending clean-up pending. A completed copy
// runs the pending clean-up in place of the completion message.
void fraTransfer::Command1_Click() {
  App& a = app();
  const TransferChoice& choice = Option1.value() ? kBackupChoice : kDatabaseChoice;
  if (a.dialogs().msgBox(choice.question, MsgButtons::YesNo, kOverwriteTitle) != MsgAnswer::Yes) return;
  const std::filesystem::path target = TransferTarget(Dir1.path(), choice.copyName);
  const bool copied = RunTransferCopy(a, "fraTransfer_Command1_Click", [&] {
    if (Option1.value())
      TransferFile(a, a.folder().resolve(kBackupFile), target);
    else
      TransferDatabaseInUse(a, target);
  });
  if (!copied) return;
  std::string& pending = a.state<MaintenanceState>().strCleanupPending;
  if (pending == "Yes") {
    if (!a.guard("fraTransfer_Command1_Click", [&] { CleanUpDatabase(a); })) return;
    pending = "No";
  } else {
    a.dialogs().msgBox(kTransferComplete);
  }
  unload();
}

void fraTransfer::Command2_Click() { unload(); }

void fraTransfer::Drive1_Change() { FollowDriveChoice(app(), Drive1, Dir1); }

void fraTransfer::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseTransferWindow(*this); }

}  // namespace kelvaro
