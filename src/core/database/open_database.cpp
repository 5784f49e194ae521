// The database open: path, settings files, template repair, connection and
// the settings copy.
#include "core/database/open_database.h"

#include <sys/stat.h>
#include <time.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <utility>
#include <optional>
#include <span>
#include <vector>

#include "core/database/database_files.h"
#include "core/database/settings_files.h"
#include "core/database/step_scope.h"
#include "core/schema/template_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/system/files.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// The connection this routine put in dbMain, and which file or server it is
// on: a call that finds it still open on the same database, shared, goes on
// with it (a new connection would read the whole schema again); an exclusive
// one is closed first, or the file could not be opened again.
struct MainConnection {
  const Database* made = nullptr;
  bool exclusive = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string address;  // a server's, as the path file names it
};

bool OnServer(const std::filesystem::path& database) { return Database::isServerAddress(database.native()); }

bool SameFile(const MainConnection& m, const struct stat& info) {
  return m.address.empty() && m.device == info.st_dev && m.inode == info.st_ino;
}

// Whether the connection made is on this database.
bool SameDatabase(const MainConnection& m, const std::filesystem::path& database) {
  if (OnServer(database)) return m.address == database.native();
  struct stat info {};
  return ::stat(database.c_str(), &info) == 0 && SameFile(m, info);
}

// The process's own shared connection is on this database already: nothing
// needs to look at the file again.
bool HoldsSharedConnection(App& app, const std::filesystem::path& database) {
  const MainConnection& main = app.state<MainConnection>();
  return app.dbMain && app.dbMain.get() == main.made && !main.exclusive && SameDatabase(main, database);
}

// A settings text file as the last open found it.
struct FileStamp {
  bool found = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t modified = 0;  // nanoseconds
  off_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino,
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, info.st_size};
}

constexpr std::array<const char*, 5> kStampedFiles = {kDefaultPathFile, kTerminalFile, kReceiptPrinterFile,
                                                      kKitchenPrinterFile, kMainPrinterFile};

// The settings files' paths, found again (without regard to case) only when
// the program folder's entries changed.
struct SettingsFilePaths {
  FileStamp folder;
  std::array<std::filesystem::path, kStampedFiles.size()> files;
  // Missing while the folder's stamp was already a while old: a file made
  // since would have given the folder a new time.
  std::array<bool, kStampedFiles.size()> surelyMissing{};
};

// Whether the folder's last change is old enough that the next one gets
// another time (file times move in coarse steps).
bool Settled(const FileStamp& folder) {
  constexpr std::int64_t kSecond = 1000000000;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return folder.found && folder.modified < static_cast<std::int64_t>(now.tv_sec) * kSecond + now.tv_nsec - kSecond;
}

std::array<FileStamp, kStampedFiles.size()> SettingsFileStamps(App& app) {
  SettingsFilePaths& paths = app.state<SettingsFilePaths>();
  const FileStamp folder = StampOf(app.folder().root());
  if (!(folder == paths.folder) || !folder.found) {
    for (std::size_t i = 0; i < kStampedFiles.size(); ++i) paths.files[i] = app.folder().resolve(kStampedFiles[i]);
    paths.surelyMissing = {};
    paths.folder = folder;
  }
  // A file that was missing in the folder as it still is stays missing; the
  // others are looked at every time (a file rewritten in place keeps the
  // folder's time).
  const bool settled = Settled(folder);
  std::array<FileStamp, kStampedFiles.size()> stamps;
  for (std::size_t i = 0; i < kStampedFiles.size(); ++i) {
    if (paths.surelyMissing[i]) continue;
    stamps[i] = StampOf(paths.files[i]);
    paths.surelyMissing[i] = settled && !stamps[i].found;
  }
  return stamps;
}

// What the last successful open read: the settings files' stamps, the
// database it connected to, the connection's change counts and the settings
// variables as it set them. The next open reads everything again only when
// one of these changed; otherwise it sets the variables back from here, so
// an operation that changed one in memory finds it as stored, as before.
// On a server the settings tables' change counts stand in for the
// connection's: the rows are read again only when a notice named one of
// those tables, or the connection was made again.
struct LoadedSettings {
  bool valid = false;
  std::array<FileStamp, kStampedFiles.size()> files;
  std::filesystem::path database;
  Database::ChangeCounts changes;
  std::vector<std::string> values;  // the table settings, then the four terminal settings
  // Read in the step under way, and what this terminal had written then:
  // the rows its connection had changed, the settings files.
  bool readInStep = false;
  std::int64_t ownChanges = 0;
  std::uint64_t filesWritten = 0;
  // On a server, the settings tables' change counts when they were read
  // (taken before the read: a change committed meanwhile is read again).
  std::optional<std::int64_t> settingsCounted;
  // On a file, the rows this terminal had changed in the settings tables
  // then, to the same end.
  std::optional<std::int64_t> settingsWritten;
};

constexpr std::array<std::string CoreSettings::*, 4> kTerminalSettings = {
    &CoreSettings::strTerminalType, &CoreSettings::strReceiptPrinter, &CoreSettings::strKitchenPrinter,
    &CoreSettings::strMainPrinter};

std::vector<std::string> SettingValues(const CoreSettings& settings) {
  std::vector<std::string> values;
  for (const TableSetting& s : TableSettings()) values.push_back(settings.*s.member);
  for (auto member : kTerminalSettings) values.push_back(settings.*member);
  return values;
}

void RestoreSettingValues(const std::vector<std::string>& values, CoreSettings& settings) {
  std::size_t i = 0;
  for (const TableSetting& s : TableSettings()) settings.*s.member = values[i++];
  for (auto member : kTerminalSettings) settings.*member = values[i++];
}

// The password file the connection to a server reads: the program's own
// setting file, else PGPASSFILE's, else ~/.pgpass. One that users other than
// its owner can use is refused (the server's client would pass over it
// without a word).
std::filesystem::path PasswordFile(const App& app) {
  const std::filesystem::path own = app.folder().resolve(kServerPasswordFile);
  std::filesystem::path used;
  if (fileExists(own)) used = own;
  else if (const char* named = std::getenv("PGPASSFILE"); named && *named) used = named;
  else if (const char* home = std::getenv("HOME"); home && *home) used = std::filesystem::path(home) / ".pgpass";
  struct stat info {};
  if (used.empty() || ::stat(used.c_str(), &info) != 0) return {};
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    throw RuntimeError(err::kConnectionFailed, "The password file " + used.string() +
                                                   " is open to other users; make it readable by its owner only "
                                                   "(chmod 600 " + used.string() + ").");
  return used;
}

void NoteServerUnanswered(App& app);

// The databases the open takes only as a shop's (CheckShopDatabases): the
// last one that passed the check, which its next connections need not make
// again.
struct ShopCheck {
  bool required = false;
  bool passed = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string address;  // a server's
};

// Whether the open is still to check the database as a shop's.
bool ShopCheckDue(App& app, const std::string& address) {
  const ShopCheck& check = app.state<ShopCheck>();
  return check.required && !(check.passed && check.address == address);
}

// The check of a database the open has not yet seen pass: a file's through
// a read-only connection of its own, before any other is made; a server's
// on the terminal's connection `server`, before anything is read. A
// database that fails raises 3343 naming it and what it lacks.
void RequireShop(App& app, const std::filesystem::path& file, const struct stat& info, Database* server) {
  ShopCheck& check = app.state<ShopCheck>();
  if (!check.required) return;
  const std::string address = server ? file.native() : std::string();
  const bool sameFile = check.device == info.st_dev && check.inode == info.st_ino;
  if (check.passed && check.address == address && (server || sameFile)) return;
  check.passed = false;
  const std::string fault =
      server ? StartDatabaseFault(app, *server) : StartDatabaseFault(app, *Database::openToRead(file));
  if (!fault.empty())
    throw RuntimeError(err::kUnrecognizedFormat,
                       (server ? ShownDatabase(address) : file.filename().string()) + " " + fault +
                           "; the program will not work on it.",
                       "OpenMainDatabase");
  check = {true, true, info.st_dev, info.st_ino, address};
}

void Connect(App& app, const std::filesystem::path& file, Database::Mode mode) {
  MainConnection& main = app.state<MainConnection>();
  const bool ours = app.dbMain && app.dbMain.get() == main.made;
  // A connection given up on a server that stopped answering is made anew.
  if (ours && app.dbMain->serverUnanswered() && !app.dbMain->inTransaction()) {
    NoteServerUnanswered(app);
    app.dbMain.reset();
  }
  if (app.dbMain && ours && !main.exclusive && mode == Database::Mode::Shared && SameDatabase(main, file)) return;
  if (app.dbMain && ours && main.exclusive) app.dbMain.reset();
  const bool server = OnServer(file);
  struct stat info {};
  if (!server) {
    ::stat(file.c_str(), &info);
    RequireShop(app, file, info, nullptr);
  }
  // A server's connection to be checked writes nothing (the dialect's
  // functions, the terminals list) until its database passed as a shop's.
  const bool checkFirst = server && ShopCheckDue(app, file.native());
  app.dbMain = OpenDatabase(app, file, false, mode, !checkFirst);
  if (server) {
    try {
      RequireShop(app, file, info, app.dbMain.get());
      app.dbMain->completeServerSetup();
    } catch (...) {
      app.dbMain.reset();
      throw;
    }
  }
  main = {app.dbMain.get(), mode == Database::Mode::Exclusive, info.st_dev, info.st_ino,
          server ? file.native() : std::string()};
}

std::string Take(const Variant& value, SettingForm form) {
  switch (form) {
    case SettingForm::Text:
      return value.toTextOrEmpty();
    case SettingForm::Trimmed:
      return Trim(value.toTextOrEmpty());
    case SettingForm::TrimmedNullFails:
      if (value.isNull()) throw RuntimeError(err::kInvalidUseOfNull, "Invalid use of Null");
      return Trim(value.toTextOrEmpty());
    case SettingForm::YesNo:
      return LCase(Trim(value.toTextOrEmpty())) == "y" ? "Y" : "N";
  }
  return {};
}

// The settings tables in the order the routine reads them, and for each
// variable the index of its table here.
constexpr std::array<const char*, 5> kSettingsTables = {"tblstatus", "tblMenuTab", "tblPizza", "tblRestock",
                                                        "tblCashdrawer"};

struct SettingsQueries {
  std::array<std::string, kSettingsTables.size()> narrow;  // only the fields the variables need
  std::vector<std::size_t> tableOf;                          // per variable
};

const SettingsQueries& Queries() {
  static const SettingsQueries queries = [] {
    SettingsQueries q;
    std::array<std::string, kSettingsTables.size()> fields;
    for (const TableSetting& s : TableSettings()) {
      std::size_t i = 0;
      while (LCase(kSettingsTables[i]) != LCase(s.table)) ++i;
      q.tableOf.push_back(i);
      fields[i] += std::string(fields[i].empty() ? "" : ", ") + "[" + s.field + "]";
    }
    for (std::size_t i = 0; i < kSettingsTables.size(); ++i)
      q.narrow[i] = "select " + fields[i] + " from " + kSettingsTables[i] + " order by rowid limit 1";
    return q;
  }();
  return queries;
}

}  // namespace

void PrefetchSettingsRead(Database& db) {
  for (const std::string& sql : Queries().narrow) Prefetch(db, sql);
}

namespace {

// The first row of a settings table: its needed fields when it has them all,
// else every field, so that a missing one fails at its own variable.
std::optional<QueryRow> SettingsRow(Database& db, std::size_t table) {
  try {
    return FirstRow(db, Queries().narrow[table]);
  } catch (const RuntimeError& e) {
    if (e.number() != err::kTooFewParameters) throw;
  }
  return FirstRow(db, std::string("select * from ") + kSettingsTables[table] + " order by rowid limit 1");
}

// All settings tables must be there before any variable is copied; then each
// variable comes from its table's first row (the lowest rowid), and a table
// without rows fails at its first variable.
void CopySettings(Database& db, CoreSettings& settings) {
  std::array<std::optional<QueryRow>, kSettingsTables.size()> rows;
  try {
    std::vector<std::optional<QueryRow>> read = FirstRows(db, Queries().narrow);
    std::move(read.begin(), read.end(), rows.begin());
  } catch (const RuntimeError&) {
    // Table by table: a missing field reads the whole row, and a failure
    // is its own table's.
    for (std::size_t i = 0; i < kSettingsTables.size(); ++i) rows[i] = SettingsRow(db, i);
  }
  const std::span<const TableSetting> all = TableSettings();
  for (std::size_t v = 0; v < all.size(); ++v) {
    const std::optional<QueryRow>& row = rows[Queries().tableOf[v]];
    if (!row) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
    settings.*all[v].member = Take(row->field(all[v].field), all[v].form);
  }
}

// The text the repair road opens with.
constexpr const char* kRepairText =
    "Either the database is corrupt or the Path is not valid, Kelvaro Orvane will now attempt to fix the "
    "problem.";

// The last failure of the open from the database file on, with the file's
// path: MainDatabase raises it and the start reports it.
struct OpenFailure {
  std::optional<RuntimeError> error;
  bool leftoversChecked = false;  // the first open of the App clears an interrupted start's files
  // The server could not be reached in the step under way: the step's
  // further opens fail at once with the same error (each would wait as long
  // again), and the next step tries again.
  bool serverOutInStep = false;
};

// Failures that say the connection is fit for the schema steps (a settings
// table or field missing in an older database); after any other the
// connection is closed, so that nothing writes to a file that failed.
bool SchemaFault(std::int64_t number) {
  return number == err::kTableNotFound || number == err::kTooFewParameters || number == err::kItemNotFound || number == err::kNoCurrentRecord ||
         number == err::kInvalidUseOfNull;
}

// A new installation: no database and none of the settings files yet.
bool FirstInstall(const App& app) {
  for (const char* name : {kDefaultPathFile, kLostPathFile, kTerminalFile, kReceiptPrinterFile, kKitchenPrinterFile,
                           kMainPrinterFile, kMainDatabaseFile})
    if (fileExists(app.folder().resolve(name))) return false;
  return true;
}

// The template copied to the database path under a temporary name, then
// given the database's name only while no file has it: a database that
// another terminal put there meanwhile is never replaced. A log left by a
// database file that is gone would be read as part of the copy, so it goes
// first (the folder lock is held: no database of that name is open).
bool PutTemplateInPlace(const std::filesystem::path& templateFile, const std::filesystem::path& file) {
  const std::filesystem::path copy = file.string() + ".template";
  copyFile(templateFile, copy);
  RestrictDatabaseFile(copy);
  if (fileExists(file)) {
    deleteFile(copy);
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path orphan = file.string() + suffix;
    if (fileExists(orphan)) deleteFile(orphan);
  }
  return PlaceWithoutReplacing(copy, file);
}

// No database file at the path (a damaged one was kept aside): the template
// is put there (made from the schema when missing) and opened exclusively.
// No settings are copied. A new installation does it without a word.
void Repair(App& app, const std::filesystem::path& file, bool silent) {
  if (!silent) app.dialogs().msgBox(kRepairText);
  const std::filesystem::path templateFile = app.folder().resolve(kTemplateDatabaseFileName);
  try {
    EnsureTemplateDatabase(templateFile);
  } catch (const std::exception&) {
    // Left missing: the copy below reports the file not found.
  }
  if (!PutTemplateInPlace(templateFile, file)) {
    Connect(app, file, Database::Mode::Shared);  // another terminal's, in place meanwhile
    CopySettings(*app.dbMain, app.state<CoreSettings>());
    return;
  }
  Connect(app, file, Database::Mode::Exclusive);
  if (!silent) app.dialogs().msgBox("Database has been fixed.");
}

// A file at the path that is no database. One named as the system names its
// databases is kept aside and the repair road makes a new one in its place;
// any other file (the instance lock, a document) stays untouched and the
// terminal goes back to its own database.
std::filesystem::path SetDamagedAside(App& app, const std::filesystem::path& file) {
  if (LCase(file.extension().string()) == ".mdb") {
    KeepAside(file);
    return file;
  }
  const std::filesystem::path own = DefaultDatabasePath(app);
  WriteSettingFile(app, kDefaultPathFile, own.string());
  if (fileExists(own) && !LooksLikeDatabase(own)) KeepAside(own);
  return own;
}

// The file decisions of an open that finds no usable database: taken under
// the folder's lock, so that terminals starting together take turns and the
// second finds the first one's database.
void OpenUnderLock(App& app, std::filesystem::path file, bool firstInstall) {
  FolderLock lock(file.parent_path());
  RemoveStartLeftovers(file);
  RemoveStartLeftovers(app.folder().resolve(kTemplateDatabaseFileName));
  app.state<OpenFailure>().leftoversChecked = true;
  const bool damaged = fileExists(file) && !LooksLikeDatabase(file);
  if (damaged) {
    app.dialogs().msgBox(kRepairText);
    file = SetDamagedAside(app, file);
  }
  if (fileExists(file)) {
    Connect(app, file, Database::Mode::Shared);  // another terminal's, or the terminal's own again
    CopySettings(*app.dbMain, app.state<CoreSettings>());
  } else {
    Repair(app, file, firstInstall || damaged);
  }
  if (damaged) app.dialogs().msgBox("Database has been fixed.");
}

// The rows this terminal changed in the settings tables, on a file (none on
// a server, or when they can't be told).
std::optional<std::int64_t> SettingsWritten(Database& db) {
  const std::vector<std::string> tables(kSettingsTables.begin(), kSettingsTables.end());
  return db.ownChangesTo(tables);
}

// The settings tables' change counts on a server (none on a file, or when
// they can't be told now): known without an exchange, from the notices.
std::optional<std::int64_t> SettingsCounted(Database& db) {
  if (!db.onServer()) return std::nullopt;
  try {
    const std::vector<std::string> tables(kSettingsTables.begin(), kSettingsTables.end());
    if (const std::optional<Database::ChangeCounts> counts = db.tableChanges(tables)) return counts->others;
  } catch (const RuntimeError& e) {
    // A connection found lost and not made again fails the open as the
    // settings read would (one more try would wait as long again); any
    // other failure is met, and reported, by the step's own reads.
    if (e.number() == err::kConnectionFailed) throw;
  }
  return std::nullopt;
}

// A failed open: the outcome in the settings, the failure kept with the
// database named (a server's address without any password, once), and the
// connection closed unless the schema steps can mend what failed.
void RecordOpenFailure(App& app, const std::filesystem::path& file, const RuntimeError& e) {
  CoreSettings& settings = app.state<CoreSettings>();
  settings.blnDatabaseOpen = false;
  settings.intDatabaseError = e.number();
  const std::string shown = ShownDatabase(file.string());
  const bool named = OnServer(file) && e.description().find(shown) != std::string::npos;
  OpenFailure& failure = app.state<OpenFailure>();
  failure.error = RuntimeError(e.number(), e.description() + (named ? "" : " [" + shown + "]"), e.source());
  failure.serverOutInStep = OnServer(file) && e.number() == err::kConnectionFailed && InStep(app);
  if (!SchemaFault(e.number())) ReleaseMainDatabase(app);
}

// The error of dbMain given up on a server that stopped answering, with the
// server's address; nothing while it was not.
std::optional<RuntimeError> UnansweredError(App& app) {
  if (!app.dbMain || !app.dbMain->serverUnanswered()) return std::nullopt;
  try {
    app.dbMain->changeCounts();  // asking the given-up connection raises its own error
  } catch (const RuntimeError& e) {
    return RuntimeError(e.number(), e.description() + " [" + ShownDatabase(app.dbMain->path().string()) + "]",
                        e.source());
  }
  return std::nullopt;
}

// dbMain given up in this step on a server that stopped answering, as it is
// let go: the step's further opens fail at once with its error.
void NoteServerUnanswered(App& app) {
  if (!InStep(app)) return;
  if (std::optional<RuntimeError> error = UnansweredError(app)) {
    OpenFailure& failure = app.state<OpenFailure>();
    failure.error = std::move(error);
    failure.serverOutInStep = true;
  }
}

// The step under way read the settings on dbMain, and this terminal has
// written none since (no row of a settings table, no settings file): what
// that read found holds for the whole step, and another terminal's change
// reaches this one at its next step. Looks at no file and asks the server
// nothing, so the refresh after each change costs nothing.
bool StepReadStands(App& app) {
  const LoadedSettings& loaded = app.state<LoadedSettings>();
  if (!loaded.valid || !loaded.readInStep || !InStep(app) || SettingFilesWritten(app) != loaded.filesWritten)
    return false;
  // Within the step the file is the one its first open found: no path
  // file was written since.
  const MainConnection& main = app.state<MainConnection>();
  if (!app.dbMain || app.dbMain.get() != main.made || main.exclusive || app.dbMain->serverUnanswered()) return false;
  return app.dbMain->ownChanges() == loaded.ownChanges ||
         (loaded.settingsWritten && SettingsWritten(*app.dbMain) == loaded.settingsWritten) ||
         (loaded.settingsCounted && SettingsCounted(*app.dbMain) == loaded.settingsCounted);
}

// Nothing the last open read has changed: the connection stays and the
// variables are set back as stored.
bool ReuseLastOpen(App& app) {
  LoadedSettings& loaded = app.state<LoadedSettings>();
  const bool readThisStep = StepReadStands(app);
  if (!readThisStep && (!loaded.valid || !HoldsSharedConnection(app, loaded.database))) return false;
  if (app.dbMain->inTransaction()) return false;
  if (app.dbMain->serverUnanswered()) return false;  // given up by an earlier step: connected again
  CoreSettings& settings = app.state<CoreSettings>();
  const std::int64_t own = app.dbMain->ownChanges();
  const std::uint64_t filesWritten = SettingFilesWritten(app);
  if (!readThisStep) {
    if (SettingsFileStamps(app) != loaded.files) return false;
    try {
      if (app.dbMain->onServer()) {
        // Read again (all five in one exchange) only when a settings table
        // changed since, or the counts can't be told.
        const std::optional<std::int64_t> counted = SettingsCounted(*app.dbMain);
        if (!counted || counted != loaded.settingsCounted) {
          RestoreSettingValues(loaded.values, settings);
          CopySettings(*app.dbMain, settings);
          loaded.values = SettingValues(settings);
        }
        loaded.settingsCounted = counted;
      } else if (app.dbMain->changeCounts() != loaded.changes) {
        return false;
      }
    } catch (const RuntimeError& e) {
      if (!app.dbMain->onServer()) throw;
      // The connection to the server was lost: the open connects again; any
      // other failure is met again, and reported, by the open's own reads. A
      // server that stopped answering is not tried again in the same open,
      // which would wait as long once more: the next one tries.
      loaded.valid = false;
      if (e.number() != err::kConnectionFailed) return false;
      const bool unanswered = app.dbMain->serverUnanswered();
      ReleaseMainDatabase(app);
      if (unanswered) throw;
      return false;
    }
    loaded.readInStep = InStep(app);
    loaded.ownChanges = own;
    loaded.filesWritten = filesWritten;
    loaded.settingsWritten = SettingsWritten(*app.dbMain);
  }
  RestoreSettingValues(loaded.values, settings);
  settings.blnDatabaseOpen = true;
  return true;
}

}  // namespace

std::unique_ptr<Database> OpenDatabase(const App& app, const std::filesystem::path& database, bool create,
                                       Database::Mode mode, bool setUp) {
  if (!OnServer(database)) return Database::open(database, create, mode);
  // The tables whose rows terminals keep while nobody changes them: the
  // settings tables, the menu items and their option definitions, the ticket
  // lines, the ingredient editor's units and items, the employees' list.
  std::vector<std::string> kept(kSettingsTables.begin(), kSettingsTables.end());
  kept.insert(kept.end(), {"tblplates", "tblSubmenu", "tblsales", "tblunits", "tblingredlist", "tblemployee"});
  return Database::openServer(database.native(), mode, PasswordFile(app), std::move(kept), setUp);
}

namespace {
struct ConnectionReads {
  std::function<void(Database&)> prefetch;
};
}  // namespace

void CheckShopDatabases(App& app) { app.state<ShopCheck>().required = true; }

void ReadWithNextConnection(App& app, std::function<void(Database&)> prefetch) {
  app.state<ConnectionReads>().prefetch = std::move(prefetch);
}

void OpenMainDatabase(App& app) {
  InstallStepScope(app);
  if (InStep(app) && app.state<OpenFailure>().serverOutInStep && !app.dbMain) {
    app.state<CoreSettings>().blnDatabaseOpen = false;
    return;
  }
  // A connection given up in this step (the server stopped answering) is
  // not made again until the next.
  if (InStep(app) && app.dbMain && app.dbMain->serverUnanswered() && !app.dbMain->inTransaction()) {
    ReleaseMainDatabase(app);
    app.state<CoreSettings>().blnDatabaseOpen = false;
    return;
  }
  LoadedSettings& loaded = app.state<LoadedSettings>();
  try {
    if (ReuseLastOpen(app)) return;
  } catch (const RuntimeError& e) {
    RecordOpenFailure(app, loaded.database, e);
    return;
  }
  loaded.valid = false;
  const std::array<FileStamp, kStampedFiles.size()> stamps = SettingsFileStamps(app);
  CoreSettings& settings = app.state<CoreSettings>();
  const bool firstInstall = FirstInstall(app);
  const std::filesystem::path file = ResolveDatabasePath(app);
  ReadTerminalFiles(app, settings);
  OpenFailure& state = app.state<OpenFailure>();
  std::optional<RuntimeError>& failure = state.error;
  // A server's database has no file to check, lock, keep aside or repair.
  const bool server = OnServer(file);
  std::optional<std::int64_t> settingsCounted;
  try {
    if (server || (state.leftoversChecked &&
                   (HoldsSharedConnection(app, file) || (fileExists(file) && LooksLikeDatabase(file))))) {
      Connect(app, file, Database::Mode::Shared);
      if (auto prefetch = std::exchange(app.state<ConnectionReads>().prefetch, {})) prefetch(*app.dbMain);
      settingsCounted = SettingsCounted(*app.dbMain);  // before the read
      CopySettings(*app.dbMain, settings);
    } else {
      OpenUnderLock(app, file, firstInstall);
    }
    settings.blnDatabaseOpen = true;
    failure.reset();
    if (HoldsSharedConnection(app, file) && !app.dbMain->inTransaction())
      loaded = {true,
                stamps,
                file,
                app.dbMain->onServer() ? Database::ChangeCounts{} : app.dbMain->changeCounts(),
                SettingValues(settings),
                InStep(app),
                app.dbMain->ownChanges(),
                SettingFilesWritten(app),
                settingsCounted,
                SettingsWritten(*app.dbMain)};
  } catch (const RuntimeError& e) {
    RecordOpenFailure(app, file, e);
  }
}

void ForgetServerOutage(App& app) {
  if (app.dbMain && app.dbMain->serverUnanswered() && !app.dbMain->inTransaction()) ReleaseMainDatabase(app);
  app.state<OpenFailure>().serverOutInStep = false;
}

const RuntimeError* LastOpenFailure(App& app) {
  const std::optional<RuntimeError>& failure = app.state<OpenFailure>().error;
  return failure ? &*failure : nullptr;
}

std::optional<RuntimeError> QuietServerLoss(App& app) {
  if (const RuntimeError* failure = LastOpenFailure(app))
    return failure->number() == err::kConnectionFailed ? std::optional<RuntimeError>(*failure) : std::nullopt;
  return UnansweredError(app);
}

void ReloadSettings(App& app) { OpenMainDatabase(app); }

Database& MainDatabase(App& app) {
  // The step's later calls, the refresh after each change among them, cost
  // nothing: the variables stay as the step has them.
  if (StepReadStands(app) && app.state<CoreSettings>().blnDatabaseOpen) return *app.dbMain;
  OpenMainDatabase(app);
  if (!app.dbMain) {
    if (const RuntimeError* failure = LastOpenFailure(app)) throw *failure;
    const CoreSettings& settings = app.state<CoreSettings>();
    throw RuntimeError(static_cast<int>(settings.intDatabaseError), "The database could not be opened.");
  }
  return *app.dbMain;
}

void CloseMainDatabase(App& app) {
  app.state<LoadedSettings>().readInStep = false;
  if (app.dbMain) app.dbMain->endReads();
}

Database::ChangeCounts* LoadedSettingsCounts(App& app, const Database& db) {
  LoadedSettings& loaded = app.state<LoadedSettings>();
  return loaded.valid && app.dbMain.get() == &db ? &loaded.changes : nullptr;
}

void ReleaseMainDatabase(App& app) {
  NoteServerUnanswered(app);
  app.state<LoadedSettings>().valid = false;
  app.dbMain.reset();
}

}  // namespace kelvaro
