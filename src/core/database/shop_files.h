// The shop's own files, which no file the program writes at a user's or its
// own choosing (an export, a backup, a copy) may land on: the database in
// use, the one the path file names and the default one, each with the files
// kept beside it (its -wal, -shm and -journal, the terminals' lock files),
// the path file and the lost path's, the server's password files (the one
// beside the program, PGPASSFILE's, ~/.pgpass) and the program's instance
// lock; and every file and folder the program itself opens beside itself
// under its own fixed name (the table of program_files.h).
#pragma once

#include <filesystem>

#include "core/database/program_files.h"

namespace kelvaro {

class App;

// Whether `target` is one of them (the same file by another name or link
// included; names compared as the program folder finds them, letter case
// aside).
bool IsShopFile(const App& app, const std::filesystem::path& target);

// For a file the user chose: shows "<name> is one of the shop's own files
// ... Please choose another file name." (title "File Not Saved") and gives
// false when `target` is one; true otherwise.
bool AcceptWriteTarget(App& app, const std::filesystem::path& target);

// For a database file a user names for the terminal to work on
// (Preferences' path): why it may not be, after its name, as the move checks
// its target: "is a folder, not a database file" (a device, a pipe, a link
// too), "is one of the program's own files (...)" (its backups, its
// template and its copies, the settings files, anything kept beside a
// database), or ShopDatabaseFault's words. Empty for a shop's database and
// for a server's address. Only reads.
std::string WorkingDatabaseFault(const App& app, const std::filesystem::path& file);

// For a chosen folder's copy and the database move: raises 75 with that
// message, before anything is written.
void RequireWriteTarget(const App& app, const std::filesystem::path& target);

// For a copy the program writes under its own fixed name (a backup, the
// emergency copy, a text backup): the same, refusing only the databases and
// the files kept beside them, the path and password files and the lock.
void RequireOwnCopyTarget(const App& app, const std::filesystem::path& target);

// For a file of the table the program writes for itself (the settings
// files, the id list, the update shortcut): the same, refusing only the
// databases and the files kept beside them (a database moved onto its name).
void RequireOwnFileTarget(const App& app, const std::filesystem::path& target);

}  // namespace kelvaro
