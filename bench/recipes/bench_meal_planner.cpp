// Benchmarks of the meal planner on the busy year with planned meals added:
// "Print All Meals" of 5,000 meals, then, with 20,000 meals, opening the
// planner (the 50,000-recipe list and today's tab) and a tab change, each
// against the raw statements its fill needs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/print/capture_sink.h"
#include "recipes/meals/fraMeal.h"
#include "recipes/meals/fraMealHeading.h"

namespace kelvaro {
namespace {

// Plans meals until the table holds `count`: recipes of the book on dates
// of 2026, a day in eight daily.
void PlanMeals(std::int64_t count) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  db->execute(
      "WITH RECURSIVE n(i) AS (SELECT (SELECT count(*) FROM tblmeals) + 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
      "?1) INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) SELECT "
      "(1 + i % 12) || '/' || (1 + i % 28) || '/2026 ', 'Recipe ' || i, '4 Servings', 'Lunch', 1 + i % 7, "
      "CASE WHEN i % 3 = 0 THEN 'note' ELSE '' END, CASE WHEN i % 8 = 0 THEN 'Yes' ELSE 'No' END, 'No', i FROM n WHERE i <= ?1",
      {Variant(count)});
}

sqlite3* OpenRaw() {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  return db;
}

// Runs the statement, binding the number when it takes one, and reads every cell.
void Step(sqlite3* db, const char* sql, sqlite3_int64 number = 0) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int64(stmt, 1, number);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
  sqlite3_finalize(stmt);
}

void BM_PrintAllMeals(benchmark::State& state) {
  PlanMeals(5'000);
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  for (auto _ : state) {
    auto& dialog = session.app().forms().get<fraMealHeading>();
    dialog.setCaption("Meal Plan : All Meals");
    dialog.Command1_Click();
    session.printed().clear();
  }
}
BENCHMARK(BM_PrintAllMeals)->Unit(benchmark::kMillisecond);

void BM_RawAllMealsQuery(benchmark::State& state) {
  PlanMeals(5'000);
  sqlite3* db = OpenRaw();
  for (auto _ : state) Step(db, "SELECT * FROM tblmeals ORDER BY Day, Recipe");
  sqlite3_close(db);
}
BENCHMARK(BM_RawAllMealsQuery)->Unit(benchmark::kMillisecond);

void BM_OpenPlanner(benchmark::State& state) {
  PlanMeals(20'000);
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  for (auto _ : state) {
    session.app().forms().get<fraMeal>();
    session.app().forms().get<fraMeal>().unload();
  }
}
BENCHMARK(BM_OpenPlanner)->Unit(benchmark::kMillisecond);

// The opening's two fills: every recipe name and today's weekday's meals.
void BM_RawOpenQueries(benchmark::State& state) {
  PlanMeals(20'000);
  sqlite3* db = OpenRaw();
  for (auto _ : state) {
    Step(db, "SELECT recipe, id FROM tblrecipedetails");
    Step(db, "SELECT * FROM tblmeals WHERE Day = ?1", 3);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawOpenQueries)->Unit(benchmark::kMillisecond);

void BM_TabChange(benchmark::State& state) {
  PlanMeals(20'000);
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  auto& planner = session.app().forms().get<fraMeal>();
  int tab = 0;
  for (auto _ : state) planner.SSTab1.setTab(tab++ % 7);
}
BENCHMARK(BM_TabChange)->Unit(benchmark::kMillisecond);

void BM_RawWeekdayQuery(benchmark::State& state) {
  PlanMeals(20'000);
  sqlite3* db = OpenRaw();
  int day = 0;
  for (auto _ : state) Step(db, "SELECT * FROM tblmeals WHERE Day = ?1", 1 + day++ % 7);
  sqlite3_close(db);
}
BENCHMARK(BM_RawWeekdayQuery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
