// Single-instance detection per program folder: a lock on a file in the
// folder, held as long as the object lives. A second lock on the same folder
// fails whether it comes from another process or from this one.
#pragma once

#include <filesystem>

namespace kelvaro {

class InstanceLock {
 public:
  // Tries to take the lock of the folder; acquired() says whether it did.
  // Raises 75 "Path/File access error" when the lock file can't be opened.
  explicit InstanceLock(const std::filesystem::path& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another instance already runs on this folder.
  bool acquired() const { return fd_ >= 0; }

  static constexpr const char* kFileName = "kelvaro.lock";

 private:
  int fd_ = -1;
};

}  // namespace kelvaro
