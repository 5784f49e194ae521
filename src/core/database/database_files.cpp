// The shop's database files beside the program.
#include "core/database/database_files.h"
#include "core/database/open_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>

#include "core/schema/schema_steps.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void raiseAccess(const fs::path& file) { throw RuntimeError(75, "Path/File access error: " + file.string()); }

void removeQuietly(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace

std::filesystem::path DefaultDatabasePath(const App& app) { return app.folder().resolve(kMainDatabaseFile); }

void RestrictDatabaseFile(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::error_code ec;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write,
                               ec);
  if (ec) throw RuntimeError(75, "Path/File access error: " + file.string());
}

FolderLock::FolderLock(const fs::path& folder) {
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) raiseAccess(folder);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(fd_);
    raiseAccess(folder);
  }
}

FolderLock::~FolderLock() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

bool LooksLikeDatabase(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return true;  // unreadable: the open reports why
  if (size == 0) {
    const std::uintmax_t log = fs::file_size(file.string() + "-wal", ec);
    return !ec && log > 0;
  }
  return Database::startsAsDatabase(file);
}

std::string ShopDatabaseFault(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return "can't be read";
  if (size == 0) return "is empty";
  if (!Database::startsAsDatabase(file)) return "is not a database";
  try {
    auto db = Database::openToRead(file);
    for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections", "tblstatus"})
      if (!db->tableExists(table)) return "is not a database of this program";
    if (!db->integrityCheck()) return "is damaged";
  } catch (const RuntimeError&) {
    return "is damaged";
  }
  return {};
}

bool IsShopDatabase(const fs::path& file) { return ShopDatabaseFault(file).empty(); }

bool ReplaceDatabase(const App& app, const fs::path& source, const fs::path& live, std::string* inUseBy) {
  if (const std::string fault = ShopDatabaseFault(source); !fault.empty()) throw RefusedDatabaseCopy(source, fault);
  std::error_code ec;
  const bool server = Database::isServerAddress(live.native());
  if (!server && !fs::exists(live, ec)) {
    Database::open(source)->backupTo(live);
    UpgradeToCurrentSchema(*Database::open(live));
    return true;
  }
  std::unique_ptr<Database> only;
  try {
    only = OpenDatabase(app, live, false, Database::Mode::Exclusive);
  } catch (const RuntimeError& e) {
    if (e.number() != err::kLocked) throw;
    // The server says which terminals have the database.
    if (server && inUseBy) *inUseBy = e.description();
    return false;
  }
  std::unique_ptr<Database> from = Database::open(source);
  only->restoreFrom(*from);
  from.reset();
  UpgradeToCurrentSchema(*only);
  return true;
}

fs::path KeepAside(const fs::path& file) {
  for (int n = 1; n < 1000; ++n) {
    const fs::path aside = file.string() + ".damaged-" + std::to_string(n);
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) raiseAccess(file);
      return aside;
    }
    if (errno != EEXIST) break;
  }
  raiseAccess(file);
}

bool PlaceWithoutReplacing(const fs::path& made, const fs::path& file) {
  const int rc = ::link(made.c_str(), file.c_str());
  const int error = errno;
  removeQuietly(made);
  if (rc == 0) return true;
  if (error == EEXIST) return false;
  raiseAccess(file);
}

void RemoveStartLeftovers(const fs::path& databaseFile) {
  removeQuietly(databaseFile.string() + ".template");
  removeLeftoversOfEndedProcesses(databaseFile.parent_path(), ".building-");
}

}  // namespace kelvaro
