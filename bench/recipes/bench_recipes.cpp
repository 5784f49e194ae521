// Benchmarks of the recipe window on the busy year's recipe book (50,000
// recipes, 2,000,000 ingredient lines): View All against one raw query of
// the names and ids in name order, and showing a 40-line recipe against the
// raw cost of its queries; deleting 100 selected recipes and copying a
// 40-line recipe against their bare statements. The delete and copy runs use
// up rows of the program folder: run them without repetitions, one
// benchmark a process (--benchmark_filter), for same-run figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// The recipe window loaded (hidden) on the shop folder.
struct RecipeSession {
  RecipeSession() : session(bench::BusyYearFolder()) {
    PrepareSystem(session.app());
    window = dynamic_cast<RecipeWindow*>(session.app().forms().get("frmMain2"));
  }
  ScriptedApp session;
  RecipeWindow* window = nullptr;
};

// A raw connection and one statement stepped to its end, reading each column.
struct RawQuery {
  explicit RawQuery(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~RawQuery() { sqlite3_finalize(stmt); }
  int run(sqlite3_int64 id = -1) {
    if (id >= 0) sqlite3_bind_int64(stmt, 1, id);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      ++rows;
    }
    sqlite3_reset(stmt);
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
};

sqlite3* OpenRaw() {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  return db;
}

// View All: the list refilled with every recipe, the first selected and shown.
void BM_ViewAll(benchmark::State& state) {
  RecipeSession s;
  for (auto _ : state) s.window->cmdViewAll.press();
  if (s.window->lstRecipeList.listCount() != 50'000) state.SkipWithError("the list does not hold the book");
  state.counters["recipes"] = s.window->lstRecipeList.listCount();
}
BENCHMARK(BM_ViewAll)->Unit(benchmark::kMillisecond);

// Its parts: reading the entries through the data layer, and the bulk fill.
void BM_ReadRecipeList(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) benchmark::DoNotOptimize(ReadRecipeList(*db));
}
BENCHMARK(BM_ReadRecipeList)->Unit(benchmark::kMillisecond);

void BM_FillRecipeList(benchmark::State& state) {
  RecipeSession s;
  const auto entries = ReadRecipeList(*Database::open(bench::BusyYearFolder() / "varda.mdb"));
  for (auto _ : state) {
    s.window->lstRecipeList.clear();
    s.window->lstRecipeList.addItems(entries);
  }
}
BENCHMARK(BM_FillRecipeList)->Unit(benchmark::kMillisecond);

// The floor: one query reading every name and id in name order into memory.
void BM_RawRecipeNames(benchmark::State& state) {
  sqlite3* db = OpenRaw();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT Recipe, RecipeID FROM tblrecipedetails ORDER BY Recipe COLLATE NOCASE", -1, &stmt,
                     nullptr);
  for (auto _ : state) {
    std::vector<std::pair<std::string, sqlite3_int64>> entries;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      entries.emplace_back(name ? name : "", sqlite3_column_int64(stmt, 1));
    }
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(entries);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_RawRecipeNames)->Unit(benchmark::kMillisecond);

// Showing a 40-line recipe with its directions, inside an operation (its connection open).
void BM_ShowRecipe(benchmark::State& state) {
  RecipeSession s;
  RecipeWindow& w = *s.window;
  w.lstRecipeList.setListIndex(w.lstRecipeList.listCount() / 2);
  const StepScope step(s.session.app());  // as the handlers that show a recipe run it
  for (auto _ : state) ShowRecipe(s.session.app(), w);
  if (w.flxg.rows() != 41) state.SkipWithError("the recipe's lines are not shown");
}
BENCHMARK(BM_ShowRecipe)->Unit(benchmark::kMicrosecond);

// The floor: the queries of showing a recipe, raw, with the servings reset.
void BM_RawShowRecipeQueries(benchmark::State& state) {
  sqlite3* db = OpenRaw();
  {
    const sqlite3_int64 id = 25'000;
    RawQuery header(db,
                    "SELECT Recipe, Recipeby, Servings, ServingType, PrepTime, Notes, picturepath, YieldType "
                    "FROM tblrecipedetails WHERE ID = ?1");
    RawQuery reset(db,
                   "UPDATE tblrecipedetails SET newservings = Servings, RecipeID = CAST(ID AS TEXT) WHERE ID = ?1 "
                   "AND (newservings IS NOT Servings OR RecipeID IS NOT CAST(ID AS TEXT))");
    RawQuery lines(db, "SELECT multiple, units, ingredients, steps FROM sqlvevododozo WHERE recipeid = ?1");
    RawQuery directions(db, "SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ?1");
    RawQuery total(db, "SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1");
    for (auto _ : state) {
      header.run(id);
      reset.run(id);
      benchmark::DoNotOptimize(lines.run(id));
      directions.run(id);
      total.run(id);
    }
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawShowRecipeQueries)->Unit(benchmark::kMicrosecond);

// Deleting 100 selected recipes through the command (confirmation answered,
// the book listed again afterwards); each run takes the next 100 entries.
void BM_DeleteHundredSelected(benchmark::State& state) {
  RecipeSession s;
  RecipeWindow& w = *s.window;
  int first = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = first; i < first + 100; ++i) w.lstRecipeList.setSelected(i, true);
    w.lstRecipeList.setListIndex(first);
    s.session.dialogs().answer(MsgAnswer::Yes);
    state.ResumeTiming();
    w.cmdDelete.press();
    first += 100;
  }
}
BENCHMARK(BM_DeleteHundredSelected)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: the bare deletes of 100 recipes, one transaction each. The next
// id carries over to the next repetition, so that each deletes recipes still there.
void BM_RawDeleteHundred(benchmark::State& state) {
  sqlite3* db = OpenRaw();
  static sqlite3_int64 next = 40'001;
  {
    RawQuery begin(db, "BEGIN"), commit(db, "COMMIT");
    RawQuery lines(db, "DELETE FROM tblingredients WHERE RecipeID = ?1");
    RawQuery directions(db, "DELETE FROM tbldirections WHERE RecipeID = ?1");
    RawQuery recipe(db, "DELETE FROM tblrecipedetails WHERE ID = ?1");
    for (auto _ : state) {
      for (int i = 0; i < 100; ++i, ++next) {
        begin.run();
        lines.run(next);
        directions.run(next);
        recipe.run(next);
        commit.run();
      }
    }
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawDeleteHundred)->Unit(benchmark::kMillisecond)->Iterations(10);

// Copying a 40-line recipe with its directions (the copy routine, one
// transaction); each run copies the next recipe.
void BM_CopyRecipe(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  std::int64_t source = 30'000;
  std::optional<std::int64_t> copy;
  for (auto _ : state) benchmark::DoNotOptimize(CopyRecipeRows(*db, source++, copy));
}
BENCHMARK(BM_CopyRecipe)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The floor: the bare inserts of such a copy.
void BM_RawCopyInserts(benchmark::State& state) {
  sqlite3* db = OpenRaw();
  sqlite3_int64 source = 35'000;
  {
    RawQuery begin(db, "BEGIN"), commit(db, "COMMIT");
    RawQuery recipe(db,
                    "INSERT INTO tblrecipedetails (Recipe, Servings, ServingType, Recipeby, Categoryname, Notes, "
                    "YieldType) SELECT Recipe || ' (Copy)', Servings, ServingType, Recipeby, Categoryname, Notes, "
                    "YieldType FROM tblrecipedetails WHERE ID = ?1");
    RawQuery lines(db,
                   "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients, Yield) "
                   "SELECT last_insert_rowid(), '', Steps, Quantity, Units, Ingredients, Yield FROM tblingredients "
                   "WHERE RecipeID = ?1");
    RawQuery directions(db,
                        "INSERT INTO tbldirections (RecipeID, Steps, Directions) SELECT 0, Steps, Directions FROM "
                        "tbldirections WHERE RecipeID = ?1");
    for (auto _ : state) {
      begin.run();
      recipe.run(source);
      lines.run(source);
      directions.run(source);
      commit.run();
      ++source;
    }
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawCopyInserts)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
