// The emergency copy and its restore. Both go through SQLite's backup, never
// a copy of the file, so a database in use is never overwritten under another
// connection; the restore also waits for no other terminal to have it open.
#include "maintenance/emergency_copy.h"

#include <memory>

#include "core/database/database_files.h"
#include "core/database/database_copies.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/shop_files.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

constexpr const char* kTitle = "Restoring Emergency Backup";

void DeleteDatabaseFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path part = file.string() + suffix;
    if (fileExists(part)) deleteFile(part);
  }
}

}  // namespace

bool OfferEmergencyRestore(App& app) {
  OpenMainDatabase(app);
  if (!app.dbMain) return false;
  const std::filesystem::path copy = app.folder().resolve(kEmergencyCopyFile);
  if (!fileExists(copy)) return false;
  // The restore replaces the file: this process lets go of it first.
  ReleaseMainDatabase(app);
  const MsgAnswer answer = app.dialogs().msgBox(
      "An Emergency Backup Has Been Detected, Do You Want Restore The Database ?", MsgButtons::YesNo, kTitle);
  if (answer != MsgAnswer::Yes) return false;

  bool restored = false;
  app.guard("OfferEmergencyRestore", [&] {
    const std::filesystem::path live = DefaultDatabasePath(app);
    bool replaced = false;
    try {
      replaced = ReplaceDatabase(app, copy, live);
    } catch (const RefusedDatabaseCopy& refused) {
      // An empty or foreign copy leaves the shop and the copy as they are.
      app.dialogs().msgBox(refused.what(), MsgButtons::OK, kTitle);
      return;
    }
    if (!replaced) {
      app.dialogs().msgBox(
          "The database is open on another terminal. Close the program on every terminal, then start it again "
          "to restore the emergency backup.",
          MsgButtons::OK, kTitle);
      return;
    }
    DeleteDatabaseFiles(copy);
    restored = true;
  });
  return restored;
}

void SaveEmergencyBackup(App& app) {
  // A shop on a server is copied from its server, as its backups are.
  std::filesystem::path live = DefaultDatabasePath(app);
  const std::filesystem::path pathFile = app.folder().resolve(kDefaultPathFile);
  try {
    if (fileExists(pathFile))
      if (const std::string named = Trim(readFirstLine(pathFile)); Database::isServerAddress(named)) live = named;
  } catch (const std::exception&) {
    // an unreadable path file: the program folder's own database
  }
  if (!Database::isServerAddress(live.native()) && !fileExists(live)) return;
  // The backup replaces an older copy whole, never leaving half of one.
  try {
    RequireOwnCopyTarget(app, app.folder().resolve(kEmergencyCopyFile));
    OpenDatabase(app, live)->backupTo(app.folder().resolve(kEmergencyCopyFile));
  } catch (const std::exception&) {
    // The start failed already; a copy that cannot be made is left out.
  }
}

}  // namespace kelvaro
