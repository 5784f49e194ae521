// Benchmarks of the recipe file of the text backup on a copy of the busy
// year's database (a book of 50,000 recipes of 40 lines and 5 directions):
// the backup of the whole book against its three bare queries per recipe,
// and its restore into the emptied book against bare prepared inserts of
// the same rows in one transaction, and those inserts into a new file with
// no index (the floor).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/recipe_files.h"
#include "platform/data/database.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_stream.h"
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
    // As the restore runs it: the file read in its own thread while the
    // records are stored.
    RecipeRecordStream records(shop.file, ReadQzwBackupRecords);
    const RecipeImport result = StoreRecipeRecords(*shop.db, records);
    if (result.ids.size() != shop.ids.size()) state.SkipWithError("recipes not restored");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_RestoreRecipes)->Unit(benchmark::kMillisecond)->Iterations(2);

void bindText(sqlite3_stmt* s, int i, const std::string& text) {
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The weight fields of every line of the records, in order.
std::vector<StaticWeight> WeightsOf(const std::vector<ReadRecipeRecord>& records) {
  std::vector<StaticWeight> weights;
  for (const ReadRecipeRecord& record : records)
    for (const ImportedIngredient& l : record.recipe->lines) weights.push_back(StaticWeightOf(l.unit, l.amountValue));
  return weights;
}

// The rows the restore stores for the records (header, lines, directions,
// ids and their link copies in each insert) through bare prepared inserts in
// one transaction, the ids following the given last ones, each line's weight
// fields taken from `weights` (worked out beforehand: the program's work, not
// the engine's).
void insertRestoreRows(sqlite3* db, const std::vector<ReadRecipeRecord>& records, sqlite3_int64 id,
                       sqlite3_int64 lineId, sqlite3_int64 stepId, const std::vector<StaticWeight>& weights) {
  std::size_t lineAt = 0;
  sqlite3_stmt *line, *step;
  // The recipe row with the header columns the record carries.
  bench::RawRecipeInserts recipeInserts(db);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblingredients (ingredientid, ingredientid2, Units, staticunits, Quantity, Static, "
                     "Yield, yieldmetric, Ingredients, RecipeID, recipeid2, Steps, ingredid) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '93')",
                     -1, &line, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tbldirections (directionsid, directionsid2, Directions, RecipeID, recipeid2, Steps, "
                     "steps2) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     -1, &step, nullptr);
  // The writer's page cache, and the recipe table's lookup indexes built
  // once at the end, as the restore into an empty book does.
  bench::RawWriterFrame frame(db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  frame.putOffRecipeIndexes();
  for (const ReadRecipeRecord& record : records) {
    const ImportedRecipe& r = *record.recipe;
    const std::string idText = std::to_string(++id);
    sqlite3_stmt* recipe = recipeInserts.statementFor(r);
    sqlite3_bind_int64(recipe, 1, id);
    bindText(recipe, 2, idText);
    bindText(recipe, 3, r.name);
    int column = 4;
    for (const auto& [field, value] : r.header) {
      const std::string text = value.toTextOrEmpty();
      sqlite3_bind_text(recipe, column++, text.c_str(), -1, SQLITE_TRANSIENT);
    }
    sqlite3_step(recipe);
    sqlite3_reset(recipe);
    int n = 0;
    for (const ImportedIngredient& l : r.lines) {
      const StaticWeight& weight = weights[lineAt++];
      const std::string lineText = std::to_string(++lineId);
      sqlite3_bind_int64(line, 1, lineId);
      bindText(line, 2, lineText);
      bindText(line, 3, l.unit.word);
      bindText(line, 4, l.unit.word);
      bindText(line, 5, l.amount);
      bindText(line, 6, l.amount);
      sqlite3_bind_text(line, 7, weight.yield.value_or("").c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(line, 8, weight.yieldMetric.value_or("").c_str(), -1, SQLITE_TRANSIENT);
      bindText(line, 9, l.text);
      sqlite3_bind_int64(line, 10, id);
      bindText(line, 11, idText);
      sqlite3_bind_int(line, 12, ++n);
      sqlite3_step(line);
      sqlite3_reset(line);
    }
    n = 0;
    for (const std::string& d : r.directions) {
      const std::string stepText = std::to_string(++stepId);
      sqlite3_bind_int64(step, 1, stepId);
      bindText(step, 2, stepText);
      bindText(step, 3, d);
      sqlite3_bind_int64(step, 4, id);
      bindText(step, 5, idText);
      sqlite3_bind_int(step, 6, ++n);
      sqlite3_bind_int(step, 7, n);
      sqlite3_step(step);
      sqlite3_reset(step);
    }
  }
  frame.buildPutOffIndexes();
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* s : {line, step}) sqlite3_finalize(s);
}

void BM_RestoreRecipesRawSql(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  const std::vector<ReadRecipeRecord> records = ReadQzwBackup(shop.file);
  const std::vector<StaticWeight> weights = WeightsOf(records);
  const auto next = [&](const char* table) {
    return shop.db->scalar(std::string("SELECT seq FROM sqlite_sequence WHERE name = '") + table + "'").toInt64();
  };
  for (auto _ : state) {
    state.PauseTiming();
    shop.emptyBook();
    const sqlite3_int64 id = next("tblrecipedetails"), lineId = next("tblingredients"), stepId = next("tbldirections");
    state.ResumeTiming();
    insertRestoreRows(shop.db->handle(), records, id, lineId, stepId, weights);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_RestoreRecipesRawSql)->Unit(benchmark::kMillisecond)->Iterations(2);

// The floor of any restore of these rows: the same bare inserts, the weight
// fields worked out beforehand, into a new file (WAL, the writer's page
// cache) holding the three tables alone, with no index, closed at the end.
void BM_RestoreRowsNewFileFloor(benchmark::State& state) {
  RecipeBackupShop& shop = RecipeBackupShop::instance();
  const std::vector<ReadRecipeRecord> records = ReadQzwBackup(shop.file);
  std::string tables;
  shop.db->forEachRowView(
      "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name IN ('tblrecipedetails', 'tblingredients', "
      "'tbldirections')",
      {}, [&](const Database::RowView& row) { (tables += row.text(0)) += ";"; });
  const std::vector<StaticWeight> weights = WeightsOf(records);
  const auto folder = bench::ScratchFolder("kelvaro-bench-restore-floor");
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3* db = nullptr;
    sqlite3_open((folder / ("floor" + std::to_string(++run) + ".db")).c_str(), &db);
    sqlite3_exec(db, ("PRAGMA journal_mode = WAL; PRAGMA cache_size = -65536; " + tables).c_str(), nullptr, nullptr,
                 nullptr);
    state.ResumeTiming();
    insertRestoreRows(db, records, 0, 0, 0, weights);
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shop.ids.size()));
}
BENCHMARK(BM_RestoreRowsNewFileFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
