// The shop's database files beside the program.
#include "core/database/database_files.h"
#include "core/database/open_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/schema/schema_catalog.h"
#include "core/schema/schema_steps.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"
#include "platform/value/names.h"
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

namespace {

constexpr const char* kNotWhole = "is not a whole database of this program";
constexpr const char* kLockedByAnother = "is locked by another program";

bool HasField(const std::vector<std::string>& present, const std::string& field) {
  for (const std::string& name : present)
    if (sameName(name, field)) return true;
  return false;
}

// The table's field names; none when the database has no such table. Asked
// by its fields alone: a server answers every table's from one read.
std::optional<std::vector<std::string>> FieldsOf(Database& db, const std::string& table) {
  try {
    return db.fieldNames(table);
  } catch (const RuntimeError& e) {
    if (e.number() != err::kItemNotFound) throw;
    return std::nullopt;
  }
}

// What `db` lacks of what the shop reads and writes, said after the file's
// name; empty when it is whole. Before its upgrade (`upgraded` false) it
// needs the tables every shop's database has had from the first and, in
// each table it has, the fields the upgrade never adds (a table's first
// ones); once current, every table and field. The void table's own
// columns are the ticket table's as they stood when it was made: it needs
// the ticket table's first ones and its own.
std::string MissingPart(Database& db, bool upgraded) {
  const schema::TableDef& receipt = schema::TableDefinition("tblreceipt");
  for (const schema::TableDef& def : schema::AllTableDefs()) {
    const std::optional<std::vector<std::string>> present = FieldsOf(db, def.name);
    if (!present) {
      if (!upgraded && def.origin != schema::TableDef::Origin::Shipped) continue;
      return std::string(kNotWhole) + " (it has no table " + def.name + ")";
    }
    std::vector<FieldDef> needed = def.origin == schema::TableDef::Origin::CopyOfReceipt ? receipt.baseFields
                                                                                          : def.baseFields;
    if (upgraded) needed.insert(needed.end(), def.addedFields.begin(), def.addedFields.end());
    for (const FieldDef& field : needed)
      if (!HasField(*present, field.name))
        return std::string(kNotWhole) + " (its table " + def.name + " has no field " + field.name + ")";
  }
  return {};
}

void RemoveWithFilesBeside(const fs::path& file) {
  removeQuietly(file);
  for (const fs::path& beside : Database::filesBeside(file)) removeQuietly(beside);
}

// The database on `source` copied through the engine's backup into a file
// of its own in the program's folder, brought up to the current schema
// there and checked whole (fault() says what it lacks, after the database's
// name); removed again when this goes out of scope. The database itself is
// only read.
class UpgradedCopy {
 public:
  UpgradedCopy(const App& app, Database& source) {
    const fs::path work = app.folder().resolve(kRestoreCheckFile);
    const std::string marker = ".checking-";
    removeLeftoversOfEndedProcesses(work.parent_path(), work.filename().string() + marker);
    file_ = work.string() + marker + std::to_string(static_cast<long long>(::getpid()));
    RemoveWithFilesBeside(file_);
    try {
      source.backupTo(file_);
      auto copy = Database::open(file_);
      try {
        UpgradeToCurrentSchema(*copy);
      } catch (const RuntimeError& e) {
        fault_ = "could not be brought up to the current schema (" + e.description() + ")";
        return;
      }
      fault_ = MissingPart(*copy, true);
      // Complete without a log beside it, as the copies are, for the read-only open that restores it.
      if (fault_.empty()) copy->executeScript("PRAGMA journal_mode=DELETE");
    } catch (...) {
      RemoveWithFilesBeside(file_);
      throw;
    }
  }
  ~UpgradedCopy() { RemoveWithFilesBeside(file_); }
  UpgradedCopy(const UpgradedCopy&) = delete;
  UpgradedCopy& operator=(const UpgradedCopy&) = delete;

  const fs::path& file() const { return file_; }
  const std::string& fault() const { return fault_; }

 private:
  fs::path file_;
  std::string fault_;
};

}  // namespace

std::string ShopDatabaseFault(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return "can't be read";
  if (size == 0) return "is empty";
  if (!Database::startsAsDatabase(file)) return "is not a database";
  try {
    // Another program's lock on it is waited for only briefly.
    auto db = Database::openToRead(file, Database::LockWait::Briefly);
    if (std::string fault = ShopSchemaFault(*db); !fault.empty()) return fault;
    if (!db->integrityCheck()) return "is damaged";
  } catch (const RuntimeError& e) {
    return e.number() == err::kLocked ? kLockedByAnother : "is damaged";
  }
  return {};
}

bool IsShopDatabase(const fs::path& file) { return ShopDatabaseFault(file).empty(); }

std::string ShopSchemaFault(Database& db) {
  for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections", "tblstatus"})
    if (!FieldsOf(db, table)) return "is not a database of this program";
  // Whole as it stands asks nothing more; what an older one lacks is only
  // what its upgrade never adds.
  std::string missing = MissingPart(db, true);
  if (missing.empty() || db.schemaVersion() >= kSchemaVersion) return missing;
  return MissingPart(db, false);
}

std::string StartDatabaseFault(const App& app, Database& db) {
  if (std::string fault = ShopSchemaFault(db); !fault.empty()) return holdsTables(db) ? fault : std::string();
  if (db.onServer() || db.schemaVersion() >= kSchemaVersion) return {};
  return UpgradedCopy(app, db).fault();
}

bool ReplaceDatabase(const App& app, const fs::path& source, const fs::path& live, std::string* inUseBy) {
  if (const std::string fault = ShopDatabaseFault(source); !fault.empty()) throw RefusedDatabaseCopy(source, fault);
  const UpgradedCopy checked(app, *Database::openToRead(source));
  if (!checked.fault().empty()) throw RefusedDatabaseCopy(source, checked.fault());
  std::error_code ec;
  const bool server = Database::isServerAddress(live.native());
  if (!server && !fs::exists(live, ec)) {
    Database::openToRead(checked.file())->backupTo(live);
    return true;
  }
  // A server's number field takes no text, which the file keeps.
  if (server)
    if (const auto text = findTextInNumberField(*Database::openToRead(checked.file())))
      throw RefusedDatabaseCopy(source, "holds text where a number belongs (the field " + text->field +
                                            " of its table " + text->table + " holds \"" + text->text + "\")");
  std::unique_ptr<Database> only;
  try {
    only = OpenDatabase(app, live, false, Database::Mode::Exclusive);
  } catch (const RuntimeError& e) {
    if (e.number() != err::kLocked) throw;
    // The server says which terminals have the database.
    if (server && inUseBy) *inUseBy = e.description();
    return false;
  }
  only->restoreFrom(*Database::openToRead(checked.file()));
  // A server's copy takes the file's declared types; its fields take today's.
  if (only->onServer()) {
    MakeFieldTypesCurrent(*only);
    MakeServerOnlyIndexes(*only);
  }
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
