// Single-instance detection per program folder.
#include "platform/system/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "fixtures/temp_folder.h"

namespace kelvaro {
namespace {

using testing::TempFolder;

// A second lock on the same folder fails while the first lives, also in the
// same process; other folders are independent.
TEST(InstanceLockTest, SecondLockOnFolderFails) {
  TempFolder folder, other;
  auto first = std::make_unique<InstanceLock>(folder.path());
  EXPECT_TRUE(first->acquired());
  EXPECT_FALSE(InstanceLock(folder.path()).acquired());
  EXPECT_TRUE(InstanceLock(other.path()).acquired());
  first.reset();
  EXPECT_TRUE(InstanceLock(folder.path()).acquired());
}

// Another process sees the folder as taken.
TEST(InstanceLockTest, OtherProcessSeesRunningInstance) {
  TempFolder folder;
  InstanceLock lock(folder.path());
  ASSERT_TRUE(lock.acquired());
  pid_t child = fork();
  if (child == 0) _exit(InstanceLock(folder.path()).acquired() ? 0 : 7);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace kelvaro
