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
#include "staff/schedule/schedule_forms.h"
#include "staff/schedule/schedule_grid.h"

namespace kelvaro {
namespace {

// The busy year's program folder with 300 active schedule rows (a full week
// each) among its 2,000.
const std::filesystem::path& ScheduledShop() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = bench::BusyYearFolder();
    auto db = Database::open(path / "varda.mdb");
    db->executeScript(
        "BEGIN;"
        "UPDATE tblschedule SET Active = CASE WHEN EmpID < 400 THEN 'Yes' ELSE 'No' END;"
        "UPDATE tblschedule SET Mon = '9:00 AM', monout = '5:30 PM', MonTotal = 8.5, Tue = '9:00 AM', "
        "tueout = '5:30 PM', TueTotal = 8.5, Wed = '9:00 AM', wedout = '5:30 PM', WedTotal = 8.5, Thur = '9:00 AM', "
        "thurout = '5:30 PM', ThurTotal = 8.5, Fri = '9:00 AM', friout = '5:30 PM', FriTotal = 8.5, Sat = '00:00', "
        "satout = '00:00', SatTotal = 0, Sun = '00:00', sunout = '00:00', SunTotal = 0 WHERE EmpID < 400;"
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
    int rows = 0;
    db->forEachRow(
        "select s.Name, s.Mon, s.monout, s.MonTotal, s.Tue, s.tueout, s.TueTotal, s.Wed, s.wedout, s.WedTotal, "
        "s.Thur, s.thurout, s.ThurTotal, s.Fri, s.friout, s.FriTotal, s.Sat, s.satout, s.SatTotal, s.Sun, s.sunout, "
        "s.SunTotal from tblemployee e join tblschedule s on s.EmpID = e.EmpID where s.Active = 'Yes' order by e.ID",
        {}, [&](const std::vector<Variant>& row) {
          benchmark::DoNotOptimize(row);
          ++rows;
        });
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
