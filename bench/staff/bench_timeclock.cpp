// Benchmarks of the clock terminal on a busy year's database (50 employees,
// 300 clock records each): one clock-in and clock-out through PunchClock,
// and the same reads and writes as hand-written SQL, in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "staff/timeclock/clock_punch.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kEmployee = 120;

DateTime At(int hour) { return DateTime{DateSerial(2026, 12, 17).serial + TimeSerial(hour, 0, 0).serial}; }

// ENTER twice: a clock-in at 9 and its clock-out at 5, with the week's overtime.
void BM_PunchClockInOut(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) {
    const PunchOutcome in = PunchClock(*db, {std::to_string(kEmployee), 1, At(9), "40"});
    const PunchOutcome out = PunchClock(*db, {std::to_string(kEmployee), 1, At(17), "40"});
    if (in.kind != PunchOutcome::Kind::ClockedIn || out.kind != PunchOutcome::Kind::ClockedOut) {
      state.SkipWithError("the punches did not clock in and out");
      break;
    }
  }
}
BENCHMARK(BM_PunchClockInOut)->Unit(benchmark::kMicrosecond);

// The same statements written by hand: per punch the employee, the last
// record and the unpaid hours; then the holiday and the insert, or the duty
// check, the week's hours and the update.
void BM_RawSqlInOut(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const Params id{kEmployee};
  auto common = [&] {
    benchmark::DoNotOptimize(db->scalar("select Name from tblemployee where EmpID = ?", id));
    benchmark::DoNotOptimize(db->scalar("select id from tblclock where EmpID = ? order by id desc limit 1", id));
    benchmark::DoNotOptimize(db->scalar(
        "select sum(Total + ifnull(TotalOT, 0)) from tblclock where EmpID = ? and trim(paid) = 'Pending'", id));
  };
  for (auto _ : state) {
    {
      Database::Transaction tx(*db);
      common();
      benchmark::DoNotOptimize(db->scalar("select count(*) from tblholiday where month || '/' || day = '12/17'"));
      db->execute(
          "insert into tblclock (Date, EmpID, \"In\", out, Total, paid) values ('12/17/2026', ?, '9:00 AM', "
          "'', 0, 'Pending')",
          id);
      tx.commit();
    }
    {
      Database::Transaction tx(*db);
      common();
      const std::int64_t open = db->lastInsertId();
      benchmark::DoNotOptimize(db->scalar("select count(*) from tblservers where EmpID = ?", id));
      benchmark::DoNotOptimize(db->scalar(
          "select sum(Total + ifnull(TotalOT, 0)) from tblclock where EmpID = ? and id <> ? and trim(Date) in "
          "('12/13/2026', '12/14/2026', '12/15/2026', '12/16/2026', '12/17/2026', '12/18/2026', '12/19/2026')",
          {kEmployee, open}));
      db->execute("update tblclock set out = '5:00 PM', Total = 8, TotalOT = '0' where id = ?", {open});
      tx.commit();
    }
  }
}
BENCHMARK(BM_RawSqlInOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
