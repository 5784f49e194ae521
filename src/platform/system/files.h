// Text files and file operations on paths (resolve names with ProgramFolder
// first). Text is kept as the bytes of the file. Failures raise RuntimeError
// with the original's numbers: 53 "File not found", 61 "Disk full",
// 70 "Permission denied", 75 "Path/File access error", 76 "Path not found".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/runtime_error.h"

namespace kelvaro {

// Every line of the file; lines end with CR LF or LF, and a last line needs
// no ending. An empty file has no lines.
std::vector<std::string> readLines(const std::filesystem::path& file);
// The first line; "" for a file without lines.
std::string readFirstLine(const std::filesystem::path& file);
// The whole content as it is.
std::string readText(const std::filesystem::path& file);

// Who may read a file the program creates: as the user's umask says (the
// exports a user asks for), the owner and group only (the shop's records:
// the database's copies, the text backups), or the owner only. The last two
// hold whatever the umask.
enum class FileAccess { UserDefault, OwnerAndGroup, OwnerOnly };

// Creates or replaces the file whole with each line followed by CR LF.
// The content goes to a temporary file beside it first, made new under a
// random name, then takes its name, so a reader never sees half a file and
// nothing planted under a name is written. A target that stands and is no
// regular file (a folder, a device, a pipe, a socket, a link) is refused.
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                FileAccess access = FileAccess::UserDefault);
// The same with the bytes as they are.
void writeBytesWhole(const std::filesystem::path& file, std::string_view bytes,
                     FileAccess access = FileAccess::UserDefault);

// A file written a part at a time, as writeBytesWhole writes it whole: the
// parts go to a temporary file beside it that takes its name at finish(),
// so a failure, or a writer dropped unfinished, leaves an earlier file as it
// was. Failures raise as writeBytesWhole's do.
// Writes bytes to an open file descriptor; false with errno set on failure.
// Empty: the plain write. Tests pass one that fails as a full disk does.
using WriteBytes = std::function<bool(int fd, const char* data, std::size_t size)>;

class WholeFileWriter {
 public:
  explicit WholeFileWriter(const std::filesystem::path& file, FileAccess access = FileAccess::UserDefault,
                           WriteBytes put = {});
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;
  ~WholeFileWriter();  // an unfinished file is removed

  void write(std::string_view bytes);
  // Drops everything written so far.
  void startOver();
  void finish();
  // Syncs the complete file to the disk and closes it under its temporary
  // name, which it keeps (its name: temporary()); placeWrittenFiles puts it
  // in place later, so that several files take their names together.
  void finishUnplaced();
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  [[noreturn]] void abandon(int error);
  std::filesystem::path file_, temporary_;
  WriteBytes put_;
  int fd_ = -1;
};

// Gives each complete temporary file (finishUnplaced) its name, in order,
// then syncs the folders, so the new names outlast a power cut. Raises as
// writeBytesWhole does.
void placeWrittenFiles(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& files);

// The CRC-32 of the bytes (the one of zip and PNG), continued from `crc`
// (0 to begin).
std::uint32_t crc32(std::uint32_t crc, std::string_view bytes);

// What stands at `target` in words ("a folder", "a device", "a pipe (FIFO)",
// "a socket", "a link") when it is something a write must not replace; ""
// when nothing stands there or a regular file does. A link is judged as
// itself, not as what it names.
std::string unreplaceableKind(const std::filesystem::path& target);
// The refusal of such a target: 75, its words naming the target and what it
// is. A caller that words a file step's failure its own way lets this one
// through as it is.
class UnreplaceableTarget : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};
// Raises UnreplaceableTarget naming the target and what it is.
[[noreturn]] void raiseUnreplaceable(const std::filesystem::path& target, const std::string& kind);
// Raises 75 naming it when unreplaceableKind says something; every writer
// here asks it before it writes and again before its file takes the name.
void requireReplaceableFile(const std::filesystem::path& target);

bool fileExists(const std::filesystem::path& file);  // a file, not a folder
bool folderExists(const std::filesystem::path& folder);
// Copies a file, replacing the target, as copyFileWhole does; the copy is
// open to no one the source is closed to.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Copies a file through a temporary file beside the target that takes the
// target's name only once it is complete and synced, so a full or failing
// disk never destroys a copy already there.
void copyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to,
                   const WriteBytes& write = {}, FileAccess access = FileAccess::UserDefault);
// Copies a folder with its files and sub-folders into `to` (created when
// missing), each file as copyFileWhole does, replacing files of the same name.
void copyFolderWhole(const std::filesystem::path& from, const std::filesystem::path& to,
                     const WriteBytes& write = {}, FileAccess access = FileAccess::UserDefault);
// A new, empty file beside `target`, made as the writers here make theirs:
// the target's name, `marker`, this process's id and random letters (what
// removeLeftoversOfEndedProcesses(folder, name + marker) removes once the
// process ended); its name. Raises as writeBytesWhole does.
std::filesystem::path createTemporaryFor(const std::filesystem::path& target, const char* marker,
                                                FileAccess access);
void deleteFile(const std::filesystem::path& file);
// Creates the folder and its parents; nothing when it exists.
void makeFolders(const std::filesystem::path& folder);
// Names of the files (not folders) in the folder that match the pattern
// ('*' any run, '?' one character, letter case ignored), in name order.
std::vector<std::string> listFiles(const std::filesystem::path& folder,
                                   std::string_view pattern = "*");
// Removes the temporary files that processes which no longer run left in the
// folder: names holding `marker` followed by the process id (and a
// temporary file's random letters after a dot), with or without
// the ending of a file a database connection makes beside its database
// ("-wal", "-shm", "-journal", and a shared open's "-writers" and "-checkout").
void removeLeftoversOfEndedProcesses(const std::filesystem::path& folder, std::string_view marker);

}  // namespace kelvaro
