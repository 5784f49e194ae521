// Benchmarks of the start-up on a busy year's database: OpenMainDatabase as
// every operation calls it, and the whole start-up to the main menu.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/startup/startup.h"
#include "core/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"

namespace kelvaro {
namespace {

// Calls in a row, each replacing dbMain, as operations that leave it open.
void BM_OpenMainDatabase(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  OpenMainDatabase(session.app());
  for (auto _ : state) OpenMainDatabase(session.app());
  if (!session.app().state<CoreSettings>().blnDatabaseOpen) state.SkipWithError("the database did not open");
}
BENCHMARK(BM_OpenMainDatabase)->Unit(benchmark::kMicrosecond);

// An operation's usual frame: open, one small query, close.
void BM_OpenQueryClose(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  for (auto _ : state) {
    Database& db = MainDatabase(session.app());
    benchmark::DoNotOptimize(db.scalar("SELECT Total FROM tblreceipt WHERE ID = 50000"));
    CloseMainDatabase(session.app());
  }
}
BENCHMARK(BM_OpenQueryClose)->Unit(benchmark::kMicrosecond);

// The program's start: schema steps, layout, restore offer, business type,
// the database open, the main menu shown.
void BM_StartUpToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedApp session(bench::BusyYearFolder());
    PrepareSystem(session.app());
    StartUp(session.app());
    Form* menu = session.app().forms().find("fraMenu");
    if (!menu || !menu->visible()) {
      state.SkipWithError("the main menu is not shown");
      break;
    }
  }
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro


BENCHMARK_MAIN();
