// Whole-database copies the main menu and the shut-down make: the backup
// "VardaBackup.mdb" beside the program, the compaction of the database in
// use, and the offer of the backup transfer. Copies of the live database go
// through the data layer (online backup, VACUUM), never a raw file copy.
#pragma once

namespace kelvaro {

class App;

inline constexpr const char* kBackupFile = "\\VardaBackup.mdb";

// Opens the database in use (OpenMainDatabase), copies it to the backup file
// with the online backup, and closes the shared database. Raises on failure.
void BackupDatabase(App& app);

// Compacts the database in use in place, only while no other terminal has it
// open; false, and nothing done, otherwise. The shared database is closed.
bool CompactMainDatabase(App& app);

// Opens and closes the database; when the backup file exists, shows the
// transfer window fraTransfer modeless (a window not built yet opens nothing).
void OfferBackupTransfer(App& app);

}  // namespace kelvaro
