// The turn of the terminals that write to one shop's file: a lock on a small
// file beside the database (`<database>-writers`), taken before the engine's
// write lock (BEGIN IMMEDIATE) and let go when the transaction ends. Its
// waiters sleep in the kernel, which wakes them the moment it is let go;
// without it each waiter tried the engine's lock on a timer, the lock sat
// idle while they slept, and a terminal could be passed over for seconds.
//
// The turn passes in the order the terminals asked for it (a ticket each),
// each waiter woken alone when the one before it is done.
//
// The lock is an open file description's (F_OFD_SETLKW): it belongs to this
// connection's own handle of the queue file, so no other handle the process
// closes drops it, and the kernel lets go of it when the process dies. Never
// the database file or its -wal/-shm: their locks are the engine's. A
// terminal that can't open the queue file, or one that does not take its
// turn here (an older program), still waits on the engine's lock as before.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace kelvaro::detail {

class WriteQueue {
 public:
  explicit WriteQueue(const std::filesystem::path& database);
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  // Waits up to `timeout` for this connection's turn. False when the turn
  // did not come in time; true also when there is no queue file (nothing to
  // wait for: the engine's lock decides).
  bool take(std::chrono::milliseconds timeout);
  // Lets the next waiter go; nothing when the turn is not held.
  void release();
  // Whether this connection has the turn (not when there is no queue file),
  // and the turn's ticket: the turns are numbered for all the terminals.
  bool held() const { return held_; }
  std::uint64_t ticket() const { return ticket_; }

  static std::filesystem::path fileFor(const std::filesystem::path& database);

 private:
  bool opened();
  bool watchLetGo(std::uint64_t previous, long before);

  std::filesystem::path file_;  // until it is opened
  int fd_ = -1;
  bool held_ = false;
  long slot_ = 0;  // the byte this connection holds while it has its ticket
  std::uint64_t ticket_ = 0;  // the ticket of the turn held
  bool tellsLetGo_ = true;    // until the file can't be written
};

}  // namespace kelvaro::detail
