// The shop's database files beside the program: the main database, how every
// database file the system makes is protected, and the file steps a start
// takes under its folder lock (recognising a database, keeping a damaged file
// aside, putting a new file in place without replacing one, clearing what an
// interrupted start left behind).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/database/program_files.h"

namespace kelvaro {

class App;
class Database;

// The database file in the program's folder ("\varda.mdb").
std::filesystem::path DefaultDatabasePath(const App& app);

// Database files are readable and writable by their owner and group only:
// SQLite has no password of its own.
void RestrictDatabaseFile(const std::filesystem::path& file);

// An exclusive lock on a folder, held while a start decides about the files
// in it: terminals starting together take turns. Waits for the lock; raises
// 75 when the folder can't be opened.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// The file starts as an SQLite database does; a zero-byte file counts as one
// only while it has a write-ahead log beside it (a new database whose pages
// are all in the log). The file is read only through the engine's file layer:
// closing another handle would drop the locks this process's connections hold.
bool LooksLikeDatabase(const std::filesystem::path& file);

// What keeps the file from being a database of this system, after its
// name: "is empty", "is not a database", "is damaged" (it fails to open or
// the integrity check), "is locked by another program" (another
// connection's lock on it stands past a brief wait), "is not a database of
// this program" (it lacks the recipe and settings tables), "is not a whole
// database of this program (it has no table tblsales)" (it lacks a table
// every shop's database has had from the first, or a field no upgrade adds:
// "(its table tblstatus has no field ID)"); empty for a shop's database.
// The file is read through the engine only, and opened read-only: the
// check changes nothing in it.
std::string ShopDatabaseFault(const std::filesystem::path& file);
bool IsShopDatabase(const std::filesystem::path& file);

// The same of the database on the connection `db`, a file's or a server's,
// without the integrity check: "is not a database of this program", or
// what it lacks ("is not a whole database of this program (it has no
// table tblsales)"): of the current schema every table and field, of an
// older one what the upgrade never adds. Only reads.
std::string ShopSchemaFault(Database& db);

// The check the start makes of its database before it takes it as the
// shop's: ShopSchemaFault, and for an older file the restores' check of a
// copy of it, brought up to the current schema in a scratch file beside the
// program ("is not a whole database of this program (...)", "could not be
// brought up to the current schema (...)"). Empty for a shop's database and
// for one that holds no table yet, which the schema steps make a new shop's.
// `db` is only read: on a file a read-only connection made before any
// other, on a server the terminal's own before it reads anything.
std::string StartDatabaseFault(const App& app, Database& db);

// A copy refused before it replaced anything: "EMBackup.mdb is empty;
// nothing was restored."
class RefusedDatabaseCopy : public std::runtime_error {
 public:
  RefusedDatabaseCopy(const std::filesystem::path& copy, const std::string& fault)
      : std::runtime_error(copy.filename().string() + " " + fault + "; nothing was restored.") {}
};

// Writes the database `source` over `live` through the online backup, in one
// write transaction of an exclusive connection. The copy is first taken into
// a file of its own beside the program ("VardaRestore.mdb.checking-PID",
// removed again), brought up to the current schema there and checked whole:
// every table and field the shop reads and writes. A `source` that is no
// shop's database (ShopDatabaseFault), can't be brought up to date or lacks
// a table or field ("is not a whole database of this program (its table
// tblBusiness has no field Switch)") raises RefusedDatabaseCopy before
// anything of `live` is written. False, with nothing written, while another connection
// (this program's or another terminal's) has `live` open. The live file is
// never replaced by name: a terminal that opens it meanwhile waits. A missing
// `live` is made as a backup of `source`. `live` may be a server's address:
// the backup's rows replace the server database's in one transaction, and
// `inUseBy` gets the server's list of the terminals that have it open; a
// copy holding a text in a number field, which a server's field can't take,
// is refused ("holds text where a number belongs (the field Total of its
// table tblclock holds "eight")").
bool ReplaceDatabase(const App& app, const std::filesystem::path& source, const std::filesystem::path& live,
                     std::string* inUseBy = nullptr);

// Moves a damaged file to "<name>.damaged-N" (the first N not in use), never
// over another file; returns the new name. Raises 75 when it can't.
std::filesystem::path KeepAside(const std::filesystem::path& file);

// Gives the complete file `made` the name `file` only when no file has that
// name; `made` is removed either way. False when a file was already there.
bool PlaceWithoutReplacing(const std::filesystem::path& made, const std::filesystem::path& file);

// Removes the temporary files an interrupted start left in the folder: the
// database's ".template" copy and template builds ("*.building-PID") of
// processes that no longer run.
void RemoveStartLeftovers(const std::filesystem::path& databaseFile);

}  // namespace kelvaro
