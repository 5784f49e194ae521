// The move of a shop's database to a new file or server database.
#include "maintenance/database_move.h"

#include <memory>

#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/shop_files.h"
#include "core/schema/schema_steps.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

constexpr const char* kTitle = "Moving Database";

std::string replaceQuestion(const std::string& target) {
  return "The database " + target +
         " already holds a shop's tables. Do you want to replace everything in it with this shop's database ?";
}

// A database the move refuses, source or target, before anything is
// written: "The database <name> <fault>; nothing was moved."
class RefusedMove : public RuntimeError {
 public:
  RefusedMove(const std::string& database, const std::string& fault)
      : RuntimeError(err::kUnrecognizedFormat, "The database " + ShownDatabase(database) + " " + fault +
                                                   "; nothing was moved.",
                     "DAO.Database") {}
};

// Whether a file that holds a database has no table in it (a new, empty
// database, as a server's empty database is taken). Only reads.
bool HoldsNoTable(const std::filesystem::path& file) {
  try {
    return !holdsTables(*Database::openToRead(file, Database::LockWait::Briefly));
  } catch (const RuntimeError&) {
    return false;
  }
}

// Whether the file is held by a lock that keeps even a reader out, as no
// terminal's connection does (its log lets readers in): another program's.
bool LockedByAnotherProgram(const std::filesystem::path& file) {
  if (!fileExists(file)) return false;
  try {
    Database::openToRead(file, Database::LockWait::Briefly)->scalar("SELECT count(*) FROM sqlite_master");
    return false;
  } catch (const RuntimeError& e) {
    return e.number() == err::kLocked;
  }
}

// What a target that holds tables must be to be asked about: a shop's
// database; anything else (another program's tables, a shop's with a table
// or a field missing) is refused naming it.
void RequireShopTarget(Database& target, const std::string& name) {
  if (const std::string fault = ShopSchemaFault(target); !fault.empty()) throw RefusedMove(name, fault);
}

// The check the copy passed, made again on the target as it now stands.
void CheckCopy(const App& app, Database& source, const std::string& target) {
  if (checkDatabase(source) != checkDatabase(*OpenDatabase(app, target)))
    throw RuntimeError(err::kReservedError, "The copy in " + target + " does not match the shop's database.",
                       "DAO.Database");
}

}  // namespace

bool CopyShopDatabase(const App& app, Database& source, const std::string& target, const ConfirmReplace& confirm) {
  // Only a shop's database is copied, checked before the target is opened.
  if (const std::string fault = ShopSchemaFault(source); !fault.empty())
    throw RefusedMove(source.path().string(), fault);
  if (Database::isServerAddress(target)) {
    // Refused with 3218, naming them, while other terminals have the target open.
    std::unique_ptr<Database> into = OpenDatabase(app, target, false, Database::Mode::Exclusive);
    CopyInto how = CopyInto::EmptyOnly;
    if (holdsTables(*into)) {
      RequireShopTarget(*into, target);
      if (!confirm(replaceQuestion(target))) return false;
      how = CopyInto::Replace;
    }
    copyDatabase(source, *into, how);
    CheckCopy(app, source, target);
    // The copy keeps an older file's declared types; the server's fields take today's.
    MakeFieldTypesCurrent(*into);
    MakeServerOnlyIndexes(*into);
    return true;
  }
  // Checked before the target is opened or asked about: a file the gate
  // allows, absent or empty, or a shop's database; never a folder, a device,
  // a pipe or a link, nor another program's file.
  RequireWriteTarget(app, target);
  if (const std::string kind = unreplaceableKind(target); !kind.empty())
    throw RefusedMove(target, "is not a file but " + kind);
  std::error_code ec;
  if (std::filesystem::exists(target, ec) && std::filesystem::file_size(target, ec) > 0) {
    const std::string fault = ShopDatabaseFault(target);
    if (fault == "is locked by another program") throw RefusedMove(target, fault);
    if (!fault.empty() && !(Database::startsAsDatabase(target) && HoldsNoTable(target)))
      throw RefusedMove(target, fault);
    if (fault.empty()) {
      // Refused with 3218 while another terminal has the file open: a file
      // replaced under it would take nothing it stores from then on.
      OpenDatabase(app, target, false, Database::Mode::Exclusive).reset();
      if (!confirm(replaceQuestion(target))) return false;
    }
  }
  source.backupTo(target);
  CheckCopy(app, source, target);
  return true;
}

bool MoveShopDatabase(App& app, const std::string& target) {
  bool moved = false;
  app.guard("MoveShopDatabase", [&] {
    // Another program's database named by the path file is not even opened for writing.
    CheckShopDatabases(app);
    // A file another program holds is said so at once, not after the open
    // waited out another terminal's turn.
    if (const std::filesystem::path named = ResolveDatabasePath(app);
        !Database::isServerAddress(named.string()) && LockedByAnotherProgram(named)) {
      app.dialogs().msgBox(RefusedMove(named.string(), "is locked by another program").description(), MsgButtons::OK,
                           kTitle);
      return;
    }
    const std::filesystem::path live = MainDatabase(app).path();
    ReleaseMainDatabase(app);
    if (live == std::filesystem::path(target)) {
      app.dialogs().msgBox("This terminal already works on " + target + ".", MsgButtons::OK, kTitle);
      return;
    }
    std::unique_ptr<Database> only;
    try {
      only = OpenDatabase(app, live, false, Database::Mode::Exclusive);
    } catch (const RuntimeError& e) {
      if (e.number() != err::kLocked) throw;
      if (!Database::isServerAddress(live.string()) && LockedByAnotherProgram(live)) {
        app.dialogs().msgBox(RefusedMove(live.string(), "is locked by another program").description(), MsgButtons::OK,
                             kTitle);
        return;
      }
      app.dialogs().msgBox("The database is open on another terminal. Close the program on every other terminal, "
                           "then move the database again.\n\n" + e.description(),
                           MsgButtons::OK, kTitle);
      return;
    }
    bool copied = false;
    try {
      copied = CopyShopDatabase(app, *only, target, [&](const std::string& question) {
        return app.dialogs().msgBox(question, MsgButtons::YesNo, kTitle) == MsgAnswer::Yes;
      });
    } catch (const RefusedMove& e) {
      app.dialogs().msgBox(e.description(), MsgButtons::OK, kTitle);
      return;
    } catch (const RuntimeError& e) {
      if (e.number() != err::kLocked) throw;
      app.dialogs().msgBox("The database " + target + " is open on another terminal. Close the program on every "
                           "terminal that works on it, then move the database again." +
                               (Database::isServerAddress(target) ? "\n\n" + e.description() : std::string()),
                           MsgButtons::OK, kTitle);
      return;
    }
    if (!copied) return;
    only.reset();
    WriteSettingFile(app, kDefaultPathFile, target);
    moved = true;
    app.dialogs().msgBox("The shop's database was copied to " + target +
                             " and checked; this terminal now works on it.",
                         MsgButtons::OK, kTitle);
  });
  return moved;
}

}  // namespace kelvaro
