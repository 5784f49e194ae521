// The shop's own files, and the refusal of a write target that is one.
#include "core/database/shop_files.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/database/database_files.h"
#include "core/database/program_files.h"
#include "core/database/settings_files.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/system/instance_lock.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// A database file and what the engine and the terminals keep beside it.
void AddDatabase(std::vector<fs::path>& files, const fs::path& database) {
  if (database.empty() || Database::isServerAddress(database.string())) return;
  files.push_back(database);
  for (fs::path& beside : Database::filesBeside(database)) files.push_back(std::move(beside));
}

// The database in use, the default one and the one the path file names.
std::vector<fs::path> Databases(const App& app) {
  std::vector<fs::path> databases;
  if (app.dbMain) databases.push_back(app.dbMain->path());
  databases.push_back(DefaultDatabasePath(app));
  // The database the path file names, read as the open reads it, without
  // rewriting anything.
  const fs::path pathFile = app.folder().resolve(kDefaultPathFile);
  try {
    if (fileExists(pathFile))
      if (const std::string line = readFirstLine(pathFile); !Trim(line).empty())
        databases.push_back(app.folder().resolve(line));
  } catch (const RuntimeError&) {
    // a path file that can't be read names no other database
  }
  return databases;
}

// The same, each with the files kept beside it.
std::vector<fs::path> DatabaseFiles(const App& app) {
  std::vector<fs::path> files;
  for (const fs::path& database : Databases(app)) AddDatabase(files, database);
  return files;
}

std::vector<fs::path> ShopFiles(const App& app) {
  std::vector<fs::path> files = DatabaseFiles(app);
  files.push_back(app.folder().resolve(kDefaultPathFile));
  files.push_back(app.folder().resolve(kLostPathFile));
  files.push_back(app.folder().resolve(kServerPasswordFile));
  if (const char* named = std::getenv("PGPASSFILE"); named && *named) files.emplace_back(named);
  if (const char* home = std::getenv("HOME"); home && *home) files.push_back(fs::path(home) / ".pgpass");
  files.push_back(app.folder().root() / InstanceLock::kFileName);
  return files;
}

// The path with its folders' links followed, for comparing names.
fs::path Normal(const fs::path& p) {
  std::error_code error;
  const fs::path absolute = fs::absolute(p, error);
  if (error) return p.lexically_normal();
  const fs::path canonical = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : canonical;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;  // a link or another name of the same file
  const fs::path na = Normal(a), nb = Normal(b);
  return na.parent_path() == nb.parent_path() && LCase(na.filename().string()) == LCase(nb.filename().string());
}

// Whether `target` lies within `folder` (at any depth, letter case of the
// folder's names aside, links followed).
bool Within(const fs::path& target, const fs::path& folder) {
  const std::string inside = LCase(Normal(folder).string());
  for (fs::path p = Normal(target).parent_path(); !p.empty(); p = p.parent_path()) {
    if (LCase(p.string()) == inside) return true;
    if (p == p.parent_path()) break;
  }
  return false;
}

bool IsProgramFile(const App& app, const fs::path& target) {
  for (const ProgramFile& file : kProgramFiles) {
    const fs::path own = app.folder().resolve(file.name);
    if (SameFile(target, own) || (file.folder && Within(target, own))) return true;
  }
  return false;
}

bool IsAnyOf(const std::vector<fs::path>& files, const fs::path& target) {
  for (const fs::path& file : files)
    if (SameFile(target, file)) return true;
  return false;
}

bool IsDatabaseFile(const App& app, const fs::path& target) { return IsAnyOf(ShopFiles(app), target); }

std::string Refusal(const fs::path& target) {
  return "\"" + target.filename().string() +
         "\" is one of the shop's own files (its database, or a file the program keeps beside it) and cannot be "
         "written over.";
}

}  // namespace

bool IsShopFile(const App& app, const fs::path& target) {
  return IsDatabaseFile(app, target) || IsProgramFile(app, target);
}

bool AcceptWriteTarget(App& app, const fs::path& target) {
  if (!IsShopFile(app, target)) return true;
  app.dialogs().msgBox(Refusal(target) + " Please choose another file name.", MsgButtons::OK, "File Not Saved");
  return false;
}

std::string WorkingDatabaseFault(const App& app, const fs::path& file) {
  if (Database::isServerAddress(file.string())) return {};
  if (const std::string kind = unreplaceableKind(file); !kind.empty()) return "is " + kind + ", not a database file";
  const bool ownCopy = IsProgramFile(app, file) && !SameFile(file, DefaultDatabasePath(app));
  if (ownCopy || (IsDatabaseFile(app, file) && !IsAnyOf(Databases(app), file)))
    return "is one of the program's own files (a backup, the template, a copy or a settings file), not the shop's "
           "database";
  return ShopDatabaseFault(file);
}

void RequireWriteTarget(const App& app, const fs::path& target) {
  if (IsShopFile(app, target))
    throw RuntimeError(75, "Path/File access error: " + Refusal(target) + " Nothing was written.");
}

void RequireOwnCopyTarget(const App& app, const fs::path& target) {
  if (IsDatabaseFile(app, target))
    throw RuntimeError(75, "Path/File access error: " + Refusal(target) + " Nothing was written.");
}

void RequireOwnFileTarget(const App& app, const fs::path& target) {
  if (IsAnyOf(DatabaseFiles(app), target))
    throw RuntimeError(75, "Path/File access error: " + Refusal(target) + " Nothing was written.");
}

}  // namespace kelvaro
