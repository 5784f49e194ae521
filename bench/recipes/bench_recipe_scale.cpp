// Benchmarks of scaling a 40-line recipe of the busy year's recipe book:
// the scale command (store the new servings, refill and sort the grid, the
// yield) against the raw read of the recipe's scaled lines.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "core/database/step_scope.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// The press as a user makes it (heldOpen 0: the command opens the database,
// with its settings reload, and closes it), and its own work inside an
// operation that holds the connection open (heldOpen 1).
void BM_ScaleRecipe(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  auto* w = dynamic_cast<RecipeWindow*>(session.app().forms().get("frmMain2"));
  w->lstRecipeList.setListIndex(w->lstRecipeList.listCount() / 2);
  std::optional<StepScope> step;
  if (state.range(0) == 1) step.emplace(session.app());
  int count = 0;
  for (auto _ : state) {
    w->txtScale.setText(std::to_string(3 + count++ % 5));
    w->cmdScale.press();
  }
  if (w->flxg.rows() != 41) state.SkipWithError("the recipe's lines are not shown");
}
BENCHMARK(BM_ScaleRecipe)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the recipe's lines read raw from the scaled view.
void BM_RawScaledLines(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM sqlvevododozo WHERE recipeid = ?1", -1, &stmt, nullptr);
  for (auto _ : state) {
    sqlite3_bind_int64(stmt, 1, 25'000);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      ++rows;
    }
    sqlite3_reset(stmt);
    if (rows != 40) state.SkipWithError("the recipe has no 40 lines");
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_RawScaledLines)->Unit(benchmark::kMicrosecond);

// The scale's statements raw: the servings stored (a committed write), the
// scaled lines, the counts and the total yield read back.
void BM_RawScaleStatements(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  const char* sql[] = {
      "UPDATE tblrecipedetails SET newservings = ?1, RecipeID = CAST(ID AS TEXT) WHERE ID = 25000",
      "SELECT multiple, units, ingredients, steps FROM sqlvevododozo WHERE recipeid = 25000",
      "SELECT Servings, newservings, YieldType, (SELECT sum(Yield) FROM tblingredients WHERE RecipeID = 25000) "
      "FROM tblrecipedetails WHERE ID = 25000"};
  sqlite3_stmt* stmts[3] = {};
  for (int i = 0; i < 3; ++i) sqlite3_prepare_v2(db, sql[i], -1, &stmts[i], nullptr);
  int count = 0;
  for (auto _ : state) {
    sqlite3_bind_int(stmts[0], 1, 3 + count++ % 5);
    for (sqlite3_stmt* stmt : stmts) {
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      sqlite3_reset(stmt);
    }
  }
  for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_RawScaleStatements)->Unit(benchmark::kMicrosecond);

// The same statements bare on one connection to the server, in one exchange.
void BM_ServerRawScaleStatements(benchmark::State& state) {
  bench::ServerRaw raw;
  int count = 0;
  for (auto _ : state)
    raw.runTogether({{"UPDATE tblrecipedetails SET newservings = ?1, RecipeID = CAST(ID AS TEXT) WHERE ID = 25000",
                      {std::to_string(3 + count++ % 5)}},
                     {"SELECT multiple, units, ingredients, steps FROM sqlvevododozo WHERE recipeid = 25000"},
                     {"SELECT Servings, newservings, YieldType, (SELECT sum(Yield) FROM tblingredients WHERE "
                      "RecipeID = 25000) FROM tblrecipedetails WHERE ID = 25000"}});
}

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawScaleStatements", benchmark::kMicrosecond, BM_ServerRawScaleStatements);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
