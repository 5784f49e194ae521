#include "platform/data/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::detail {

namespace {
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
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

}  // namespace kelvaro::detail
