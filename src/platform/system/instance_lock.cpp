// The instance lock: flock on the folder's lock file. Each object opens the
// file anew, so two objects in one process exclude each other too; the
// descriptor is closed on exec so started programs don't keep the lock.
#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/value/runtime_error.h"

namespace kelvaro {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
  std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw RuntimeError(75, "Path/File access error");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kelvaro
