// The text backups of the backup window: where a writer writes and a reader
// reads (the backup folder, the chosen restore folder), the writer and the
// reader of each data set, and the data sets in the order every run takes
// them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/database_copies.h"

namespace kelvaro {

class App;

// The restore source as the backup window holds it: the chosen folder
// ("Nothing": none) and whether the earlier edition's folder was chosen.
struct RestoreSource {
  std::string folder = "Nothing";
  bool earlierEdition = false;
};

// The file in the folder "Backup" beside the program, the folder made when
// it is missing.
std::filesystem::path BackupFilePath(App& app, std::string_view fileName);
// The file in the restore source, its name matched without regard to letter
// case; none for the earlier edition's folder, which no install here has.
std::optional<std::filesystem::path> RestoreFilePath(App& app, const RestoreSource& source,
                                                     std::string_view fileName);

// The list a backup writes last beside its files: each file's name, size,
// count of records and CRC-32. A restore checks each file it names.
inline constexpr const char* kBackupListFile = "backupfiles.lst";

// One data set of the backup window. A writer hands its file's bytes to
// `put` (`startOver` drops them to begin again) and returns the number of
// records written; it raises on failure. A reader raises when its file
// can't be stored or read as a whole (not text, cut off, no record
// readable, not as the backup's list says); a missing file or skipped
// records are no failure, and its messages wait while a restore runs.
struct BackupDataSet {
  const char* box;      // the window's check box
  const char* caption;  // its caption
  const char* fileName;
  std::int64_t (*backup)(App& app, const std::function<void(std::string_view)>& put,
                         const std::function<void()>& startOver);
  void (*restore)(App& app, const RestoreSource& source);
  // The file a backup wrote (`file`, with the count of records the writer
  // gave) read back as the restore reads it, nothing stored and a few
  // records held at a time: raises what the restore would refuse the file
  // for, or the first record or line it would pass over.
  void (*readBack)(const std::filesystem::path& file, std::int64_t records);
  // The reader in two steps (none for the recipes and the plates): the file
  // checked and read with the rows its writes rest on, then the writes it
  // returns, made in the run's transaction.
  std::function<void()> (*read)(App& app, const RestoreSource& source) = nullptr;
};
// The ten data sets in the order of every run.
const std::vector<BackupDataSet>& BackupDataSets();

// Backs up the chosen data sets in table order: every file goes to a
// temporary name in the folder "Backup", is synced and read back as its
// restore reads it (readBack); only once all are
// written do they take their names, the list of files last (it keeps the
// earlier list's lines of the files this run did not write), so that the
// folder restores, at every moment, as the previous backup or as the new
// one. A failure before the switch leaves the previous backup as it was: a
// full disk says so (kBackupDiskFullMessage), any other failure shows the "Error
// Reporting" box. What a killed run left is removed, or its placement
// finished, by the next one. A file its restore would refuse, or pass a
// record of over, is no backup: the run stops before placing anything and
// says so, naming the file and the record. False after a failure.
bool BackupChosenDataSets(App& app, const std::function<bool(const BackupDataSet&)>& chosen);

// Restores the chosen data sets in table order as one transaction: the book
// takes every file, or, when one fails as a whole, none, and the run stops
// there; a run cut off anywhere leaves the book as it was. The run's boxes
// come after its end: the readers' messages, then the failure (the damaged
// file named, a full disk in words (kRestoreDiskFullMessage), or the "Error
// Reporting" box). False after a failure. When every chosen set reads in
// two steps, all is read before the transaction and checked under the lock
// with the writes (on a server with the commit, in one exchange); read again
// while what was read changed meanwhile, then, changed at the last try,
// nothing is restored and the user is told so. Else the run holds the lock that
// pauses the other terminals from its first file to its commit.
bool RestoreDataSets(App& app, const std::function<bool(const BackupDataSet&)>& chosen,
                     const RestoreSource& source);

}  // namespace kelvaro
