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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/round_trip_walk.h"
#include "sales/rush_tills.h"

namespace {

using kelvaro::bench::kItemsPerSale;
using kelvaro::bench::Round;
using kelvaro::bench::RunRound;
using kelvaro::bench::SalesAMinute;

constexpr int kTills[] = {1, 4, 8, 16, 32};
constexpr int kRounds = 3;  // of each number of tills
constexpr auto kSelling = std::chrono::seconds(10);  // each round's selling time, from the common start

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
  return values[at];
}

// The median of one figure over the rounds of one number of tills.
template <typename Figure>
double Median(const std::vector<Round>& rounds, Figure figure) {
  std::vector<double> values;
  for (const Round& r : rounds) values.push_back(figure(r));
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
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
      for (std::size_t t = 0; t < std::size(kTills); ++t) rounds[t].push_back(RunRound(shop, kTills[t], kSelling));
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
