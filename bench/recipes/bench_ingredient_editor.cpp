// Benchmarks of the ingredient editor on the busy year's recipe book: costing
// a 40-line recipe unseen (load, Attach Costs, Recalculate Total Cost) and
// adding a line, each against its raw statements. Both write to the program
// folder's database: run them one benchmark a process for same-run figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "core/startup/screen_layout.h"
#include "core/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_operation.h"
#include "recipes/recipe_window.h"

namespace kelvaro {
namespace {

struct EditorSession {
  EditorSession() : session(bench::BusyYearFolder()) {
    PrepareSystem(session.app());
    session.app().state<ScreenLayout>().frmCurrentRecipe = "frmMain2";  // as start-up chooses it
    window = CurrentRecipeWindow(session.app());
    window->lstRecipeList.setListIndex(window->lstRecipeList.listCount() / 2);
    editor = dynamic_cast<fraEditIngredient*>(session.app().forms().get("fraEditIngredient"));
  }
  ScriptedApp session;
  RecipeWindow* window = nullptr;
  fraEditIngredient* editor = nullptr;
};

sqlite3* OpenRaw() {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  return db;
}

void Step(sqlite3* db, const char* sql, sqlite3_int64 id) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  sqlite3_bind_int64(stmt, 1, id);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
  sqlite3_finalize(stmt);
}

void BM_CostRecipe(benchmark::State& state) {
  EditorSession s;
  const RecipeOperation operation(s.session.app());
  for (auto _ : state) {
    s.editor->LoadIngredientEditor();
    s.editor->cmdUpdateCost.press();
    s.editor->Command2.press();
  }
  if (s.editor->flxg.rows() != 41) state.SkipWithError("the recipe's lines are not listed");
}
BENCHMARK(BM_CostRecipe)->Unit(benchmark::kMicrosecond);

// The floor: the two loads' pickers (units, items) and lines with their
// items, the lines read once more for their costs, the line costs written in
// one transaction, the recipe's cost row.
void BM_RawCostRecipe(benchmark::State& state) {
  EditorSession s;
  const sqlite3_int64 id = s.window->lstRecipeList.itemData(s.window->lstRecipeList.listIndex());
  sqlite3* db = OpenRaw();
  const char* lines =
      "SELECT i.Steps, i.Quantity, i.Units, i.Ingredients, i.Percent, i.ingredientid, i.Yield, i.ingredid,"
      " i.PercentMain, i.Static, i.staticunits, l.Unit, l.Cost FROM tblingredients AS i JOIN tblingredlist AS l"
      " ON l.ingredid = i.ingredid WHERE i.RecipeID = ?1 ORDER BY i.Steps";
  for (auto _ : state) {
    for (int load = 0; load < 2; ++load) {
      Step(db, "SELECT Unit, unitid FROM tblunits ORDER BY Unit", id);
      Step(db, "SELECT ingredientlist, ingredid FROM tblingredlist ORDER BY ingredientlist", id);
    }
    for (int pass = 0; pass < 3; ++pass) Step(db, lines, id);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Step(db, "UPDATE tblingredients SET TheCost = Quantity WHERE RecipeID = ?1", id);
    Step(db, "UPDATE tblrecipedetails SET laborcost = 0 WHERE ID = ?1", id);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    Step(db, "SELECT sumofyield, totalcost FROM sqlrecipecost WHERE id = ?1", id);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawCostRecipe)->Unit(benchmark::kMicrosecond);

void BM_AddLine(benchmark::State& state) {
  EditorSession s;
  fraEditIngredient& e = *s.editor;
  const RecipeOperation operation(s.session.app());
  e.LoadIngredientEditor();
  for (auto _ : state) {
    e.txtInput.setText("2");
    e.Combo1.setText("cups");
    e.Combo2.setText("Flour");
    e.cmdAdd.press();
  }
}
BENCHMARK(BM_AddLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_RawAddLine(benchmark::State& state) {
  EditorSession s;
  const sqlite3_int64 id = s.window->lstRecipeList.itemData(s.window->lstRecipeList.listIndex());
  sqlite3* db = OpenRaw();
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Step(db, "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES (?1, 99, 2, 'Cups', 'Flour')", id);
    Step(db, "SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Flour'", id);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawAddLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
