#include "platform/data/ticket_holds.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/data/file_access.h"

namespace kelvaro::detail {

namespace {

// The byte of a ticket: its number, which a file offset holds whole (a
// negative number counts from the top of the offsets' range).
off_t ByteOf(std::int64_t ticket) {
  return ticket >= 0 ? static_cast<off_t>(ticket) : static_cast<off_t>(ticket - INT64_MIN);
}

// F_OFD_SETLK on the ticket's byte: true when the lock was set; errno says
// why not.
bool SetLock(int fd, short type, std::int64_t ticket) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = ByteOf(ticket);
  lock.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool Busy() { return errno == EAGAIN || errno == EACCES; }

}  // namespace

std::filesystem::path TicketHolds::fileFor(const std::filesystem::path& database) {
  return std::filesystem::path(database.native() + "-checkout");
}

TicketHolds::TicketHolds(const std::filesystem::path& database) : file_(fileFor(database)) {}

TicketHolds::~TicketHolds() {
  if (fd_ >= 0) ::close(fd_);  // lets go of every hold with the handle
}

// Made at the first hold or claim: a terminal that never checks out nor
// voids leaves none beside its database.
bool TicketHolds::opened() {
  if (fd_ < 0 && !file_.empty()) {
    fd_ = openLockFile(file_);
    file_.clear();  // tried once
  }
  return fd_ >= 0;
}

// A void's claim lasts its short transaction: waited for on a short
// timer, not in the kernel, so that a terminal frozen in its void holds
// this one no longer than the timeout.
bool TicketHolds::hold(std::int64_t ticket, std::chrono::milliseconds timeout) {
  if (held_.contains(ticket)) return true;
  if (!opened()) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!SetLock(fd_, F_RDLCK, ticket)) {
    if (!Busy() || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  held_.insert(ticket);
  return true;
}

void TicketHolds::letGo(std::int64_t ticket) {
  if (held_.erase(ticket) == 0) return;
  SetLock(fd_, F_UNLCK, ticket);
}

bool TicketHolds::claim(std::int64_t ticket) {
  if (!opened()) return true;
  if (!SetLock(fd_, F_WRLCK, ticket)) return !Busy();
  claimed_.push_back(ticket);
  return true;
}

void TicketHolds::endClaims() {
  for (const std::int64_t ticket : claimed_) SetLock(fd_, held_.contains(ticket) ? F_RDLCK : F_UNLCK, ticket);
  claimed_.clear();
}

}  // namespace kelvaro::detail
