// Benchmarks of the recipe list's three filters on the busy year's recipe
// book (50,000 recipes, 2,000,000 ingredient lines), each against one raw
// query returning the same rows into memory: the category filter (a
// category held by a sixth of the book), the name filter through its dialog
// unseen (the first recipe shown, as the command does), and the ingredient
// search over every line.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/startup/screen_layout.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "recipes/recipe_filters.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

struct RecipeSession {
  RecipeSession() : session(bench::BusyYearFolder()) {
    PrepareSystem(session.app());
    session.app().state<ScreenLayout>().frmCurrentRecipe = "frmMain2";  // the filters work on the window in use
    window = dynamic_cast<RecipeWindow*>(session.app().forms().get("frmMain2"));
  }
  ScriptedApp session;
  RecipeWindow* window = nullptr;
};

// The floor: one query with one text parameter, its names and ids read
// into memory as list entries.
void RawEntries(benchmark::State& state, const char* sql, const std::string& param) {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, param.c_str(), -1, SQLITE_TRANSIENT);
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<std::pair<std::string, sqlite3_int64>> entries;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      entries.emplace_back(name ? name : "", sqlite3_column_int64(stmt, 1));
    }
    sqlite3_reset(stmt);
    rows = entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["recipes"] = static_cast<double>(rows);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

void BM_CategoryFilter(benchmark::State& state) {
  RecipeSession s;
  RecipeWindow& w = *s.window;
  w.Combo1.setText("Category 3");
  const StepScope step(s.session.app());
  for (auto _ : state) FilterRecipesByCategory(s.session.app(), w);
  state.counters["recipes"] = w.lstRecipeList.listCount();
}
BENCHMARK(BM_CategoryFilter)->Unit(benchmark::kMillisecond);

void BM_RawCategoryQuery(benchmark::State& state) {
  RawEntries(state,
             "SELECT Recipe, RecipeID FROM tblrecipedetails WHERE Categoryname LIKE ?1 OR Categoryname2 LIKE ?1 OR "
             "Categoryname3 LIKE ?1 OR Categoryname4 LIKE ?1 OR Categoryname5 LIKE ?1 OR Categoryname6 LIKE ?1 OR "
             "Categoryname7 LIKE ?1 OR Categoryname8 LIKE ?1 ORDER BY Recipe COLLATE NOCASE",
             "Category 3");
}
BENCHMARK(BM_RawCategoryQuery)->Unit(benchmark::kMillisecond);

void BM_NameFilter(benchmark::State& state) {
  RecipeSession s;
  App& app = s.session.app();
  for (auto _ : state) {
    Form* search = app.forms().get("fraSearch");
    search->control("Text1").set("Text", Variant("recipe 12"));
    search->control("Command2").set("Value", Variant(true));
  }
  state.counters["recipes"] = s.window->lstRecipeList.listCount();
  if (s.window->lstRecipeList.listCount() != 1'111) state.SkipWithError("the filter did not narrow the list");
}
BENCHMARK(BM_NameFilter)->Unit(benchmark::kMillisecond);

// The list's refill alone: the query through the data layer and the insertion.
void BM_NameFilterRefill(benchmark::State& state) {
  RecipeSession s;
  ListBox& list = s.window->lstRecipeList;
  const StepScope step(s.session.app());
  for (auto _ : state) {
    list.clear();
    list.addItems(ReadRecipeListNamedLike(MainDatabase(s.session.app()), "recipe 12"));
  }
  state.counters["recipes"] = list.listCount();
}
BENCHMARK(BM_NameFilterRefill)->Unit(benchmark::kMillisecond);

void BM_RawNameQuery(benchmark::State& state) {
  RawEntries(state, "SELECT Recipe, RecipeID FROM tblrecipedetails WHERE Recipe LIKE ?1 ORDER BY Recipe COLLATE NOCASE",
             "%recipe 12%");
}
BENCHMARK(BM_RawNameQuery)->Unit(benchmark::kMillisecond);

void BM_IngredientSearch(benchmark::State& state) {
  RecipeSession s;
  RecipeWindow& w = *s.window;
  App& app = s.session.app();
  for (auto _ : state) {
    w.Combo1.setText("item 17");
    const StepScope step(app);
    FindRecipesByIngredient(app, w);
  }
  state.counters["recipes"] = w.lstRecipeList.listCount();
}
BENCHMARK(BM_IngredientSearch)->Unit(benchmark::kMillisecond);

void BM_RawIngredientQuery(benchmark::State& state) {
  RawEntries(state,
             "SELECT Recipe, RecipeID FROM tblrecipedetails r WHERE EXISTS (SELECT 1 FROM tblingredients i WHERE "
             "i.RecipeID = r.ID AND i.Ingredients <> '' AND instr(lower(i.Ingredients), lower(?1)) > 0) "
             "ORDER BY Recipe COLLATE NOCASE",
             "item 17");
}
BENCHMARK(BM_RawIngredientQuery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
