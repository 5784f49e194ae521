// The tickets this terminal has open in check-out, on a shared file: a
// shared lock on one byte of a small file beside the database
// (`<database>-checkout`), the byte at the ticket's number, held while the
// check-out window is open. A void claims the byte alone, for its
// transaction: it is refused while another terminal holds it, and a
// check-out opened meanwhile waits for the void's end (and then finds the
// ticket gone).
//
// The locks are an open file description's (F_OFD_SETLK), as the writers'
// turn is: they belong to this connection's own handle, two connections of
// one process keep them apart, and the kernel lets go of them when the
// process dies, so a killed till leaves no ticket held. Never the database
// file or its -wal/-shm. A terminal that can't open the file holds nothing
// and claims every ticket (the payment's own check still stands).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

namespace kelvaro::detail {

class TicketHolds {
 public:
  explicit TicketHolds(const std::filesystem::path& database);
  ~TicketHolds();
  TicketHolds(const TicketHolds&) = delete;
  TicketHolds& operator=(const TicketHolds&) = delete;

  // Holds the ticket, waiting up to `timeout` while a void of another
  // terminal claims it; false when it could not be held.
  bool hold(std::int64_t ticket, std::chrono::milliseconds timeout);
  void letGo(std::int64_t ticket);
  // Claims the ticket alone until endClaims(): false while another
  // terminal holds (or claims) it. A ticket this connection holds itself is
  // claimed, and held again at the end.
  bool claim(std::int64_t ticket);
  void endClaims();

  static std::filesystem::path fileFor(const std::filesystem::path& database);

 private:
  bool opened();

  std::filesystem::path file_;  // until it is opened
  int fd_ = -1;
  std::set<std::int64_t> held_;
  std::vector<std::int64_t> claimed_;
};

}  // namespace kelvaro::detail
