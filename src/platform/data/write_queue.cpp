#include "platform/data/write_queue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <optional>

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

// The queue file: its first 8 bytes hold the next ticket, which a lock on
// byte 0 guards; ticket t's holder locks the byte at kSlots + t % kSlots
// from the moment it takes its ticket until its transaction ends. Each
// waiter waits on its predecessor's byte alone, so that the turn passes in
// the order the tickets were taken, one waiter woken at a time. A waiter
// that dies lets its byte go and its successor waits no longer for it; the
// engine's own lock still keeps two writers apart then.
//
// A waiter woken by the kernel runs some 50 microseconds after it was let
// go, a good part of a short transaction, and the turn would sit idle that
// long at every hand-over. So ticket t's holder also locks the byte at
// 2 * kSlots + t % kSlots until its turn comes: its successor sleeps on that
// one, wakes while t's transaction runs, and then watches for its end
// without sleeping (bytes 8-15 hold the last ticket let go; the
// predecessor's byte is tried now and then, for one that died or gave up),
// for a bounded time before it sleeps on the byte after all. One waiter
// watches at a time, the next in line.
constexpr off_t kEntry = 0;
constexpr off_t kLetGo = 8;
constexpr off_t kSlots = 4096;
constexpr auto kWatch = std::chrono::milliseconds(2);        // then the kernel's wait
constexpr auto kTryEvery = std::chrono::microseconds(50);   // the predecessor's byte, while watching

off_t SlotOf(std::uint64_t ticket) { return kSlots + static_cast<off_t>(ticket % kSlots); }
off_t QueuedSlotOf(std::uint64_t ticket) { return 2 * kSlots + static_cast<off_t>(ticket % kSlots); }

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

struct flock ByteLock(short type, off_t at) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  return lock;
}

bool TryLock(int fd, off_t at) {
  struct flock lock = ByteLock(F_WRLCK, at);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void Unlock(int fd, off_t at) {
  struct flock lock = ByteLock(F_UNLCK, at);
  ::fcntl(fd, F_OFD_SETLK, &lock);
}

// Waits for bytes' locks until one deadline: the wake timer, made at the
// first wait that blocks, interrupts the kernel's wait at the deadline.
class ByteWait {
 public:
  enum Result { Taken, TimedOut, Unqueued /* the file system has no such locks */ };
  ByteWait(int fd, std::chrono::milliseconds timeout)
      : fd_(fd), deadline_(std::chrono::steady_clock::now() + timeout) {}

  Result lock(off_t at) {
    if (TryLock(fd_, at)) return Taken;
    if (errno != EAGAIN && errno != EACCES) return Unqueued;
    if (!wake_) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
      wake_.emplace(std::max(left, std::chrono::milliseconds(1)));
      if (!wake_->made()) return Unqueued;
    }
    for (;;) {
      struct flock lock = ByteLock(F_WRLCK, at);
      if (::fcntl(fd_, F_OFD_SETLKW, &lock) == 0) return Taken;
      if (errno != EINTR) return Unqueued;
      if (std::chrono::steady_clock::now() >= deadline_) return TimedOut;
    }
  }

 private:
  int fd_;
  std::chrono::steady_clock::time_point deadline_;
  std::optional<WakeTimer> wake_;
};

}  // namespace

std::filesystem::path WriteQueue::fileFor(const std::filesystem::path& database) {
  return std::filesystem::path(database.native() + "-writers");
}

WriteQueue::WriteQueue(const std::filesystem::path& database) : file_(fileFor(database)) {}

// The file is made at the first write: a connection that only reads (a
// backup looked at, a file checked) leaves none beside its database.
bool WriteQueue::opened() {
  if (fd_ < 0 && !file_.empty()) {
    fd_ = openLockFile(file_);
    file_.clear();  // tried once
  }
  return fd_ >= 0;
}

WriteQueue::~WriteQueue() {
  if (fd_ >= 0) ::close(fd_);  // lets go of the turn with the handle
}

bool WriteQueue::take(std::chrono::milliseconds timeout) {
  if (held_ || !opened()) return true;
  ByteWait wait(fd_, timeout);
  // A ticket, and its byte locked, under the entry's lock.
  const ByteWait::Result entered = wait.lock(kEntry);
  if (entered != ByteWait::Taken) return entered == ByteWait::Unqueued;
  std::uint64_t ticket = 0;
  if (::pread(fd_, &ticket, sizeof ticket, kEntry) != static_cast<ssize_t>(sizeof ticket)) ticket = 0;
  const off_t own = SlotOf(ticket), ownQueued = QueuedSlotOf(ticket);
  const std::uint64_t next = ticket + 1;
  // A byte still held 4096 tickets on, or a file that can't be written: no
  // turn to wait for.
  bool queued = TryLock(fd_, own);
  if (queued && !TryLock(fd_, ownQueued)) {
    Unlock(fd_, own);
    queued = false;
  }
  if (queued && ::pwrite(fd_, &next, sizeof next, kEntry) != static_cast<ssize_t>(sizeof next)) {
    Unlock(fd_, ownQueued);
    Unlock(fd_, own);
    queued = false;
  }
  Unlock(fd_, kEntry);
  if (!queued) return true;
  const auto giveUp = [&] {
    Unlock(fd_, ownQueued);
    Unlock(fd_, own);
    return false;
  };
  // Woken when the ticket before has its turn, then watching for its end.
  const std::uint64_t previous = ticket - 1;
  const off_t before = SlotOf(previous), beforeQueued = QueuedSlotOf(previous);
  const ByteWait::Result turnCame = wait.lock(beforeQueued);
  if (turnCame == ByteWait::TimedOut) return giveUp();
  if (turnCame == ByteWait::Taken) Unlock(fd_, beforeQueued);
  if (!watchLetGo(previous, before)) {
    // The turn comes when the ticket before lets its byte go.
    const ByteWait::Result waited = wait.lock(before);
    if (waited == ByteWait::TimedOut) return giveUp();
    if (waited == ByteWait::Taken) Unlock(fd_, before);
  }
  held_ = true;
  slot_ = own;
  ticket_ = ticket;
  Unlock(fd_, ownQueued);  // the next in line starts watching
  return true;
}

// Whether the ticket before let go of its turn within the watch: its byte
// is then free (no one but this waiter waits on it).
bool WriteQueue::watchLetGo(std::uint64_t previous, off_t before) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (;;) {
    if (TryLock(fd_, before)) {
      Unlock(fd_, before);
      return true;
    }
    const Clock::time_point tried = Clock::now();
    if (tried - start >= kWatch) return false;
    for (bool told = false; !told && Clock::now() - tried < kTryEvery;) {
      for (int i = 0; i < 16; ++i) Pause();
      std::uint64_t letGo = 0;
      told = ::pread(fd_, &letGo, sizeof letGo, kLetGo) == static_cast<ssize_t>(sizeof letGo) && letGo == previous;
    }
  }
}

void WriteQueue::release() {
  if (!held_) return;
  held_ = false;
  Unlock(fd_, slot_);
  // Then told to the one watching, which finds the byte free (or, when this
  // can't be written, on its next try of the byte).
  tellsLetGo_ = tellsLetGo_ && ::pwrite(fd_, &ticket_, sizeof ticket_, kLetGo) == static_cast<ssize_t>(sizeof ticket_);
}

}  // namespace kelvaro::detail
