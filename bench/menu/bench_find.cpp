// Benchmarks of the find window on a copy of the busy year's database: a
// replacement over every recipe ingredient line against one bare UPDATE,
// and a plate search over 50,000 menu items against one bare query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/busy_year.h"
#include "menu/plate_line_records.h"
#include "platform/data/database.h"
#include "recipes/recipe_replace.h"

namespace kelvaro {
namespace {

// Sets the find window's replace and search calls beside single SQL statements on a shared
// database that is topped up with plates on first use. The replacement text equals the text
// sought, so the same rows match in each iteration and no run has to restore the data.
constexpr long long kPlates = 50'000;

struct FindShop {
  static FindShop& instance() {
    static FindShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  std::string ingredient;  // a stored ingredient text, replaced by itself

 private:
  FindShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-find");
    db = Database::open(bench::CopyBusyYear(folder));
    // The number missing is worked out from this count: with 2,000 plates present, i runs from 1
    // to 48,000. The starting row is inserted whatever the limit, so the count must be below
    // kPlates.
    const long long have = db->scalar("SELECT count(*) FROM tblplates").toInt64();
    db->executeScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(kPlates - have) +
                      ") INSERT INTO tblplates (Plate, Waste, Description) SELECT 'Grown plate ' || i, 0, "
                      "'Served with chicken stock ' || i FROM n;");
    ingredient = db->scalar("SELECT Ingredients FROM tblingredients WHERE Ingredients <> '' LIMIT 1").toTextOrEmpty();
  }
};

void BM_ReplaceIngredient(benchmark::State& state) {
  FindShop& shop = FindShop::instance();
  for (auto _ : state) ReplaceInRecipeLines(*shop.db, ReplaceTarget::Ingredients, shop.ingredient, shop.ingredient, true);
  // Counts all ingredient lines, not the replaced ones, and runs after the timed loop.
  state.counters["lines"] = shop.db->scalar("SELECT count(*) FROM tblingredients").toDouble();
}
BENCHMARK(BM_ReplaceIngredient)->Unit(benchmark::kMillisecond);

void BM_ReplaceIngredientRawSql(benchmark::State& state) {
  FindShop& shop = FindShop::instance();
  sqlite3_stmt* s;
  // Both places marked ?1 take one bound value. Rows that differ only in letter case match too and
  // take the bound spelling, so "Salt" also rewrites "salt".
  sqlite3_prepare_v2(shop.db->handle(), "UPDATE tblingredients SET Ingredients = ?1 WHERE Ingredients = ?1 COLLATE NOCASE",
                     -1, &s, nullptr);
  for (auto _ : state) {
    sqlite3_bind_text(s, 1, shop.ingredient.c_str(), -1, SQLITE_STATIC);
    // With no transaction open, this step also commits, so the commit is timed.
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}
BENCHMARK(BM_ReplaceIngredientRawSql)->Unit(benchmark::kMillisecond);

void BM_PlateSearch(benchmark::State& state) {
  FindShop& shop = FindShop::instance();
  std::size_t hits = 0;
  for (auto _ : state) hits = plates::Like(*shop.db, "Description", "*chicken stock 4999*").size();
  if (hits == 0) state.SkipWithError("no hit");
}
BENCHMARK(BM_PlateSearch)->Unit(benchmark::kMillisecond);

void BM_PlateSearchRawSql(benchmark::State& state) {
  FindShop& shop = FindShop::instance();
  sqlite3_stmt* s;
  // lower() is applied to each row's description, so an index on the plain column could not serve
  // this search.
  sqlite3_prepare_v2(shop.db->handle(), "SELECT plate, id FROM tblplates WHERE lower(Description) LIKE ?", -1, &s,
                     nullptr);
  long long bytes = 0;
  for (auto _ : state) {
    sqlite3_bind_text(s, 1, "%chicken stock 4999%", -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) bytes += sqlite3_column_bytes(s, 0);
    sqlite3_reset(s);
  }
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(s);
}
BENCHMARK(BM_PlateSearchRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
