// Benchmarks of the time card on the busy year's ten years of shifts of 60
// staff: the period view of one week and both pending views of one employee,
// and the summary figures of the 60, each against one hand-written query
// returning the same rows.
#include <benchmark/benchmark.h>

#include <string>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kStaff = 5017;  // one of the time card's staff

std::unique_ptr<Database> Open() { return Database::open(bench::BusyYearFolder() / "varda.mdb"); }

std::int64_t Count(Database& db, const std::string& sql, const Params& params) {
  std::int64_t rows = 0;
  db.forEachRow(sql, params, [&](const std::vector<Variant>&) { ++rows; });
  return rows;
}

void BM_TimeCardWeekRawSql(benchmark::State& state) {
  auto db = Open();
  const Params params{kStaff, "6/8/2026", "6/9/2026", "6/10/2026", "6/11/2026", "6/12/2026", "6/13/2026",
                      "6/14/2026"};
  for (auto _ : state)
    benchmark::DoNotOptimize(Count(*db,
                                   "select id, Date, Day, \"In\", out, Rate, Total, TotalOT, paid, JobCode from "
                                   "tblclock where EmpID = ? and Date in (?, ?, ?, ?, ?, ?, ?) and out <> ''",
                                   params));
}
BENCHMARK(BM_TimeCardWeekRawSql)->Unit(benchmark::kMicrosecond);

void BM_TimeCardWeekView(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state)
    benchmark::DoNotOptimize(PeriodRecords(*db, kStaff, DateSerial(2026, 6, 8), DateSerial(2026, 6, 14)));
}
BENCHMARK(BM_TimeCardWeekView)->Unit(benchmark::kMicrosecond);

void BM_TimeCardPendingRawSql(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state)
    benchmark::DoNotOptimize(Count(*db,
                                   "select id, Date, Day, \"In\", out, Rate, Total, TotalOT, paid, JobCode from "
                                   "tblclock where EmpID = ? and paid = 'Pending' collate binary and out <> ''",
                                   {kStaff}));
}
BENCHMARK(BM_TimeCardPendingRawSql)->Unit(benchmark::kMicrosecond);

void BM_TimeCardPendingView(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state) benchmark::DoNotOptimize(PendingRecords(*db, kStaff, state.range(0) != 0));
}
BENCHMARK(BM_TimeCardPendingView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The summary's figures: one grouped query over the week against the period
// view of each of the 60.
void BM_TimeCardSummaryRawSql(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state)
    benchmark::DoNotOptimize(Count(*db,
                                   "select EmpID, sum(Total), sum(TotalOT), sum(Total * Rate) from tblclock where "
                                   "EmpID between 5001 and 5060 and Date in ('6/8/2026', '6/9/2026', '6/10/2026', "
                                   "'6/11/2026', '6/12/2026', '6/13/2026', '6/14/2026') and out <> '' group by EmpID",
                                   {}));
}
BENCHMARK(BM_TimeCardSummaryRawSql)->Unit(benchmark::kMicrosecond);

void BM_TimeCardSummaryViews(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state)
    for (std::int64_t emp = 5001; emp <= 5060; ++emp)
      benchmark::DoNotOptimize(PeriodRecords(*db, emp, DateSerial(2026, 6, 8), DateSerial(2026, 6, 14)));
}
BENCHMARK(BM_TimeCardSummaryViews)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
