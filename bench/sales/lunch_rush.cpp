// A lunch rush: 1, 4, 8, 16 and 32 tills selling at once on the busy year,
// each its own process with its own connection, ringing up sales with no
// pause between taps (NEW SALE, six item presses, the order pad's FINISH,
// check-out in cash) through the real windows as the round-trip walk drives
// them (tests/fixtures/round_trip_walk.h). Each number of tills sells three
// rounds, the numbers taken in turns (1, 4, ... 32, then again), since one
// 10-second round's figures swing by a quarter from run to run. Prints, for
// each number of tills, the medians of the rounds' sales a minute, p50 and
// p95, each round's sales a minute, and the slowest sale of all three; and
// checks that every sale the tills rang up is stored once and whole (its
// ticket paid, its six lines). On the file, or with KELVARO_BENCH_SERVER on
// the server. The sales of each round are removed after it, so that every
// round starts on the same day. No Google Benchmark program: its own table;
// exits non-zero when a sale was lost or doubled.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTills[] = {1, 4, 8, 16, 32};
constexpr int kRounds = 3;  // of each number of tills
constexpr int kItemsPerSale = 6;
constexpr auto kSelling = std::chrono::seconds(10);  // each round's selling time, from the common start

kelvaro::script::Script Commands(const std::string& text) {
  return kelvaro::script::parseScript(text + "\n", "rush");
}

void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) std::_Exit(3);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

// One till: started and logged in, it says so, waits for the start, sells
// until the round's end and writes each sale's seconds to `out`. Never
// returns.
[[noreturn]] void Till(const std::filesystem::path& folder, const std::string& shop, int ready, int go, int out,
                       int number) {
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
    const Clock::time_point end = Clock::now() + kSelling;
    while (Clock::now() < end) {
      const Clock::time_point begun = Clock::now();
      terminal.runner().run(commands);
      const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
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

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
  return values[at];
}

double SalesAMinute(const Round& r) { return static_cast<double>(r.sales.size()) / r.seconds * 60; }

// The median of one figure over the rounds of one number of tills.
template <typename Figure>
double Median(const std::vector<Round>& rounds, Figure figure) {
  std::vector<double> values;
  for (const Round& r : rounds) values.push_back(figure(r));
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Round RunRound(const std::string& shop, int tills) {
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
      Till(folders[static_cast<std::size_t>(t)], shop, ready[1], go[0], out[1], t);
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
  Round round;
  const Clock::time_point start = Clock::now();
  const std::string starts(static_cast<std::size_t>(tills), 'g');
  WriteAll(go[1], starts.data(), starts.size());
  double seconds = 0;
  for (ssize_t n; (n = ::read(out[0], &seconds, sizeof seconds)) == sizeof seconds;) round.sales.push_back(seconds);
  bool allEnded = true;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    allEnded = allEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  round.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (int fd : {ready[0], go[1], out[0]}) ::close(fd);
  const std::unique_ptr<kelvaro::Database> db = kelvaro::Database::open(shop);
  // Every sale once: as many tickets as sales, each paid with its lines.
  const auto count = [&](const std::string& sql) { return db->scalar(sql, {last}).toInt64(); };
  const std::int64_t tickets = count("SELECT count(*) FROM tblreceipt WHERE ID > ?1");
  const std::int64_t paid = count("SELECT count(*) FROM tblreceipt WHERE ID > ?1 AND Status = 'Paid'");
  const std::int64_t whole = count("SELECT count(*) FROM (SELECT Invoice FROM tblsales WHERE Invoice > ?1 "
                                   "GROUP BY Invoice HAVING count(*) = " + std::to_string(kItemsPerSale) + ") AS w");
  const std::int64_t lines = count("SELECT count(*) FROM tblsales WHERE Invoice > ?1");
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

}  // namespace

int main() {
  try {
    const bool onServer = !kelvaro::bench::BenchServer().empty();
    const std::string shop =
        onServer ? kelvaro::bench::BusyYearServerDatabase() : kelvaro::bench::BusyYearShop().string();
    {
      // The tills' cashier, menu and items, once.
      kelvaro::testing::WalkTerminal setup(kelvaro::bench::ScratchFolder("rush-setup"), shop,
                                           kelvaro::testing::WalkSetup());
    }
    std::printf("\nlunch rush on the %s: %d items a sale, %lld s of selling a round, medians of %d rounds\n",
                onServer ? "server" : "file", kItemsPerSale, static_cast<long long>(kSelling.count()), kRounds);
    std::vector<std::vector<Round>> rounds(std::size(kTills));
    for (int turn = 0; turn < kRounds; ++turn)
      for (std::size_t t = 0; t < std::size(kTills); ++t) rounds[t].push_back(RunRound(shop, kTills[t]));
    std::printf("| tills | sales | sales a minute | each round        | p50 ms | p95 ms | max ms | stored once |\n");
    std::printf("|------:|------:|---------------:|-------------------|-------:|-------:|-------:|-------------|\n");
    bool allStored = true;
    for (std::size_t t = 0; t < std::size(kTills); ++t) {
      const std::vector<Round>& of = rounds[t];
      std::size_t sales = 0;
      double slowest = 0;
      bool stored = true;
      std::string each;
      for (const Round& r : of) {
        sales += r.sales.size();
        slowest = std::max(slowest, Percentile(r.sales, 1.0));
        stored = stored && r.stored;
        each += (each.empty() ? "" : " ") + std::to_string(std::lround(SalesAMinute(r)));
      }
      std::printf("| %5d | %5zu | %14.0f | %-17s | %6.0f | %6.0f | %6.0f | %-11s |\n", kTills[t], sales,
                  Median(of, SalesAMinute), each.c_str(),
                  Median(of, [](const Round& r) { return Percentile(r.sales, 0.5); }) * 1000,
                  Median(of, [](const Round& r) { return Percentile(r.sales, 0.95); }) * 1000, slowest * 1000,
                  stored ? "yes" : "NO");
      allStored = allStored && stored;
    }
    std::fflush(stdout);
    return allStored ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lunch_rush: %s\n", e.what());
    return 1;
  }
}
