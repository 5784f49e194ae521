// Who may read the files the program writes, under the common umask 022: every
// file that holds the shop's records (the database's copies, the transfer's
// included, the text backups, the emergency and shut-down copies) is the
// owner's and group's only, "LostPath.txt" the owner's only; an export a user
// asks for keeps the user's umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/database/database_copies.h"
#include "core/database/settings_files.h"
#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "maintenance/emergency_copy.h"
#include "maintenance/fraBackup.h"
#include "maintenance/transfer_copy.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

class Umask {
 public:
  explicit Umask(mode_t mask) : before_(::umask(mask)) {}
  ~Umask() { ::umask(before_); }

 private:
  mode_t before_;
};

TEST(FileModes, TheShopsRecordsAreTheOwnersAndGroupsOnly) {
  const Umask mask(022);
  testing::ShopApp t;
  App& app = t.app();
  t.closeDb();
  BackupDatabase(app);
  SaveShutdownBackup(app);
  SaveEmergencyBackup(app);
  auto& window = app.forms().get<fraBackup>();
  window.show();
  window.Command2.press();  // every text backup
  makeFolders(t / "usb");
  TransferFile(app, t / "VardaBackup.mdb", t / "usb" / "vardaBackup.mdb");
  TransferFolder(app, t / "Backup", t / "usb" / "Backup");
  WriteSettingFile(app, kLostPathFile, "/media/old/varda.mdb");
  WriteFileWhole(t / "recipes.mmf", "an export");
  writeLines(t / "terminal.txt", {"Main"});

  const std::pair<std::string, unsigned> files[] = {
      {"VardaBackup.mdb", 0660},    {"VardaBackup2.mdb", 0660},      {std::string(kEmergencyCopyFile), 0660},
      {"Backup/units.csv", 0660},   {"Backup/recipes.qzw", 0660},    {"Backup/plates.plt", 0660},
      {"usb/vardaBackup.mdb", 0660}, {"usb/Backup/units.csv", 0660}, {"usb/Backup/recipes.qzw", 0660},
      {"LostPath.txt", 0600},       {"recipes.mmf", 0644},           {"terminal.txt", 0644},
  };
  for (const auto& [name, mode] : files) EXPECT_EQ(ModeOf(t / name), mode) << name;
  // A file already there takes the mode of the copy that replaces it.
  writeLines(t / "usb" / "vardaBackup.mdb", {"older copy"});
  ::chmod((t / "usb" / "vardaBackup.mdb").c_str(), 0644);
  TransferFile(app, t / "VardaBackup.mdb", t / "usb" / "vardaBackup.mdb");
  EXPECT_EQ(ModeOf(t / "usb" / "vardaBackup.mdb"), 0660u);
}

}  // namespace
}  // namespace kelvaro
