// Database files and their copies are readable and writable by the owner and
// the group only: shop data (customers, payroll) is not for other accounts.
#pragma once

#include <filesystem>

namespace kelvaro::detail {

// Creates an empty file with owner-and-group access when none exists, so
// SQLite (which keeps a file's mode for its journal files) starts from it.
void createPrivateFile(const std::filesystem::path& file);
// A lock file beside a database (the writers' turn, the check-out's holds),
// made private when missing and opened for reading and writing; -1 when it
// can't be.
int openLockFile(const std::filesystem::path& file);
// Sets owner-and-group access on a file that exists.
void restrictFileAccess(const std::filesystem::path& file);
// Whether the engine's failure (its extended result code, and the system's
// error number of its last file call) is a file that could not grow: a full
// disk, a full quota, the process's file-size limit. `file`: the database
// it wrote, whose files are looked at when the engine kept no number.
bool diskFull(int resultCode, int systemError, const std::filesystem::path& file);

}  // namespace kelvaro::detail
