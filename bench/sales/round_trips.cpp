// The round trips a terminal waits for on a server, as a shop on a LAN or
// Wi-Fi feels them: a proxy between the terminal and the benchmark server
// (tests/fixtures/pg_proxy.h) counts the exchanges of each action of a
// cashier's ten-item cash sale, a manager's round of the back office, a
// close-out of 60 tickets, the inventory window with a receiving of ten
// lines and the recipe manager, and a refund, a
// void and Bill LateR's line, and the start-up on the busy year (tests/fixtures/round_trip_walk.h), then times the walks
// again with 0.5, 2 and 5 ms added to each round trip. The counted sale is
// the shop's first: nothing made on the server ahead of it (the kept tables'
// change triggers among them) that a new shop's terminal would not make.
// Prints one table with the walks' goals; runs on a server only
// (KELVARO_BENCH_SERVER).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"

namespace {

using kelvaro::testing::ActionCount;
using kelvaro::testing::Walk;

constexpr double kDelays[] = {0.5, 2, 5};  // ms added to each round trip: cable, busy LAN, Wi-Fi

// One walk on a new terminal of its own through the proxy; each action's
// exchanges and time. Each of its item presses must have rung up a line
// (counted on the database itself, past the proxy), so that no press that
// does nothing is counted or timed.
std::vector<ActionCount> WalkOnce(const Walk& walk, const std::string& database, const std::string& address,
                                  const std::string& setup, const kelvaro::testing::PgProxy& proxy, bool started) {
  const auto presses = std::count_if(walk.actions.begin(), walk.actions.end(),
                                     [](const auto& a) { return a.name.rfind("item press ", 0) == 0; });
  const auto db = kelvaro::Database::open(database);
  const kelvaro::Variant last = db->scalar("SELECT max(ID) FROM tblsales");
  kelvaro::testing::WalkTerminal terminal(kelvaro::bench::ScratchFolder("round-trips"), address, setup, started);
  std::vector<ActionCount> counted = kelvaro::testing::RunWalk(
      terminal.runner(), walk, [&] { return proxy.exchanges(); }, [&] { proxy.command("reset"); });
  const std::int64_t lines = db->scalar("SELECT count(*) FROM tblsales WHERE ID > ?1", {last}).toInt64();
  if (presses > 0 && lines < presses)
    throw std::runtime_error(walk.name + ": " + std::to_string(presses) + " item presses rang up " +
                             std::to_string(lines) + " lines");
  return counted;
}

std::string Times(const std::vector<std::vector<ActionCount>>& timed, std::size_t action) {
  std::string text;
  for (const auto& run : timed) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%s%.0f", text.empty() ? "" : " / ", run[action].milliseconds);
    text += ms;
  }
  return text;
}

// The walk's rows, and its total against its goals.
void Print(const Walk& walk, const std::vector<ActionCount>& counted,
           const std::vector<std::vector<ActionCount>>& timed) {
  std::printf("\n%s\n| %-26s | %11s | %-22s |\n|%s|%s|%s|\n", walk.name.c_str(), "action", "round trips",
              "ms at 0.5 / 2 / 5 ms", std::string(28, '-').c_str(), std::string(13, '-').c_str(),
              std::string(24, '-').c_str());
  long long total = 0, largest = 0;
  for (std::size_t a = 0; a < counted.size(); ++a) {
    total += counted[a].exchanges;
    largest = std::max(largest, counted[a].exchanges);
    std::printf("| %-26s | %11lld | %-22s |\n", counted[a].name.c_str(), counted[a].exchanges, Times(timed, a).c_str());
  }
  std::string totals;
  for (const auto& run : timed) {
    double sum = 0;
    for (const ActionCount& c : run) sum += c.milliseconds;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%s%.0f", totals.empty() ? "" : " / ", sum);
    totals += ms;
  }
  const bool met = total <= walk.goalTotal && largest <= walk.goalAction;
  std::printf("| %-26s | %11lld | %-22s |\n", "whole walk", total, totals.c_str());
  std::printf("goal: at most %lld in all (%lld), at most %lld in any action (%lld): %s\n", walk.goalTotal, total,
              walk.goalAction, largest, met ? "met" : "MISSED");
}

}  // namespace

int main() {
  if (kelvaro::bench::BenchServer().empty()) {
    std::printf("round_trips: runs on a server only (KELVARO_BENCH_SERVER)\n");
    return 0;
  }
  try {
    const std::string& database = kelvaro::bench::BusyYearServerDatabase();
    int serverPort = 0;
    kelvaro::testing::ThroughProxy(database, 0, &serverPort);
    kelvaro::testing::PgProxy proxy("127.0.0.1", serverPort);
    if (!proxy.ok()) throw std::runtime_error("the proxy did not start");
    const std::string address = kelvaro::testing::ThroughProxy(database, proxy.port());
    // Each walk with the rows it needs made again before each run of it
    // (the first run also makes the rows all walks need).
    struct Timed {
      Walk walk;
      std::string eachRun;
      bool started = true;  // the terminal started before the walk
    };
    const Timed walks[] = {{kelvaro::testing::CashierSale(), ""},
                           {kelvaro::testing::ManagerRound(), ""},
                           {kelvaro::testing::CloseOut(), kelvaro::testing::CloseOutTickets()},
                           {kelvaro::testing::BackOffice(), kelvaro::testing::BackOfficeAgain()},
                           {kelvaro::testing::TicketActions(), kelvaro::testing::TicketActionsAgain()},
                           {kelvaro::testing::StartUp(), "", false}};
    std::string setup = kelvaro::testing::WalkSetup() + kelvaro::testing::BackOfficeSetup();
    for (const auto& [walk, eachRun, started] : walks) {
      // Counted with each round trip made 10 ms longer, as the round-trip
      // test counts: a batch the client writes in two parts (a sync inside
      // it) then reaches the proxy whole before any answer, and counts once,
      // as it costs once; without a delay a fast server may answer its first
      // part first, and it would count twice.
      proxy.command("delay 10");
      const std::vector<ActionCount> counted = WalkOnce(walk, database, address, setup + eachRun, proxy, started);
      setup.clear();  // the rows the walks need are there now
      std::vector<std::vector<ActionCount>> timed;
      for (const double delay : kDelays) {
        proxy.command("delay " + std::to_string(delay));
        timed.push_back(WalkOnce(walk, database, address, eachRun, proxy, started));
      }
      Print(walk, counted, timed);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "round_trips: %s\n", e.what());
    return 1;
  }
  return 0;
}
