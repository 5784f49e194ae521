// Benchmarks of the recipe file of the text backup on a copy of the busy
// year's database (a book of 50,000 recipes of 40 lines and 5 directions):
// the backup of the whole book against its three bare queries per recipe,
// and its restore into the emptied book against bare prepared inserts of
// the same rows in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

struct RecipeBackupShop {
  static RecipeBackupShop& instance() {
    static RecipeBackupShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  std::vector<std::int64_t> ids;
  std::string file;  // the backup of the whole book

  void emptyBook() { db->executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;"); }

 private:
  RecipeBackupShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-recipe-backup");
    db = Database::open(bench::CopyBusyYear(folder));
    ids = AllRecipeIds(*db);
    file = RecipeExportBytes(*db, RecipeFileFormat::Qzw, ids);
  }
};

void BM_BackupRecipes(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  for (auto _ : state) {
    const std::string bytes = RecipeExportBytes(*shop.db, RecipeFileFormat::Qzw, AllRecipeIds(*shop.db));
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_BackupRecipes)->Unit(benchmark::kMillisecond)->Iterations(2);

// The writer's three queries per recipe, every column read, in one read
// transaction.
void BM_BackupRecipesRawSql(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  sqlite3* db = shop.db->handle();
  const char* sql[] = {
      "SELECT Recipe, Recipeby, picturepath, Servings, ServingType, Notes, Categoryname, Categoryname2, "
      "Categoryname3, Categoryname4, Categoryname5, Categoryname6, Categoryname7, Categoryname8 FROM tblrecipedetails "
      "WHERE ID = ?",
      "SELECT Quantity, Units, Ingredients FROM tblingredients WHERE RecipeID = ? ORDER BY Steps, ingredientid",
      "SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ? ORDER BY Steps, directionsid"};
  sqlite3_stmt* statements[3];
  for (int i = 0; i < 3; ++i) sqlite3_prepare_v2(db, sql[i], -1, &statements[i], nullptr);
  long long bytes = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const std::int64_t id : shop.ids)
      for (sqlite3_stmt* s : statements) {
        sqlite3_bind_int64(s, 1, id);
        while (sqlite3_step(s) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(s); ++c) bytes += sqlite3_column_bytes(s, c);
        sqlite3_reset(s);
      }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  benchmark::DoNotOptimize(bytes);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_BackupRecipesRawSql)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RestoreRecipes(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  for (auto _ : state) {
    state.PauseTiming();
    shop.emptyBook();
    state.ResumeTiming();
    const RecipeImport result = StoreRecipeRecords(*shop.db, ReadQzwBackup(shop.file));
    if (result.ids.size() != shop.ids.size()) state.SkipWithError("recipes not restored");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_RestoreRecipes)->Unit(benchmark::kMillisecond)->Iterations(2);

void bindText(sqlite3_stmt* s, int i, const std::string& text) {
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The rows of the records read once (header, lines, directions) through
// bare prepared inserts in one transaction.
void BM_RestoreRecipesRawSql(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  sqlite3* db = shop.db->handle();
  const std::vector<ReadRecipeRecord> records = ReadQzwBackup(shop.file);
  sqlite3_stmt *recipe, *line, *step;
  sqlite3_prepare_v2(db, "INSERT INTO tblrecipedetails (Recipe, Recipeby, Servings, Notes) VALUES (?, ?, ?, ?)", -1,
                     &recipe, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblingredients (Units, staticunits, Quantity, Static, Ingredients, RecipeID, Steps) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     -1, &line, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO tbldirections (Directions, RecipeID, Steps) VALUES (?, ?, ?)", -1, &step,
                     nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    shop.emptyBook();
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const ReadRecipeRecord& record : records) {
      const ImportedRecipe& r = *record.recipe;
      bindText(recipe, 1, r.name);
      int column = 2;
      for (const auto& [field, value] : r.header)
        if (column <= 4 && (field == "Recipeby" || field == "Servings" || field == "Notes")) {
          const std::string text = value.toTextOrEmpty();
          sqlite3_bind_text(recipe, column++, text.c_str(), -1, SQLITE_TRANSIENT);
        }
      sqlite3_step(recipe);
      sqlite3_reset(recipe);
      const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
      int n = 0;
      for (const ImportedIngredient& l : r.lines) {
        bindText(line, 1, l.unit.word);
        bindText(line, 2, l.unit.word);
        bindText(line, 3, l.amount);
        bindText(line, 4, l.amount);
        bindText(line, 5, l.text);
        sqlite3_bind_int64(line, 6, id);
        sqlite3_bind_int(line, 7, ++n);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      n = 0;
      for (const std::string& d : r.directions) {
        bindText(step, 1, d);
        sqlite3_bind_int64(step, 2, id);
        sqlite3_bind_int(step, 3, ++n);
        sqlite3_step(step);
        sqlite3_reset(step);
      }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  for (sqlite3_stmt* s : {recipe, line, step}) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_RestoreRecipesRawSql)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
