// The transfer windows: a full disk keeps the old copy and the pending clean-up; the restore
// folder must be named "Backup"; a drive that cannot be read keeps the folder list where it was.
#include <gtest/gtest.h>

#include <cerrno>

#include "fixtures/shop_app.h"
#include "core/database/database_copies.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/fraTransfer2.h"
#include "maintenance/maintenance_forms.h"
#include "maintenance/maintenance_state.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

std::vector<std::string> Texts(ShopApp& t) {
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.text);
  return texts;
}

// The disk fills midway: the message, the window open, the old copy whole, no clean-up;
// the next transfer onto room enough runs the clean-up.
TEST(Transfer, FullDiskKeepsTheOldCopyAndTheCleanupPending) {
  ShopApp t;
  t.db().execute("INSERT INTO tblclock (Date, Name) VALUES ('12/16/2026', 'Fay')");
  t.closeDb();
  makeFolders(t / "usb");
  writeLines(t / "usb/vardaBackup.mdb", {"older copy"});
  MaintenanceState& state = t.app().state<MaintenanceState>();
  state.strCleanupPending = "Yes";
  state.transferWrite = [](int, const char*, std::size_t) {
    errno = ENOSPC;
    return false;
  };
  RegisterMaintenanceForms(t.app().forms());
  BackupDatabase(t.app());
  OfferBackupTransfer(t.app());
  fraTransfer& window = t.app().forms().get<fraTransfer>();
  ASSERT_TRUE(window.visible());
  window.Dir1.setPath(t / "usb");
  t.dialogs().answer(MsgAnswer::Yes);
  window.Command1_Click();
  EXPECT_EQ(Texts(t).back(), "Disk Full, Please Insert Another Disk Or Choose Another Destination");
  EXPECT_EQ(readText(t / "usb/vardaBackup.mdb"), "older copy\r\n");
  EXPECT_TRUE(t.app().forms().isLoaded("fraTransfer"));
  EXPECT_EQ(state.strCleanupPending, "Yes");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblclock"), "1");
  t.closeDb();

  state.transferWrite = nullptr;
  t.dialogs().answer(MsgAnswer::Yes);
  window.Command1_Click();
  EXPECT_EQ(Texts(t).back(), "Clean Up Complete !");
  EXPECT_EQ(state.strCleanupPending, "No");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblclock"), "0");
  EXPECT_FALSE(t.app().forms().isLoaded("fraTransfer"));
}

// Without the backup copy nothing is offered and nothing said.
TEST(Transfer, NoOfferWithoutTheBackupCopy) {
  ShopApp t;
  RegisterMaintenanceForms(t.app().forms());
  OfferBackupTransfer(t.app());
  EXPECT_FALSE(t.app().forms().isLoaded("fraTransfer"));
  EXPECT_TRUE(t.dialogs().messages().empty());
}

// Restore mode takes only a folder named exactly "Backup", and hands no path over otherwise.
TEST(Transfer, RestoreModeTakesOnlyAFolderNamedBackup) {
  for (const char* folder : {"usb", "usb/backup", "usb/Old Backup", "usb/Backup"}) {
    ShopApp t;
    makeFolders(t / folder);
    fraBackup_mnuDlocation_Click(t.app());
    fraTransfer2& window = t.app().forms().get<fraTransfer2>();
    EXPECT_EQ(window.caption(), "Restoring Backups");
    EXPECT_EQ(window.Label1.caption(), "Restore Drive Path");
    EXPECT_EQ(window.Command1.caption(), "Restore Backups");
    window.Dir1.setPath(t / folder);
    window.Command1_Click();
    const bool accepted = std::string(folder) == "usb/Backup";
    EXPECT_EQ(t.app().forms().isLoaded("fraTransfer2"), !accepted) << folder;
    EXPECT_EQ(t.dialogs().messages().size(), accepted ? 0u : 1u) << folder;
  }
}

// A drive whose medium is gone: "Floppy Drive Is Empty !", the folder list stays.
TEST(Transfer, EmptyDriveKeepsTheFolder) {
  ShopApp t;
  fraTransfer& window = t.app().forms().get<fraTransfer>();
  window.show();
  const std::filesystem::path before = window.Dir1.path();
  EXPECT_EQ(before, std::filesystem::weakly_canonical(t.path()));
  window.Drive1.setDrive("/media/kelvaro-no-such-stick");
  EXPECT_EQ(Texts(t), std::vector<std::string>{"Floppy Drive Is Empty !"});
  EXPECT_EQ(window.Dir1.path(), before);
  EXPECT_EQ(window.Drive1.drive(), "/media/kelvaro-no-such-stick");
}

}  // namespace
}  // namespace kelvaro
