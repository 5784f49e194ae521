#include "platform/data/file_access.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kelvaro::detail {

namespace {
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
constexpr rlim_t kLargestPage = 65536;
}  // namespace

void createPrivateFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateMode);
  if (fd < 0) return;  // an existing file keeps its mode
  ::fchmod(fd, kPrivateMode);  // the same mode whatever the umask
  ::close(fd);
}

int openLockFile(const std::filesystem::path& file) {
  createPrivateFile(file);
  return ::open(file.c_str(), O_RDWR | O_CLOEXEC);
}

void restrictFileAccess(const std::filesystem::path& file) { ::chmod(file.c_str(), kPrivateMode); }

bool diskFull(int resultCode, int systemError, const std::filesystem::path& file) {
  if ((resultCode & 0xff) == SQLITE_FULL) return true;
  if ((resultCode & 0xff) != SQLITE_IOERR) return false;
  if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) return true;
  // The engine keeps no error number for a write refused past the
  // process's file-size limit: the files it writes are looked at instead,
  // and the room left on their disk.
  if (resultCode != SQLITE_IOERR_WRITE || file.empty()) return false;
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    for (const char* suffix : {"", "-wal", "-journal"}) {
      struct stat st {};
      const std::string name = file.string() + suffix;
      if (::stat(name.c_str(), &st) == 0 && static_cast<rlim_t>(st.st_size) + kLargestPage >= limit.rlim_cur)
        return true;
    }
  struct statvfs disk {};
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return ::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

}  // namespace kelvaro::detail
