// Whole-database copies of a live database: the online backup API, VACUUM
// INTO for a compacted copy, and the integrity check.
#include <sqlite3.h>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/file_access.h"
#include "platform/data/statement.h"

namespace kelvaro {

namespace {

constexpr int kRetryPause = 50;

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

[[noreturn]] void raiseCopyFailure(int rc, const std::string& what, const std::string& problem) {
  const bool locked = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
  throw RuntimeError(locked ? err::kLocked : err::kReservedError, what + " failed (" + problem + ")", "DAO.Database");
}

}  // namespace

void Database::backupTo(const std::filesystem::path& target) {
  detail::createPrivateFile(target);
  sqlite3* dest = nullptr;
  int rc = sqlite3_open_v2(target.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(dest, kBusyTimeoutMs);
    rc = copyAllPages(dest, db_);
  }
  const std::string problem = rc == SQLITE_OK ? "" : dest ? sqlite3_errmsg(dest) : "out of memory";
  sqlite3_close(dest);
  if (rc != SQLITE_OK) raiseCopyFailure(rc, "Backup to " + target.string(), problem);
}

void Database::restoreFrom(Database& source) {
  const int rc = copyAllPages(db_, source.db_);
  if (rc != SQLITE_OK) raiseCopyFailure(rc, "Restore from " + source.path().string(), sqlite3_errmsg(db_));
}

void Database::vacuumInto(const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec))
    throw RuntimeError(err::kDatabaseExists, "Database already exists: " + target.string(), "DAO.DBEngine");
  execute("VACUUM INTO ?", {target.string()});
  detail::restrictFileAccess(target);
}

bool Database::integrityCheck() {
  try {
    detail::Statement st(*this, "PRAGMA integrity_check");
    return st.step() && st.column(0) == Variant("ok") && !st.step();
  } catch (const RuntimeError& e) {
    if (e.number() == err::kUnrecognizedFormat) return false;  // too damaged to check
    throw;
  }
}

}  // namespace kelvaro
