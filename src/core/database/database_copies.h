// Whole-database copies: the backup "VardaBackup.mdb" beside the program, the
// shut-down copy "VardaBackup2.mdb", the compaction of the database in use,
// the offer of the backup transfer, and the restores of a copy over the
// database this terminal uses. Every copy goes through the data layer's
// online backup, never a raw file copy; a restore writes the database only
// while no other connection has it open.
#pragma once

#include <filesystem>
#include <functional>

#include "core/database/program_files.h"

namespace kelvaro {

class App;

// Opens the database in use (OpenMainDatabase), copies it to the backup file
// with the online backup, and closes the shared database. Raises on failure.
void BackupDatabase(App& app);
// BackupDatabase under the error convention (app.guard, `source` naming the
// routine), a full disk told in words (kBackupDiskFullMessage): the backup
// goes in under a temporary name, so the previous one stands whole. True
// when written.
bool RunDatabaseBackup(App& app, const char* source);

// What a backup and a restore say when the disk takes no more: what
// happened, and that nothing was lost.
inline constexpr const char* kBackupDiskFullMessage =
    "Disk Full, The Backup Was Not Written. The Previous Backup Was Kept As It Was.";
inline constexpr const char* kRestoreDiskFullMessage =
    "Disk Full, Nothing Was Restored. The Shop's Data Was Kept As It Was.";

// The same for the shut-down copy "VardaBackup2.mdb", replacing an older one.
void SaveShutdownBackup(App& app);

// Compacts the database in use in place, only while no other terminal has it
// open; false, and nothing done, otherwise. The shared database is closed.
bool CompactMainDatabase(App& app);

// The transfer window, shown modeless: the maintenance area, which owns it,
// sets this when it registers its windows.
struct TransferWindowCalls {
  std::function<void(App&)> ShowTransfer;
};

// Opens and closes the database; when the backup file exists, shows the
// transfer window (nothing while no area has set it).
void OfferBackupTransfer(App& app);

// The restores of the main menu. Each closes the shared database, asks
// before it writes, and writes the database in use (the file the last open
// used) through the online backup only while no other connection has it
// open; otherwise it says so and copies nothing. A restored older copy is
// brought up to the current schema. Without the copy nothing is asked.
void RestoreBackup(App& app);
void RestoreShutdownBackup(App& app);
// The source is picked in the open-file dialog and must be a database of
// this system; a cancelled dialog does nothing.
void RestoreBackupFromFile(App& app);

// Asks `question` under `title`; Yes writes the database `source` over the
// database in use, as the restores do. True when it was written.
bool AskAndReplaceDatabase(App& app, const std::filesystem::path& source, const char* question, const char* title);


}  // namespace kelvaro
