#include "platform/data/write_queue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/data/file_access.h"

namespace kelvaro::detail {

namespace {

// The signal that ends a wait for the turn at its timeout: a timer of the
// waiting thread's own sends it, and its handler does nothing, so that the
// kernel's wait returns (EINTR) and the deadline is looked at.
int WakeSignal() { return SIGRTMAX - 3; }

void InstallWakeHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the lock's wait must return
    ::sigaction(WakeSignal(), &action, nullptr);
  });
}

// A timer that sends the calling thread the wake signal after `after`, and
// every few milliseconds from then on (one that came before the wait began
// would otherwise be missed).
class WakeTimer {
 public:
  explicit WakeTimer(std::chrono::milliseconds after) {
    InstallWakeHandler();
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = WakeSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
    made_ = true;
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(after.count() / 1000);
    when.it_value.tv_nsec = static_cast<long>(after.count() % 1000) * 1000000L + 1;
    when.it_interval.tv_nsec = 5 * 1000000L;
    ::timer_settime(timer_, 0, &when, nullptr);
  }
  ~WakeTimer() {
    if (made_) ::timer_delete(timer_);
  }
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;
  bool made() const { return made_; }

 private:
  timer_t timer_{};
  bool made_ = false;
};

struct flock TurnLock(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  return lock;
}

}  // namespace

std::filesystem::path WriteQueue::fileFor(const std::filesystem::path& database) {
  return std::filesystem::path(database.native() + "-writers");
}

WriteQueue::WriteQueue(const std::filesystem::path& database) {
  const std::filesystem::path file = fileFor(database);
  createPrivateFile(file);
  fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
}

WriteQueue::~WriteQueue() {
  if (fd_ >= 0) ::close(fd_);  // lets go of the turn with the handle
}

bool WriteQueue::take(std::chrono::milliseconds timeout) {
  if (fd_ < 0 || held_) return true;
  struct flock lock = TurnLock(F_WRLCK);
  if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) return held_ = true;
  if (errno != EAGAIN && errno != EACCES) return true;  // no such locks on this file system
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const WakeTimer wake(timeout);
  if (!wake.made()) return true;  // no bounded wait: the engine's lock alone
  for (;;) {
    lock = TurnLock(F_WRLCK);
    if (::fcntl(fd_, F_OFD_SETLKW, &lock) == 0) return held_ = true;
    if (errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

void WriteQueue::release() {
  if (!held_) return;
  held_ = false;
  struct flock lock = TurnLock(F_UNLCK);
  ::fcntl(fd_, F_OFD_SETLK, &lock);
}

}  // namespace kelvaro::detail
