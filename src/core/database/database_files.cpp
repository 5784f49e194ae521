// The shop's database files beside the program.
#include "core/database/database_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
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

// Opening the database exclusively succeeds only while no other connection
// has it open; the lock goes with the connection.
bool DatabaseInUse(const std::filesystem::path& file) {
  try {
    Database::open(file, false, Database::Mode::Exclusive);
    return false;
  } catch (const RuntimeError& e) {
    if (e.number() == err::kLocked) return true;
    throw;
  }
}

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
  static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero: 16 bytes
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // unreadable: the open reports why
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) {
    std::error_code ec;
    return fs::file_size(file.string() + "-wal", ec) > 0 && !ec;
  }
  return in.gcount() == sizeof head && std::equal(head, head + sizeof head, kHeader);
}

bool IsShopDatabase(const fs::path& file) {
  try {
    auto db = Database::open(file);
    for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections", "tblstatus"})
      if (!db->tableExists(table)) return false;
    return db->integrityCheck();
  } catch (const RuntimeError&) {
    return false;
  }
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
  std::error_code ec;
  const fs::path folder = databaseFile.has_parent_path() ? databaseFile.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t mark = name.rfind(".building-");
    if (mark == std::string::npos) continue;
    std::string pid = name.substr(mark + 10);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
      if (pid.ends_with(suffix)) pid.erase(pid.size() - std::string(suffix).size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const long long id = std::stoll(pid);
    if (id > 0 && ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH) removeQuietly(it->path());
  }
}

}  // namespace kelvaro
