// Text files and file operations, with failures raised as the original's
// numbered file errors.
#include "platform/system/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// Reads, writes, copies and lists files, and turns system error codes into RuntimeErrors through
// raise. New content goes into a temporary file that CreateTemporaryBeside makes next to the
// target; closeWritten and placeWritten then close it and rename it to the target's name.
// WholeFileWriter runs these steps for content that comes in parts, copyFileWhole for an existing
// file, and finishUnplaced stops before the rename so that placeWrittenFiles can do several
// together. The process id in a temporary name is what removeLeftoversOfEndedProcesses later reads
// back.
constexpr const char* kRandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

[[noreturn]] void raise(const std::error_code& ec, const fs::path& file) {
  std::error_code ignored;
  int number = 75;
  const char* text = "Path/File access error";
  if (ec == std::errc::no_such_file_or_directory) {
    // Tells a missing file (53) from a missing folder (76). A path without a parent lies in the
    // current folder, which counts as there. Callers that miss a folder itself pass folder / "",
    // whose parent is that folder, so they get 76.
    bool folderThere = file.parent_path().empty() || fs::is_directory(file.parent_path(), ignored);
    number = folderThere ? err::kFileNotFound : 76;
    text = folderThere ? "File not found" : "Path not found";
  } else if (ec == std::errc::no_space_on_device || ec.value() == EDQUOT || ec == std::errc::file_too_large) {
    number = err::kDiskFull;
    text = "Disk full";
  } else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
    number = 70;
    text = "Permission denied";
  }
  throw RuntimeError(number, text);
}

[[noreturn]] void raise(std::errc code, const fs::path& file) {
  raise(std::make_error_code(code), file);
}

// '*' any run, '?' one character, letters compared without regard to case.
bool matches(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  // A star either stands for nothing and is dropped, or takes one character and stays. For
  // "ab.txt" and "*.txt" it takes "a" and "b", then is dropped, and ".txt" matches letter by
  // letter.
  if (pattern[0] == '*')
    return matches(name, pattern.substr(1)) || (!name.empty() && matches(name.substr(1), pattern));
  if (name.empty()) return false;
  bool same = pattern[0] == '?' || std::tolower(static_cast<unsigned char>(pattern[0])) ==
                                       std::tolower(static_cast<unsigned char>(name[0]));
  return same && matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::string unreplaceableKind(const fs::path& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return {};
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISLNK(st.st_mode)) return "a link";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISFIFO(st.st_mode)) return "a pipe (FIFO)";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "not a regular file";
}

void raiseUnreplaceable(const fs::path& target, const std::string& kind) {
  throw UnreplaceableTarget(75, "Path/File access error: " + target.string() + " is " + kind +
                             ", not a file the program may replace; nothing was written.");
}

void requireReplaceableFile(const fs::path& target) {
  if (const std::string kind = unreplaceableKind(target); !kind.empty()) raiseUnreplaceable(target, kind);
}

std::string readText(const fs::path& file) {
  std::error_code ec;
  // A folder or a device at the path also counts as not found; only a regular file that will not
  // open is "Permission denied".
  if (!fs::is_regular_file(file, ec)) raise(std::errc::no_such_file_or_directory, file);
  std::ifstream in(file, std::ios::binary);
  if (!in) raise(std::errc::permission_denied, file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const fs::path& file) {
  std::string text = readText(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Drops the CR of a CR LF. The end > start test matters when the text begins with LF: end is 0
    // there and end - 1 would wrap around.
    std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, stop - start));
    // Steps over the LF. "a\r\n\nb" gives "a", "" and "b"; after a final LF start equals the size,
    // so no extra empty line follows.
    start = end + 1;
  }
  return lines;
}

std::string readFirstLine(const fs::path& file) {
  std::vector<std::string> lines = readLines(file);
  return lines.empty() ? std::string() : lines.front();
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines, FileAccess access) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  writeBytesWhole(file, bytes, access);
}

bool fileExists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

bool folderExists(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}


namespace {

// write may take fewer bytes than asked or be interrupted by a signal, so the rest is sent until
// nothing is left. On failure errno is still that of the write, which callers pass on.
bool PlainWrite(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Removes the unfinished file, then raises `error` for the target.
[[noreturn]] void dropAndRaise(const fs::path& temporary, const std::error_code& error, const fs::path& target) {
  std::error_code ignored;
  fs::remove(temporary, ignored);
  raise(error, target);
}

// Closes the descriptor and removes the unfinished file, then raises.
[[noreturn]] void abandon(int fd, const fs::path& temporary, int error, const fs::path& target) {
  ::close(fd);
  // The error number came in as an argument, so the close before this line cannot change what is
  // reported.
  dropAndRaise(temporary, std::error_code(error, std::generic_category()), target);
}

// Closes the complete file under its temporary name; a failed close removes
// it and raises.
void closeWritten(int fd, const fs::path& temporary, const fs::path& target) {
  // A close can still report a write that failed late, so the file is not given its name until
  // this has succeeded.
  if (::close(fd) != 0) dropAndRaise(temporary, std::error_code(errno, std::generic_category()), target);
}

// Gives the complete, closed file its name; a failed rename removes it and
// raises.
void placeWritten(const fs::path& temporary, const fs::path& target) {
  // The writers checked the target before they began, but something else may stand there by now,
  // and a rename would replace a link, a pipe or a device node without complaint.
  if (const std::string kind = unreplaceableKind(target); !kind.empty()) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    raiseUnreplaceable(target, kind);
  }
  std::error_code ec;
  // The temporary file is in the target's folder, so this is a rename within one folder: a reader
  // opens either the old file or the complete new one.
  fs::rename(temporary, target, ec);
  if (ec) dropAndRaise(temporary, ec, target);
}

// A new file for writing with the access asked for: a mode the umask
// narrows, or one set afterwards whatever the umask (before any byte is in
// it). It is made new, never opened through a link or over a file already
// there, so nothing planted at the name is written. -1 with errno set on
// failure.
int CreateForWriting(const fs::path& file, FileAccess access) {
  const mode_t mode = access == FileAccess::OwnerOnly       ? S_IRUSR | S_IWUSR
                      : access == FileAccess::OwnerAndGroup ? S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP
                                                            : 0666;
  // O_EXCL makes a name already in use fail with EEXIST, which CreateTemporaryBeside takes as the
  // sign to try another.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  // The umask has already narrowed the mode given to open, so the two restricted kinds set it
  // again. UserDefault skips this, since fchmod would undo the user's umask.
  if (fd >= 0 && access != FileAccess::UserDefault && ::fchmod(fd, mode) != 0) {
    // Kept because close and unlink may overwrite errno, which the caller reads.
    const int error = errno;
    ::close(fd);
    ::unlink(file.c_str());
    errno = error;
    return -1;
  }
  return fd;
}

// A new temporary file beside `target`, as mkstemp makes one: the target's
// name, `marker` and this process's id (so that a later run removes what an
// ended one left), then random letters nobody can guess. Its name goes to
// `temporary`; -1 with errno set on failure.
int CreateTemporaryBeside(const fs::path& target, const char* marker, FileAccess access, fs::path& temporary) {
  static std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For "list.txt", marker ".tmp" and process 4321 the name becomes "list.txt.tmp4321." and
    // eight letters. The dot lets the cleanup tell the id from letters that may themselves be
    // digits.
    std::string suffix = std::string(marker) + std::to_string(::getpid()) + ".";
    // 62 is the length of kRandomLetters; the two must change together.
    for (int i = 0; i < 8; ++i) suffix += kRandomLetters[random() % 62];
    temporary = target;
    temporary += suffix;
    const int fd = CreateForWriting(temporary, access);
    // Only a name already taken is worth another attempt; a full disk or a missing folder would
    // fail the same way each time.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

WholeFileWriter::WholeFileWriter(const fs::path& file, FileAccess access, WriteBytes put)
    : file_(file), put_(std::move(put)) {
  // Checked before the temporary file is made, so a refused target leaves nothing behind.
  requireReplaceableFile(file);
  fd_ = CreateTemporaryBeside(file, ".tmp", access, temporary_);
  if (fd_ < 0) {
    // Saved first, because the folder check below may change errno.
    const int error = errno;
    // A bare file name has an empty parent, which would not count as a folder, so "." is asked
    // instead. A missing folder ends as 76.
    if (!folderExists(file.parent_path().empty() ? fs::path(".") : file.parent_path()))
      raise(std::errc::no_such_file_or_directory, file);
    raise(error == ENOSPC || error == EDQUOT || error == EFBIG ? std::errc::no_space_on_device
                                                               : std::errc::permission_denied,
          file);
  }
}

// fd_ also tells whether the writer still owns its temporary file. finish, finishUnplaced and
// abandon set it to -1, and then nothing is closed or removed here.
WholeFileWriter::~WholeFileWriter() {
  if (fd_ < 0) return;
  ::close(fd_);
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

// Gives up fd_ before raising, so the destructor does not close the same number again, which might
// by then belong to another file. The qualified name is needed because this method hides the free
// function.
void WholeFileWriter::abandon(int error) { kelvaro::abandon(std::exchange(fd_, -1), temporary_, error, file_); }

void WholeFileWriter::write(std::string_view bytes) {
  if (bytes.empty()) return;
  // Either way of writing leaves its reason in errno, which abandon receives before any cleanup
  // runs.
  if (!(put_ ? put_(fd_, bytes.data(), bytes.size()) : PlainWrite(fd_, bytes.data(), bytes.size()))) abandon(errno);
}

void WholeFileWriter::startOver() {
  // Truncating does not move the write position. Without the seek, the next write would land at
  // the old offset and leave zero bytes before it.
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) abandon(errno);
}

void WholeFileWriter::finish() {
  // fd_ is given up first because closeWritten may raise, and it has closed the descriptor by
  // then.
  closeWritten(std::exchange(fd_, -1), temporary_, file_);
  placeWritten(temporary_, file_);
}

// Afterwards the destructor leaves the temporary file alone, so the caller has to place it or
// remove it. The sync comes before the rename done later, so that a name is not given to content
// still on its way to the disk.
void WholeFileWriter::finishUnplaced() {
  if (::fsync(fd_) != 0) abandon(errno);
  closeWritten(std::exchange(fd_, -1), temporary_, file_);
}

// Each pair is the temporary file, then its final name. An error stops at that pair: files placed
// before it keep their new names, and the remaining temporary files stay where they are.
void placeWrittenFiles(const std::vector<std::pair<fs::path, fs::path>>& files) {
  std::vector<fs::path> folders;
  for (const auto& [temporary, file] : files) {
    requireReplaceableFile(file);
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) raise(ec, file);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // Each folder is noted once, so three files in one folder cost one sync.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const fs::path& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) raise(std::error_code(errno, std::generic_category()), folder);
    const bool synced = ::fsync(fd) == 0;
    // Read before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (!synced) raise(std::error_code(error, std::generic_category()), folder);
  }
}

std::uint32_t crc32(std::uint32_t crc, std::string_view bytes) {
  // Built once, on the first call: entry n is the effect of shifting the byte n through the
  // register, low bit first.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Undoes the inversion made on return, which is what lets a sum be continued: crc32(crc32(0,
  // "ab"), "cd") equals crc32(0, "abcd").
  crc = ~crc;
  for (const char b : bytes) crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void writeBytesWhole(const fs::path& file, std::string_view bytes, FileAccess access) {
  WholeFileWriter writer(file, access);
  writer.write(bytes);
  writer.finish();
}

// Made new and put in place as copyFileWhole does; the copy is open to no
// one the source is closed to.
void copyFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // The error is not looked at, because copyFileWhole raises for a missing source itself.
  const fs::perms mode = fs::status(from, ec).permissions();
  const bool closedToOthers = (mode & fs::perms::others_all) == fs::perms::none;
  const bool closedToGroup = (mode & fs::perms::group_all) == fs::perms::none;
  copyFileWhole(from, to, {},
                !closedToOthers ? FileAccess::UserDefault
                : closedToGroup ? FileAccess::OwnerOnly
                                : FileAccess::OwnerAndGroup);
}

void copyFileWhole(const fs::path& from, const fs::path& to, const WriteBytes& write, FileAccess access) {
  if (!fileExists(from)) raise(std::errc::no_such_file_or_directory, from);
  std::ifstream in(from, std::ios::binary);
  if (!in) raise(std::errc::permission_denied, from);
  requireReplaceableFile(to);
  fs::path temporary;
  const int fd = CreateTemporaryBeside(to, ".part", access, temporary);
  if (fd < 0) raise(std::error_code(errno, std::generic_category()), to);
  // When no function was given this binds to a temporary, which the const reference keeps alive to
  // the end of the function.
  const WriteBytes& put = write ? write : WriteBytes(PlainWrite);
  std::vector<char> buffer(1 << 20);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // The last read usually comes up short and sets the stream's fail state, yet its bytes count.
    // A file of 2.5 MiB is written as two full buffers and a half one before the loop ends.
    if (got > 0 && !put(fd, buffer.data(), got)) abandon(fd, temporary, errno, to);
  }
  // Reaching the end sets eof and fail, so only bad() marks a real read error.
  if (in.bad()) abandon(fd, temporary, EIO, to);
  // Synced before the rename, so the old copy is not given up for content that has not reached the
  // disk.
  if (::fsync(fd) != 0) abandon(fd, temporary, errno, to);
  closeWritten(fd, temporary, to);
  placeWritten(temporary, to);
}

fs::path createTemporaryFor(const fs::path& target, const char* marker, FileAccess access) {
  fs::path temporary;
  const int fd = CreateTemporaryBeside(target, marker, access, temporary);
  if (fd < 0) raise(std::error_code(errno, std::generic_category()), target);
  // Only the name is handed on; the empty file stays, and the caller has to fill, rename or remove
  // it.
  closeWritten(fd, temporary, target);
  return temporary;
}

void copyFolderWhole(const fs::path& from, const fs::path& to, const WriteBytes& write, FileAccess access) {
  // The added "" makes raise look at the folder itself, giving "Path not found" instead of "File
  // not found".
  if (!folderExists(from)) raise(std::errc::no_such_file_or_directory, from / "");
  makeFolders(to);
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = to / it->path().filename();
    // Both tests follow links, so a linked folder is copied as a folder with its content. Entries
    // that are neither, such as pipes, are passed over.
    if (it->is_directory(ec))
      copyFolderWhole(it->path(), target, write, access);
    else if (it->is_regular_file(ec))
      copyFileWhole(it->path(), target, write, access);
  }
  if (ec) raise(ec, from);
}

void deleteFile(const fs::path& file) {
  // Also keeps folders out, since fs::remove would delete an empty one.
  if (!fileExists(file)) raise(std::errc::no_such_file_or_directory, file);
  std::error_code ec;
  fs::remove(file, ec);
  if (ec) raise(ec, file);
}

void makeFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) raise(ec, folder);
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view pattern) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) raise(std::errc::no_such_file_or_directory, folder / "");
  std::vector<std::string> names;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && matches(name, pattern)) names.push_back(name);
  }
  // A directory is read in no set order. The sort is by byte, so "B.txt" comes before "a.txt".
  std::sort(names.begin(), names.end());
  return names;
}

void removeLeftoversOfEndedProcesses(const fs::path& folder, std::string_view marker) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The last marker counts, so one that is part of the target's own name is not taken for the
    // start of the id.
    const std::size_t mark = name.rfind(marker);
    if (mark == std::string::npos) continue;
    // For marker ".tmp" the name "shop.db.tmp4321.Ab3dE9xQ-wal" leaves "4321.Ab3dE9xQ-wal" here;
    // the ending goes first, then the dot with its letters, and "4321" remains.
    std::string pid = name.substr(mark + marker.size());
    for (std::string_view suffix : {"-wal", "-shm", "-journal", "-writers", "-checkout"})
      if (pid.ends_with(suffix)) pid.erase(pid.size() - suffix.size());
    // A temporary file's random letters after the id.
    if (const std::size_t dot = pid.find('.'); dot != std::string::npos && dot + 1 < pid.size() &&
                                               pid.find_first_not_of(kRandomLetters, dot + 1) == std::string::npos)
      pid.erase(dot);
    // Whatever is not a plain number belongs to something else and stays. Nine digits at most keep
    // the value within a 32-bit process id.
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const long id = std::stol(pid);
    // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means it is
    // gone; a refusal for lack of rights means it runs, so its file stays. An id of 0 is left out
    // because kill would take it as the caller's own process group.
    if (id > 0 && ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace kelvaro
