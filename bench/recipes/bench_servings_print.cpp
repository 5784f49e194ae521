// Benchmark of the multi-serving printout: six amounts of a 40-line recipe of
// the busy year's book of 50,000 recipes (one block a page, six pages),
// against the raw cost of its queries and the printer's own floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>

#include "core/database/step_scope.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/print/capture_sink.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "recipes/servings_print.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kRecipe = 25'000;

// heldOpen 0: the printout opens the database itself; 1: inside an operation
// that holds it open, as the print command runs it.
void BM_PrintSixServings(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  const ServingOptions options{{4, 8, 12, 16, 20, 24}, 1, true};
  std::optional<StepScope> step;
  if (state.range(0) == 1) step.emplace(session.app());
  for (auto _ : state) {
    PrintServings(session.app(), kRecipe, 6, options, false);
    session.printed().clear();
  }
  PrintServings(session.app(), kRecipe, 6, options, false);
  if (session.printed().jobs().size() != 1 || session.printed().jobs().back().pages.size() != 6)
    state.SkipWithError("no six-page printout");
}
BENCHMARK(BM_PrintSixServings)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the printout's queries raw, each once: the recipe's row, its
// lines with the six amounts, the amounts, the line count and yield total.
void BM_RawServingsQueries(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  const char* sql[] = {
      "SELECT * FROM tblrecipedetails WHERE ID = ?1",
      "SELECT units, ingredients, col1, col2, col3, col4, col5, col6, quantity FROM query1 WHERE recipeid = ?1",
      "SELECT count(*), sum(Yield) FROM tblingredients WHERE RecipeID = ?1"};
  sqlite3_stmt* stmts[3] = {};
  for (int i = 0; i < 3; ++i) sqlite3_prepare_v2(db, sql[i], -1, &stmts[i], nullptr);
  for (auto _ : state) {
    for (sqlite3_stmt* stmt : stmts) {
      sqlite3_bind_int64(stmt, 1, kRecipe);
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      sqlite3_reset(stmt);
    }
  }
  for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_RawServingsQueries)->Unit(benchmark::kMicrosecond);

// The printer's floor for the same output: six pages of a heading and a
// 40-line block in Arial 9, one document, no data.
void BM_ServingsPrinterFloor(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  Printer& p = session.app().printers().printer();
  p.setFontName("Arial");
  p.setFontSize(9);
  for (auto _ : state) {
    for (int page = 0; page < 6; ++page) {
      if (page > 0) p.newPage();
      for (int i = 0; i < 50; ++i) p.print({spc(5), "1  1/2", tab(18), "lb", tab(30), "Item 1234 something"});
    }
    p.endDoc();
    session.printed().clear();
  }
}
BENCHMARK(BM_ServingsPrinterFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
