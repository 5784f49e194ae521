// Benchmarks of the work-schedule grid for 300 scheduled employees (300 of
// the busy year's 2,000 employees, each with a full week): the grid's rows as
// the window builds them, the whole fill as the window calls it, and one
// hand-written query reading the same rows, in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "staff/schedule/schedule_forms.h"
#include "staff/schedule/schedule_grid.h"

namespace kelvaro {
namespace {

// The busy year's program folder, 300 of its employees with an active schedule row.
const std::filesystem::path& ScheduledShop() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = bench::BusyYearFolder();
    auto db = Database::open(path / "varda.mdb");
    db->executeScript(
        "BEGIN;"
        "INSERT INTO tblschedule (EmpID, Name, Category, Active, Mon, monout, MonTotal, Tue, tueout, TueTotal, "
        "Wed, wedout, WedTotal, Thur, thurout, ThurTotal, Fri, friout, FriTotal, Sat, satout, SatTotal, Sun, sunout, "
        "SunTotal) SELECT EmpID, Name, 'Cook', 'Yes', '9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, "
        "'9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, '9:00 AM', '5:30 PM', 8.5, '00:00', '00:00', 0, "
        "'00:00', '00:00', 0 FROM tblemployee WHERE EmpID < 400 AND EmpID NOT IN (SELECT EmpID FROM tblschedule);"
        "COMMIT;");
    return path;
  }();
  return folder;
}

// The rows of the grid built from the database, as every fill does.
void BM_WorkScheduleRows(benchmark::State& state) {
  auto db = Database::open(ScheduledShop() / "varda.mdb");
  for (auto _ : state) {
    const ScheduleGridRows rows = WorkScheduleRows(*db, std::nullopt);
    if (rows.size() != 303) state.SkipWithError("not 300 employees");
  }
}
BENCHMARK(BM_WorkScheduleRows)->Unit(benchmark::kMicrosecond);

// The same rows read by one hand-written query: the employees joined with
// their schedules.
void BM_RawScheduleQuery(benchmark::State& state) {
  auto db = Database::open(ScheduledShop() / "varda.mdb");
  for (auto _ : state) {
    auto rs = db->openRecordset(
        "select s.* from tblemployee e join tblschedule s on s.EmpID = e.EmpID where s.Active = 'Yes' order by e.ID");
    int rows = 0;
    for (; !rs->eof(); rs->moveNext(), ++rows)
      for (const char* field :
           {"Name",   "Mon",      "monout",   "MonTotal", "Tue",       "tueout",  "TueTotal", "Wed",
            "wedout", "WedTotal", "Thur",     "thurout",  "ThurTotal", "Fri",     "friout",   "FriTotal",
            "Sat",    "satout",   "SatTotal", "Sun",      "sunout",    "SunTotal"})
        benchmark::DoNotOptimize(rs->field(field));
    if (rows != 300) state.SkipWithError("not 300 employees");
  }
}
BENCHMARK(BM_RawScheduleQuery)->Unit(benchmark::kMicrosecond);

// The whole fill of the window's grid, with the database open it begins with.
void BM_FillWorkScheduleGrid(benchmark::State& state) {
  ScriptedApp session(ScheduledShop());
  RegisterScheduleForms(session.app().forms());
  session.app().state<ScreenLayout>().frmCurrentWorkSchedule = "fraWorkSchedule2";
  session.app().forms().get("fraWorkSchedule2");
  for (auto _ : state) FillWorkScheduleGrid(session.app());
  CloseMainDatabase(session.app());
}
BENCHMARK(BM_FillWorkScheduleGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
