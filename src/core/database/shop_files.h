// The shop's own files, which no file the program writes at a user's or its
// own choosing (an export, a backup, a copy) may land on: the database in
// use, the one the path file names and the default one, each with the files
// kept beside it (its -wal, -shm and -journal, the terminals' lock files),
// the path file and the lost path's, the server's password files (the one
// beside the program, PGPASSFILE's, ~/.pgpass) and the program's instance
// lock.
#pragma once

#include <filesystem>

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

// For the program's own copies and a chosen folder's: raises 75 with that
// message, before anything is written.
void RequireWriteTarget(const App& app, const std::filesystem::path& target);

}  // namespace kelvaro
