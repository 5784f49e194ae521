// Benchmarks of the labour view's day and the payroll history's list on the
// busy year (2,000 shifts a day, 52,000 paychecks), each against one
// hand-written query returning the same rows.
#include <benchmark/benchmark.h>

#include <string>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "staff/labour/labour_day.h"
#include "staff/labour/payroll_grid.h"

namespace kelvaro {
namespace {

// Called before each timed loop, so the cost of opening the file stays out of the figures.
std::unique_ptr<Database> Open() { return Database::open(bench::BusyYearFolder() / "varda.mdb"); }

// Hands every cell to DoNotOptimize so the compiler cannot drop the reading of the values, and
// returns the number of rows visited.
std::int64_t Count(Database& db, const std::string& sql) {
  std::int64_t rows = 0;
  db.forEachRow(sql, {}, [&](const std::vector<Variant>& v) {
    for (const Variant& cell : v) benchmark::DoNotOptimize(cell);
    ++rows;
  });
  return rows;
}

void BM_LabourDayRawSql(benchmark::State& state) {
  auto db = Open();
  std::int64_t rows = 0;
  // The WHERE takes the day's shifts plus those of any date whose out is null or empty. Overtime
  // pays 1.5 times the rate: 2 hours at 10 print as 30.00.
  for (auto _ : state)
    rows = Count(*db,
                 "SELECT Name, \"In\", \"out\", Rate, printf('%.2f', Total), printf('%.2f', Total * Rate), "
                 "printf('%.2f', TotalOT), printf('%.2f', TotalOT * Rate * 1.5) FROM tblclock WHERE \"Date\" = "
                 "'6/15/2026' OR ifnull(\"out\", '') = '' ORDER BY \"out\"");
  // Each pass overwrites rows, so this is one pass's count, not a sum; it should equal
  // BM_LabourDay's for a fair comparison.
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LabourDayRawSql)->Unit(benchmark::kMillisecond);

void BM_LabourDay(benchmark::State& state) {
  auto db = Open();
  // A fixed time on the queried day keeps runs independent of the real clock.
  const DateTime now = JoinDateTime({2026, 6, 15, 18, 0, 0});
  std::size_t rows = 0;
  for (auto _ : state) rows = ComputeLabourDay(*db, "6/15/2026", now, "40").rows.size();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LabourDay)->Unit(benchmark::kMillisecond);

void BM_PayrollListRawSql(benchmark::State& state) {
  auto db = Open();
  std::int64_t rows = 0;
  // The cast sorts checks by number, 1000 ahead of 999, where text order would reverse them; equal
  // numbers fall back to the highest ID.
  for (auto _ : state)
    rows = Count(*db,
                 "SELECT \"Date\", \"Check\", Name, Start, \"End\", Amount, EmpID FROM tblpaycheck ORDER BY "
                 "CAST(\"Check\" AS REAL) DESC, ID DESC");
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PayrollListRawSql)->Unit(benchmark::kMillisecond);

void BM_PayrollList(benchmark::State& state) {
  auto db = Open();
  std::size_t rows = 0;
  for (auto _ : state) rows = ReadPaychecks(*db, "All Employees").size();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PayrollList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
