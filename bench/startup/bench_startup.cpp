// Benchmarks of the start-up on a busy year's database: OpenMainDatabase as
// every operation calls it, and the whole start-up to the main menu, each
// beside the raw statements it stands for.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/settings.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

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

// The settings rows an open reads, each table's first row.
std::size_t ReadSettingsRows(Database& db) {
  std::size_t values = 0;
  for (const char* table : {"tblstatus", "tblMenuTab", "tblPizza", "tblRestock", "tblCashdrawer"})
    db.forEachRow(std::string("SELECT * FROM ") + table + " ORDER BY rowid LIMIT 1", {},
                  [&](const std::vector<Variant>& row) { values += row.size(); });
  return values;
}

// Raw: the settings rows read again on an open connection.
void BM_OpenMainDatabaseRawQueries(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) benchmark::DoNotOptimize(ReadSettingsRows(*db));
}
BENCHMARK(BM_OpenMainDatabaseRawQueries)->Unit(benchmark::kMicrosecond);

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

// Raw: the same query on a connection held open, after the two checks an
// operation's open makes, done bare: the settings files' times (the folder's
// and each present file's) and the file's change count.
void BM_OpenQueryCloseRawQuery(benchmark::State& state) {
  const std::filesystem::path folder = bench::BusyYearFolder();
  auto db = Database::open(folder / "varda.mdb");
  std::vector<std::string> looked{folder.string()};
  for (const char* name : {kDefaultPathFile, kTerminalFile, kReceiptPrinterFile, kKitchenPrinterFile, kMainPrinterFile})
    if (std::filesystem::exists(folder / name)) looked.push_back((folder / name).string());
  for (auto _ : state) {
    struct stat st {};
    for (const std::string& path : looked) benchmark::DoNotOptimize(::stat(path.c_str(), &st));
    benchmark::DoNotOptimize(db->scalar("PRAGMA data_version"));
    benchmark::DoNotOptimize(db->scalar("SELECT Total FROM tblreceipt WHERE ID = 50000"));
  }
}
BENCHMARK(BM_OpenQueryCloseRawQuery)->Unit(benchmark::kMicrosecond);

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

// Raw: one connection opened, the schema version, the settings rows, the
// business type, and the stored percents the start-up checks (the
// employees' taxes and the items' discounts, every value read) read, closed.
void BM_StartUpRawQueries(benchmark::State& state) {
  const auto readAll = [](Database& db, const char* sql) {
    std::size_t bytes = 0;
    db.forEachRowView(sql, {}, [&](const Database::RowView& r) {
      for (int c = 0; c < r.columns(); ++c) bytes += r.text(c).size();
    });
    return bytes;
  };
  for (auto _ : state) {
    auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
    benchmark::DoNotOptimize(db->scalar("PRAGMA user_version"));
    benchmark::DoNotOptimize(ReadSettingsRows(*db));
    benchmark::DoNotOptimize(db->scalar("SELECT * FROM tblBusiness ORDER BY rowid LIMIT 1"));
    benchmark::DoNotOptimize(readAll(*db, "SELECT Name, P1, P2, P3, P4, P5 FROM tblemployee ORDER BY ID"));
    benchmark::DoNotOptimize(readAll(*db, "SELECT ingredientlist, Discount FROM tblingredlist WHERE Discount IS NOT "
                                          "NULL AND Discount <> '' ORDER BY ID"));
  }
}
BENCHMARK(BM_StartUpRawQueries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro


BENCHMARK_MAIN();
