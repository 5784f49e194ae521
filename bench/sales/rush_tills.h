// The lunch rush's tills: each its own process with its own connection,
// ringing up sales with no pause between taps (NEW SALE, six item presses,
// the order pad's FINISH, check-out in cash) through the real windows as the
// round-trip walk drives them (tests/fixtures/round_trip_walk.h), for a
// round's selling time from a common start; and the round that runs them and
// checks that every sale they rang up is stored once and whole (its ticket
// paid, its six lines), its sales removed after it. Used by the lunch rush
// and the stalled-terminal benchmark.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"

namespace kelvaro::bench {

using RushClock = std::chrono::steady_clock;

inline constexpr int kItemsPerSale = 6;

inline kelvaro::script::Script Commands(const std::string& text) {
  return kelvaro::script::parseScript(text + "\n", "rush");
}

inline void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) std::_Exit(3);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

// One till: started and logged in, it says so, waits for the start, sells
// for `selling` and writes each sale's seconds to `out`. Never returns.
[[noreturn]] inline void Till(const std::filesystem::path& folder, const std::string& shop, int ready, int go,
                              int out, int number, RushClock::duration selling) {
  try {
    kelvaro::testing::WalkTerminal terminal(folder, shop);
    terminal.runner().run(
        Commands("click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin"));
    std::string sale =
        "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
        "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\n";
    for (int i = 1; i <= kItemsPerSale; ++i) sale += "click fraQuick.cmdItem(" + std::to_string(i) + ")\n";
    sale += "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
            "type fraReceipt.txtReceived \"100\"\nclick fraReceipt.Command2\n"
            "expect msg \"CHECK-OUT COMPLETED, THANK YOU\"";
    const kelvaro::script::Script commands = Commands(sale);
    const char yes = 1;
    WriteAll(ready, &yes, 1);
    char start = 0;
    if (::read(go, &start, 1) != 1) std::_Exit(4);
    const RushClock::time_point end = RushClock::now() + selling;
    while (RushClock::now() < end) {
      const RushClock::time_point begun = RushClock::now();
      terminal.runner().run(commands);
      const double seconds = std::chrono::duration<double>(RushClock::now() - begun).count();
      WriteAll(out, &seconds, sizeof seconds);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "till %d: %s\n", number, e.what());
    std::_Exit(2);
  }
  // The process's scratch folders and the server's copy belong to the parent.
  std::_Exit(0);
}

struct Round {
  std::vector<double> sales;  // each sale's seconds
  double seconds = 0;         // from the start to the last till's end
  bool stored = false;        // every sale stored once and whole
};

// What this process does beside the tills in a round: `prepare` before it
// (rows of its own, ahead of the round's sales; on a connection it closes),
// `ready` once they are started (its own connections made only then, none
// being open while the tills are made), `selling` right after their start,
// while they sell.
struct RoundGuest {
  std::function<void()> prepare;
  std::function<void()> ready;
  std::function<void()> selling;
};

inline Round RunRound(const std::string& shop, int tills, RushClock::duration selling = std::chrono::seconds(10),
                      const RoundGuest& guest = {}) {
  if (guest.prepare) guest.prepare();
  // No connection of this process is open while the tills are made.
  const kelvaro::Variant last = kelvaro::Database::open(shop)->scalar("SELECT max(ID) FROM tblreceipt");
  std::vector<std::filesystem::path> folders;  // the tills' program folders, removed by this process at exit
  for (int t = 0; t < tills; ++t) folders.push_back(kelvaro::bench::ScratchFolder("rush-till"));
  int ready[2], go[2], out[2];
  if (::pipe(ready) != 0 || ::pipe(go) != 0 || ::pipe(out) != 0) throw std::runtime_error("no pipe");
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (int t = 0; t < tills; ++t) {
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      ::close(out[0]);
      Till(folders[static_cast<std::size_t>(t)], shop, ready[1], go[0], out[1], t, selling);
    }
    children.push_back(child);
  }
  ::close(ready[1]);
  ::close(go[0]);
  ::close(out[1]);
  for (int t = 0; t < tills; ++t) {
    char yes = 0;
    if (::read(ready[0], &yes, 1) != 1) throw std::runtime_error("a till did not start");
  }
  if (guest.ready) guest.ready();
  Round round;
  const RushClock::time_point start = RushClock::now();
  const std::string starts(static_cast<std::size_t>(tills), 'g');
  WriteAll(go[1], starts.data(), starts.size());
  if (guest.selling) guest.selling();
  double seconds = 0;
  for (ssize_t n; (n = ::read(out[0], &seconds, sizeof seconds)) == sizeof seconds;) round.sales.push_back(seconds);
  bool allEnded = true;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    allEnded = allEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  round.seconds = std::chrono::duration<double>(RushClock::now() - start).count();
  for (int fd : {ready[0], go[1], out[0]}) ::close(fd);
  const std::unique_ptr<kelvaro::Database> db = kelvaro::Database::open(shop);
  // Every sale once: as many tickets as sales, each paid with its lines.
  // The tills' tickets are their cashier's (7001): a guest's own tickets
  // (another employee's, the manager's) and their lines are left out.
  const auto count = [&](const std::string& sql) { return db->scalar(sql, {last}).toInt64(); };
  const std::string tillTickets = "ID > ?1 AND EmpID = 7001";
  const std::string tillLines =
      "Invoice > ?1 AND Invoice NOT IN (SELECT ID FROM tblreceipt WHERE ID > ?1 AND coalesce(EmpID, 0) <> 7001)";
  const std::int64_t tickets = count("SELECT count(*) FROM tblreceipt WHERE " + tillTickets);
  const std::int64_t paid = count("SELECT count(*) FROM tblreceipt WHERE " + tillTickets + " AND Status = 'Paid'");
  const std::int64_t whole = count("SELECT count(*) FROM (SELECT Invoice FROM tblsales WHERE " + tillLines +
                                   " GROUP BY Invoice HAVING count(*) = " + std::to_string(kItemsPerSale) + ") AS w");
  const std::int64_t lines = count("SELECT count(*) FROM tblsales WHERE " + tillLines);
  const auto sales = static_cast<std::int64_t>(round.sales.size());
  round.stored = allEnded && tickets == sales && paid == sales && whole == sales && lines == sales * kItemsPerSale;
  if (!round.stored)
    std::fprintf(stderr, "%d tills: %lld sales rung up, %lld tickets, %lld paid, %lld whole, %lld lines%s\n", tills,
                 static_cast<long long>(sales), static_cast<long long>(tickets), static_cast<long long>(paid),
                 static_cast<long long>(whole), static_cast<long long>(lines), allEnded ? "" : "; a till failed");
  {
    kelvaro::Database::Transaction write(*db);
    db->execute("DELETE FROM tblsales WHERE Invoice > ?1", {last});
    db->execute("DELETE FROM tblreceipt WHERE ID > ?1", {last});
    write.commit();
  }
  if (db->onServer()) {
    db->executeScript("VACUUM tblreceipt");
    db->executeScript("VACUUM tblsales");
    db->executeScript("CHECKPOINT");
  }
  // The round's writes on the disk before the next round starts: otherwise
  // the next round's syncs wait behind their writing back.
  ::sync();
  return round;
}

inline double SalesAMinute(const Round& r) { return static_cast<double>(r.sales.size()) / r.seconds * 60; }

}  // namespace kelvaro::bench
