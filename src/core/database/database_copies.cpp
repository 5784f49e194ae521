// The whole-database copies and their restores.
#include "core/database/database_copies.h"

#include <memory>

#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/shop_files.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

constexpr const char* kProceedText =
    "You Are About To Replace The Current Database With A Previous Backup, Do You Want To Proceed ?";
constexpr const char* kInUseText =
    "The database is open on another terminal. Close the program on every other terminal, then restore the "
    "database again.";

// The database file the terminal works on, as the open found it; the shared
// connection is closed again.
std::filesystem::path DatabaseInUsePath(App& app) {
  std::filesystem::path live = MainDatabase(app).path();
  ReleaseMainDatabase(app);
  return live;
}

// Says why `copy` can't be restored, under `title`, when it is no shop's
// database (empty, not a database, damaged, another program's). True then.
bool RefusedCopy(App& app, const std::filesystem::path& copy, const char* title) {
  const std::string fault = ShopDatabaseFault(copy);
  if (fault.empty()) return false;
  app.dialogs().msgBox(RefusedDatabaseCopy(copy, fault).what(), MsgButtons::OK, title);
  return true;
}

// Checks the copy, asks, then writes `source` over the database in use; says
// so when another terminal has it open. True when written.
bool AskAndRestore(App& app, const std::filesystem::path& source, const std::filesystem::path& live,
                   const char* question, const char* title) {
  if (RefusedCopy(app, source, title)) return false;
  if (app.dialogs().msgBox(question, MsgButtons::YesNo, title) != MsgAnswer::Yes) return false;
  ReleaseMainDatabase(app);
  std::string inUseBy;
  try {
    if (ReplaceDatabase(app, source, live, &inUseBy)) return true;
  } catch (const RefusedDatabaseCopy& refused) {
    // the copy changed after it was checked
    app.dialogs().msgBox(refused.what(), MsgButtons::OK, title);
    return false;
  } catch (const RuntimeError& e) {
    // The copy is checked and written in one transaction: a full disk
    // rolls it back and the database stands as it was.
    if (e.number() != err::kDiskFull) throw;
    app.dialogs().msgBox(kRestoreDiskFullMessage, MsgButtons::OK, title);
    return false;
  }
  app.dialogs().msgBox(inUseBy.empty() ? std::string(kInUseText) : std::string(kInUseText) + "\n\n" + inUseBy,
                       MsgButtons::OK, title);
  return false;
}

void RestoreCopyBeside(App& app, const char* copyName, const char* question, const char* title, const char* source) {
  app.guard(source, [&] {
    const std::filesystem::path live = DatabaseInUsePath(app);
    const std::filesystem::path copy = app.folder().resolve(copyName);
    if (!fileExists(copy)) return;
    AskAndRestore(app, copy, live, question, title);
  });
}

}  // namespace

// The copies resolve the path tolerantly first (it repairs "DefaultPath.txt"
// without stopping the copy), then copy the database the open uses.
void BackupDatabase(App& app) {
  ResolveDatabasePath(app, PathMode::Tolerant);
  RequireOwnCopyTarget(app, app.folder().resolve(kBackupFile));
  MainDatabase(app).backupTo(app.folder().resolve(kBackupFile));
  CloseMainDatabase(app);
}

bool RunDatabaseBackup(App& app, const char* source) {
  bool diskFull = false;
  const bool done = app.guard(source, [&] {
    try {
      BackupDatabase(app);
    } catch (const RuntimeError& e) {
      if (e.number() != err::kDiskFull) throw;
      diskFull = true;
    }
  });
  if (diskFull) app.dialogs().msgBox(kBackupDiskFullMessage);
  return done && !diskFull;
}

void SaveShutdownBackup(App& app) {
  ResolveDatabasePath(app, PathMode::Tolerant);
  RequireOwnCopyTarget(app, app.folder().resolve(kShutdownBackupFile));
  MainDatabase(app).backupTo(app.folder().resolve(kShutdownBackupFile));
  CloseMainDatabase(app);
}

bool CompactMainDatabase(App& app) {
  const std::filesystem::path file = MainDatabase(app).path();
  ReleaseMainDatabase(app);
  // The exclusive open fails while another connection has the file open.
  std::unique_ptr<Database> only;
  try {
    only = OpenDatabase(app, file, false, Database::Mode::Exclusive);
  } catch (const RuntimeError&) {
    return false;
  }
  // A server compacts and re-plans its tables itself.
  only->executeScript(only->onServer() ? "VACUUM ANALYZE" : "VACUUM");
  return true;
}

void OfferBackupTransfer(App& app) {
  MainDatabase(app);
  CloseMainDatabase(app);
  if (!fileExists(app.folder().resolve(kBackupFile))) return;
  if (const auto& show = app.state<TransferWindowCalls>().ShowTransfer) show(app);
}

bool AskAndReplaceDatabase(App& app, const std::filesystem::path& source, const char* question, const char* title) {
  bool written = false;
  app.guard(title, [&] {
    const std::filesystem::path live = DatabaseInUsePath(app);
    written = AskAndRestore(app, source, live, question, title);
  });
  return written;
}

void RestoreBackup(App& app) {
  RestoreCopyBeside(app, kBackupFile, kProceedText, "Restoring Backup", "RestoreBackup");
}

void RestoreShutdownBackup(App& app) {
  RestoreCopyBeside(app, kShutdownBackupFile,
                    "You Are About To Replace The Current Database With A Previous Shutdown Backup, Do You Want To "
                    "Proceed ?",
                    "Restoring Shutdown Backup", "RestoreShutdownBackup");
}

void RestoreBackupFromFile(App& app) {
  constexpr const char* kTitle = "Restoring Backup";
  std::filesystem::path live;
  if (!app.guard("RestoreBackupFromFile", [&] { live = DatabaseInUsePath(app); })) return;
  const auto picked = app.dialogs().openFile({kTitle, "VardaBackup.mdb|VardaBackup.mdb|", "", ""});
  if (!picked || picked->empty()) return;
  const std::filesystem::path source = *picked;
  std::error_code ec;
  if (std::filesystem::equivalent(source, live, ec)) return;  // the database itself: nothing to replace
  app.guard("RestoreBackupFromFile", [&] { AskAndRestore(app, source, live, kProceedText, kTitle); });
}

}  // namespace kelvaro
