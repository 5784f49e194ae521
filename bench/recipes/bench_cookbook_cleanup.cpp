// Benchmarks of the cookbook's bulk commands, each against bare SQL doing
// the same work; every run is rolled back (outside the timing) so the next
// starts from the same rows.
//   DeleteAllRecipes on the busy year's book (50,000 recipes, 2,000,000
//   ingredient lines, 250,000 directions) against the three bare deletes.
//   "Remove Ingredient Methods" over 500,000 lines (half with a preparation)
//   against one UPDATE making the same cut.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "recipes/cookbook_cleanup.h"

namespace kelvaro {
namespace {

// Runs the work inside a transaction that is rolled back untimed.
template <class F>
void RolledBack(benchmark::State& state, Database& db, F&& work) {
  for (auto _ : state) {
    auto t = std::make_unique<Database::Transaction>(db);
    work();
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}

void BM_DeleteAllRecipes(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  RolledBack(state, *db, [&] { DeleteAllRecipes(*db); });
}
BENCHMARK(BM_DeleteAllRecipes)->Unit(benchmark::kMillisecond);

void BM_RawDeleteAll(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  RolledBack(state, *db, [&] {
    db->execute("DELETE FROM tblrecipedetails");
    db->execute("DELETE FROM tblingredients");
    db->execute("DELETE FROM tbldirections");
  });
}
BENCHMARK(BM_RawDeleteAll)->Unit(benchmark::kMillisecond);

// 500,000 ingredient lines, every other one with " -- chopped", in a file
// of its own removed again afterwards.
struct PreparationLines {
  PreparationLines() {
    std::filesystem::remove(file);
    db = Database::open(file, true);
    db->executeScript(
        "CREATE TABLE tblingredients (ingredientid INTEGER PRIMARY KEY AUTOINCREMENT, Ingredients TEXT COLLATE "
        "NOCASE);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000) "
        "INSERT INTO tblingredients (Ingredients) SELECT 'ingredient ' || i || CASE i % 2 WHEN 0 THEN ' -- chopped' "
        "ELSE '' END FROM n;");
  }
  ~PreparationLines() {
    db.reset();
    std::filesystem::remove(file);
  }
  const std::filesystem::path file = bench::ScratchFolder("kelvaro-bench-preparation-lines") / "lines.db";
  std::unique_ptr<Database> db;
};

void BM_RemoveIngredientMethods(benchmark::State& state) {
  PreparationLines lines;
  Database& db = *lines.db;
  std::int64_t changed = 0;
  RolledBack(state, db, [&] { changed = RemoveIngredientPreparations(db).value_or(0); });
  state.counters["lines"] = static_cast<double>(changed);
}
BENCHMARK(BM_RemoveIngredientMethods)->Unit(benchmark::kMillisecond);

void BM_RawPreparationCut(benchmark::State& state) {
  PreparationLines lines;
  Database& db = *lines.db;
  std::int64_t changed = 0;
  RolledBack(state, db, [&] {
    changed = db.execute(
        "UPDATE tblingredients SET Ingredients = substr(Ingredients, 1, instr(Ingredients, '--') - 1) "
        "WHERE instr(Ingredients, '--') > 1");
  });
  state.counters["lines"] = static_cast<double>(changed);
}
BENCHMARK(BM_RawPreparationCut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
