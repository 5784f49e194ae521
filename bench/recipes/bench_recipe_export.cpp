// Benchmarks of the recipe exports on the busy year's recipe book (50,000
// recipes of 40 ingredient lines and 5 steps): the whole book as one file in
// the own format and in Meal-Master, against the raw queries over the same
// rows in one read transaction, as the export reads them (every id in order,
// then each recipe's row, lines and steps, every column read).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

Database& Book() {
  static const std::unique_ptr<Database> db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  return *db;
}

void BM_ExportAllRecipes(benchmark::State& state) {
  const auto format = static_cast<RecipeFileFormat>(state.range(0));
  std::int64_t recipes = 0;
  for (auto _ : state) {
    const std::vector<std::int64_t> ids = AllRecipeIds(Book());
    const std::string bytes = RecipeExportBytes(Book(), format, ids);
    if (bytes.empty()) state.SkipWithError("nothing exported");
    benchmark::DoNotOptimize(bytes.data());
    recipes = static_cast<std::int64_t>(ids.size());
  }
  state.SetItemsProcessed(state.iterations() * recipes);
}
BENCHMARK(BM_ExportAllRecipes)
    ->Arg(static_cast<int>(RecipeFileFormat::Qzw))
    ->Arg(static_cast<int>(RecipeFileFormat::MealMaster))
    ->Unit(benchmark::kMillisecond);

void BM_ExportAllRecipesRawSql(benchmark::State& state) {
  sqlite3* db = Book().handle();
  sqlite3_stmt *ids, *statements[3];
  sqlite3_prepare_v2(db, "SELECT ID FROM tblrecipedetails ORDER BY ID", -1, &ids, nullptr);
  sqlite3_prepare_v2(db,
                     "SELECT Recipe, Recipeby, picturepath, Servings, ServingType, Notes, Categoryname, "
                     "Categoryname2, Categoryname3, Categoryname4, Categoryname5, Categoryname6, Categoryname7, "
                     "Categoryname8 FROM tblrecipedetails WHERE ID = ?",
                     -1, &statements[0], nullptr);
  sqlite3_prepare_v2(db,
                     "SELECT Quantity, Units, Ingredients FROM tblingredients WHERE RecipeID = ? "
                     "ORDER BY Steps, ingredientid",
                     -1, &statements[1], nullptr);
  sqlite3_prepare_v2(db, "SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ? ORDER BY Steps, directionsid",
                     -1, &statements[2], nullptr);
  long long bytes = 0;
  std::int64_t recipes = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    std::vector<sqlite3_int64> all;
    while (sqlite3_step(ids) == SQLITE_ROW) all.push_back(sqlite3_column_int64(ids, 0));
    sqlite3_reset(ids);
    for (const sqlite3_int64 id : all)
      for (sqlite3_stmt* s : statements) {
        sqlite3_bind_int64(s, 1, id);
        while (sqlite3_step(s) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(s); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            bytes += sqlite3_column_bytes(s, c);
          }
        sqlite3_reset(s);
      }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    recipes = static_cast<std::int64_t>(all.size());
  }
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(ids);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * recipes);
}
BENCHMARK(BM_ExportAllRecipesRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
