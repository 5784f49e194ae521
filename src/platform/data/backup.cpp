// Whole-database copies of a live database: the online backup API, VACUUM
// INTO for a compacted copy, and the integrity check.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/data/file_access.h"
#include "platform/data/statement.h"
#include "platform/system/files.h"

namespace kelvaro {

namespace {

constexpr int kRetryPause = 50;

void removeFilesBeside(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const std::filesystem::path& beside : Database::filesBeside(file)) std::filesystem::remove(beside, ignored);
}

// Copies every page of `source` into `dest` in one step, inside one read
// transaction of the source: in WAL mode other terminals keep writing
// meanwhile, and the copy is one consistent state. A locked target is
// retried up to the busy timeout. Returns the engine's result code.
int copyAllPages(sqlite3* dest, sqlite3* source) {
  sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
  if (!backup) return sqlite3_errcode(dest);
  int rc = SQLITE_OK;
  int waited = 0;
  do {
    rc = sqlite3_backup_step(backup, -1);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      sqlite3_sleep(kRetryPause);
      waited += kRetryPause;
    }
  } while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < Database::kBusyTimeoutMs);
  const int finish = sqlite3_backup_finish(backup);
  return rc == SQLITE_DONE ? finish : rc;
}

[[noreturn]] void raiseCopyFailure(int rc, int systemError, const std::filesystem::path& written,
                                   const std::string& what, const std::string& problem) {
  if (detail::diskFull(rc, systemError, written))
    throw RuntimeError(err::kDiskFull, what + " failed: disk full (" + problem + ")", "DAO.Database");
  const bool locked = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
  throw RuntimeError(locked ? err::kLocked : err::kReservedError, what + " failed (" + problem + ")", "DAO.Database");
}

constexpr const char* kPartialMarker = ".partial-";

// The file with every file a connection to it makes beside it (its journal
// or log, and the terminals' turn and hold files of a shared open).
void removeDatabaseFiles(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  removeFilesBeside(file);
}

// Writes the file's data (or, for a folder, its entries) to the disk.
bool syncPath(const std::filesystem::path& path, bool folder) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

// A server's database has no pages to copy: the compacted copy is the
// server's own maintenance.
namespace {
[[noreturn]] void notOnServer(const char* what) {
  throw RuntimeError(err::kInvalidOperation, std::string(what) + " is not available for a database on a server.",
                     "DAO.Database");
}

// Copies a server's database into the new file `partial` table by table,
// checked, as a self-contained file. Returns the engine's result code. The
// copy only reads: one whose connection was lost (its snapshot with it) is
// made again once, whole, on a new connection.
int copyServerInto(Database& server, const std::filesystem::path& partial, std::string& problem) {
  for (int attempt = 0;; ++attempt) {
    try {
      if (attempt > 0) {
        removeDatabaseFiles(partial);
        detail::createPrivateFile(partial);
      }
      std::unique_ptr<Database> copy = Database::open(partial, true);
      copyDatabase(server, *copy);
      copy->executeScript("PRAGMA journal_mode=DELETE");
      return SQLITE_OK;
    } catch (const RuntimeError& e) {
      if (attempt == 0 && e.number() == err::kConnectionFailed && !server.inTransaction()) continue;
      problem = e.description();
      return e.number() == err::kDiskFull ? SQLITE_FULL : SQLITE_ERROR;
    }
  }
}
}  // namespace

void Database::backupTo(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  removeLeftoversOfEndedProcesses(folder, target.filename().string() + kPartialMarker);
  // A folder, a device or a link standing at the name is never replaced; the
  // copy goes into a file of its own, made new under a name nobody can plant.
  requireReplaceableFile(target);
  const std::filesystem::path partial = createTemporaryFor(target, kPartialMarker, FileAccess::OwnerAndGroup);
  int rc = SQLITE_OK;
  int systemError = 0;
  std::string problem;
  if (server_) {
    rc = copyServerInto(*this, partial, problem);
  } else {
    sqlite3* dest = nullptr;
    rc = sqlite3_open_v2(partial.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(dest, kBusyTimeoutMs);
      rc = copyAllPages(dest, db_);
    }
    // The copied header names the source's write-ahead log: the copy is turned
    // back to a rollback journal, so it is complete without a log beside it.
    if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    problem = rc == SQLITE_OK ? "" : dest ? sqlite3_errmsg(dest) : "out of memory";
    if (rc != SQLITE_OK && dest) systemError = sqlite3_system_errno(dest);
    if (sqlite3_close(dest) != SQLITE_OK && rc == SQLITE_OK) {
      rc = SQLITE_IOERR;
      problem = "the copy could not be closed";
    }
  }
  if (rc == SQLITE_OK && !syncPath(partial, false)) {
    rc = SQLITE_IOERR;
    problem = "the copy could not be written to the disk";
  }
  if (rc == SQLITE_OK && !unreplaceableKind(target).empty()) {
    rc = SQLITE_CANTOPEN;
    problem = target.string() + " is " + unreplaceableKind(target) + ", not a file the program may replace";
  }
  if (rc == SQLITE_OK) {
    // The copy is closed: what its connection made beside it goes, and a
    // journal or log left beside an older copy, which would be read into the
    // new one.
    removeFilesBeside(partial);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      std::error_code ignored;
      std::filesystem::remove(target.string() + suffix, ignored);
    }
    std::error_code ec;
    std::filesystem::rename(partial, target, ec);
    if (ec) {
      rc = SQLITE_IOERR;
      problem = ec.message();
    } else {
      syncPath(folder, true);
    }
  }
  if (rc != SQLITE_OK) {
    // Raised once the half copy is gone; told a full disk while it stands.
    try {
      raiseCopyFailure(rc, systemError, partial, "Backup to " + target.string(), problem);
    } catch (...) {
      removeDatabaseFiles(partial);
      throw;
    }
  }
}

// Between engines the copy goes table by table, in one transaction of this
// database, replacing what it held.
void Database::restoreFrom(Database& source) {
  if (server_ || source.server_) return copyDatabase(source, *this, CopyInto::Replace);
  int rc = copyAllPages(db_, source.db_);
  // The copy commits outside a statement: no WAL hook syncs its log.
  if (rc == SQLITE_OK) rc = syncLog();
  statementCache().lookAgain();
  if (rc != SQLITE_OK)
    raiseCopyFailure(rc, sqlite3_system_errno(db_), path(), "Restore from " + source.path().string(),
                     sqlite3_errmsg(db_));
}

void Database::vacuumInto(const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec))
    throw RuntimeError(err::kDatabaseExists, "Database already exists: " + target.string(), "DAO.DBEngine");
  if (server_) notOnServer("A compacted copy");
  execute("VACUUM INTO ?", {target.string()});
  detail::restrictFileAccess(target);
}

bool Database::integrityCheck() {
  if (server_) return true;  // the server checks its own pages
  try {
    detail::Statement st(*this, "PRAGMA integrity_check");
    return st.step() && st.column(0) == Variant("ok") && !st.step();
  } catch (const RuntimeError& e) {
    if (e.number() == err::kUnrecognizedFormat) return false;  // too damaged to check
    throw;
  }
}

}  // namespace kelvaro
