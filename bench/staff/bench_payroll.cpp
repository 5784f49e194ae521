// Benchmarks of the paychecks on the busy year (ten years of fortnightly
// paychecks of 60 staff beside 52,000 others): the year-to-date sums of one
// employee and year against one SUM query, the save of a 14-shift paycheck
// against its raw statements, and the next check number.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "staff/payroll/paycheck_records.h"

namespace kelvaro {
namespace {

constexpr const char* kStaffName = "Staff 17";
constexpr std::int64_t kStaff = 5017;

std::unique_ptr<Database> Open() { return Database::open(bench::BusyYearFolder() / "varda.mdb"); }

void BM_YearToDateRawSql(benchmark::State& state) {
  auto db = Open();
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db->handle(),
                     "SELECT sum(gross), sum(PayR), sum(PayOT), sum(Tips), sum(P1), sum(P2), sum(P3), sum(P4), "
                     "sum(P5), sum(P6), sum(FixedA1), sum(FixedA2), sum(FixedA3), sum(FixedA4), sum(FixedA5) FROM "
                     "tblpaycheck WHERE Name = ?1 AND Year = ?2",
                     -1, &s, nullptr);
  for (auto _ : state) {
    sqlite3_bind_text(s, 1, kStaffName, -1, SQLITE_STATIC);
    sqlite3_bind_int64(s, 2, 2022);
    while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(s, 0));
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}
BENCHMARK(BM_YearToDateRawSql)->Unit(benchmark::kMicrosecond);

// What View reads: the employee's names and the year's sums in cents.
void BM_YearToDate(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PayrollEmployeeByName(*db, kStaffName));
    benchmark::DoNotOptimize(SumYearToDate(*db, kStaffName, 2022));
  }
}
BENCHMARK(BM_YearToDate)->Unit(benchmark::kMicrosecond);

// The sums alone, the part the SUM query stands for.
void BM_YearToDateSums(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state) benchmark::DoNotOptimize(SumYearToDate(*db, kStaffName, 2022));
}
BENCHMARK(BM_YearToDateSums)->Unit(benchmark::kMicrosecond);

// Fourteen of the employee's shifts made pending again, for the saves.
std::vector<std::int64_t> PendingShifts(Database& db) {
  db.execute("UPDATE tblclock SET paid = 'Pending' WHERE id IN (SELECT id FROM tblclock WHERE EmpID = ?1 ORDER BY id "
             "DESC LIMIT 14)",
             {Variant(kStaff)});
  std::vector<std::int64_t> ids;
  db.forEachRow("SELECT id FROM tblclock WHERE EmpID = ?1 ORDER BY id DESC LIMIT 14", {Variant(kStaff)},
                [&](const std::vector<Variant>& r) { ids.push_back(r[0].toInt64()); });
  return ids;
}

// Each save is rolled back, so every iteration saves the same paycheck.
void BM_SavePaycheckRawSql(benchmark::State& state) {
  auto db = Open();
  const std::vector<std::int64_t> ids = PendingShifts(*db);
  sqlite3* h = db->handle();
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* stamp = nullptr;
  sqlite3_prepare_v2(h, "INSERT INTO tblpaycheck (\"Check\", Name, EmpID, gross, Amount) VALUES ('X1', ?1, ?2, 1000, 800)",
                     -1, &insert, nullptr);
  sqlite3_prepare_v2(h, "UPDATE tblclock SET paid = 'X1' WHERE id = ?1 AND EmpID = ?2 AND paid = 'Pending'", -1, &stamp,
                     nullptr);
  for (auto _ : state) {
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(insert, 1, kStaffName, -1, SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, kStaff);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    for (const std::int64_t id : ids) {
      sqlite3_bind_int64(stamp, 1, id);
      sqlite3_bind_int64(stamp, 2, kStaff);
      sqlite3_step(stamp);
      sqlite3_reset(stamp);
    }
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(stamp);
}
BENCHMARK(BM_SavePaycheckRawSql)->Unit(benchmark::kMicrosecond);

// The save with its 41 fields, the duplicate test and the checked stamps.
void BM_SavePaycheck(benchmark::State& state) {
  auto db = Open();
  const std::vector<ShiftAsRead> shifts = ReadShifts(*db, PendingShifts(*db));
  PaycheckRow row = {{"Check", Variant("X1")}, {"Name", Variant(kStaffName)}, {"EmpID", Variant(kStaff)}};
  for (const char* field : {"Date", "Start", "End", "thoursot", "thoursr", "PayOT", "payr", "dtype", "Dependants",
                            "Status", "Tax1", "tax2", "tax3", "tax4", "tax5", "fixedd1", "fixedd2", "fixedd3",
                            "fixedd4", "fixedd5", "fixeda1", "fixeda2", "fixeda3", "fixeda4", "fixeda5"})
    row.emplace_back(field, Variant("1"));
  for (const char* field : {"thours", "gross", "Amount", "Month", "Year", "Rate", "Tips", "P1", "P2", "P3", "P4", "P5",
                            "P6"})
    row.emplace_back(field, Variant(1.0));
  for (auto _ : state) {
    Database::Transaction undo(*db);
    if (AddPaycheck(*db, row, "X1", kStaff, shifts) != PaycheckWrite::Done) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SavePaycheck)->Unit(benchmark::kMicrosecond);

void BM_NextCheckNumber(benchmark::State& state) {
  auto db = Open();
  for (auto _ : state) benchmark::DoNotOptimize(NextCheckNumber(*db));
}
BENCHMARK(BM_NextCheckNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro
BENCHMARK_MAIN();
