// Benchmarks of the recipe import on a copy of the busy year's database (a
// book of 50,000 recipes): 50,000 generated MasterCook text, MasterCook 4,
// own-format, Meal-Master and MasterCook XML recipes read and stored end to
// end (the file read in its own thread while the records are stored, as the
// Import command does), against bare prepared inserts of the same rows in
// one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/busy_year.h"
#include "fixtures/recipe_files.h"
#include "platform/data/database.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/recipe_import.h"
#include "recipes/recipe_records.h"

namespace kelvaro {
namespace {

// Every generated file holds this many recipes and each import or read rate is counted against it,
// so the benchmarks' items per second can be compared.
constexpr std::int64_t kRecipes = 50'000;

// One shared setting for every benchmark here: the scratch database, the ids it ended at, and the
// generated files held in memory. Benchmarks that store recipes must take them out again through
// removeImported, so that each iteration starts from the same book.
struct ImportShop {
  static ImportShop& instance() {
    // Built on the first call and kept for the process. The library may call a benchmark function
    // several times to settle its iteration count, and the files and the database copy are then
    // not made again. Callers fetch the instance before their loop, so the building is not timed.
    static ImportShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  // The highest ids before anything is imported. Rows above them count as imported, and rawInserts
  // numbers its own rows from them.
  std::int64_t lastRecipe = 0, lastLine = 0;
  std::string text, mxp, own, mealMaster, xml;
  std::string mealMasterOneName;  // the Meal-Master file with every recipe titled alike

  // Deletes by id alone, so it relies on new rows being numbered above the marks. With lastRecipe
  // at 50,000, recipe 50,001 goes and 50,000 stays.
  void removeImported() {
    db->execute("DELETE FROM tblingredients WHERE ingredientid > ?", {Variant(lastLine)});
    db->execute("DELETE FROM tblrecipedetails WHERE ID > ?", {Variant(lastRecipe)});
  }

 private:
  ImportShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-recipe-import");
    db = Database::open(bench::CopyBusyYear(folder));
    lastRecipe = db->scalar("SELECT max(ID) FROM tblrecipedetails").toInt64();
    lastLine = db->scalar("SELECT max(ingredientid) FROM tblingredients").toInt64();
    text = bench::RecipeFile(bench::RecipeFileKind::MasterCookText, kRecipes);
    mxp = bench::RecipeFile(bench::RecipeFileKind::MasterCook4, kRecipes);
    own = bench::RecipeFile(bench::RecipeFileKind::Own, kRecipes);
    mealMaster = bench::RecipeFile(bench::RecipeFileKind::MealMaster, kRecipes);
    constexpr std::string_view kTitle = "      Title: ";
    // Copies the file line by line; `line` is the position of the line's '\n', and the next line
    // starts one past it.
    for (std::size_t at = 0, line; at < mealMaster.size(); at = line + 1) {
      line = mealMaster.find('\n', at);
      // A last line without '\n' ends at the file's size. That also ends the loop, and the copy
      // gets no newline the source did not have.
      if (line == std::string::npos) line = mealMaster.size();
      // This local view hides the member `text` filled above. It excludes the '\n' but keeps a
      // '\r' before it, which is why the replaced title brings its own '\r'.
      const std::string_view text = std::string_view(mealMaster).substr(at, line - at);
      mealMasterOneName += text.starts_with(kTitle) ? std::string(kTitle) + "Beef Stew\r" : std::string(text);
      if (line < mealMaster.size()) mealMasterOneName += '\n';
    }
    xml = bench::RecipeFile(bench::RecipeFileKind::MasterCookXml, kRecipes);
  }
};

// The stream is made inside the timed loop, so reading the file counts as well as storing it.
// `file` belongs to the static ImportShop and so outlives each stream.
void importFile(benchmark::State& state, const std::string& file, RecipeRecordReader read) {
  ImportShop& shop = ImportShop::instance();
  for (auto _ : state) {
    RecipeRecordStream records(file, read);
    const RecipeImport result = StoreRecipeRecords(*shop.db, records);
    // Each recipe must be either stored or reported as a problem, and at least 47,500 (95 percent)
    // must be stored. 48,000 stored with 2,000 problems passes; 47,000 with 3,000 does not.
    if (result.ids.size() + static_cast<std::size_t>(result.problems.count()) != kRecipes || result.ids.size() < kRecipes * 95 / 100)
      state.SkipWithError("recipes not stored");
    // The clean-up is left out of the time. Without it the next iteration would store into a book
    // grown by this one.
    state.PauseTiming();
    shop.removeImported();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecipes);
}

void BM_ImportMasterCookText(benchmark::State& state) {
  importFile(state, ImportShop::instance().text,
             [](std::string_view b, const RecipeRecordSink& sink) { ReadMasterCookTextRecords(b, sink); });
}
BENCHMARK(BM_ImportMasterCookText)->Unit(benchmark::kMillisecond);

// The reading alone, nothing stored.
void BM_ReadMasterCookText(benchmark::State& state) {
  const std::string& file = ImportShop::instance().text;
  for (auto _ : state) benchmark::DoNotOptimize(ReadMasterCookTextFile(file).size());
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadMasterCookText)->Unit(benchmark::kMillisecond);

// The storing alone, of the records read once.
void BM_StoreMasterCookText(benchmark::State& state) {
  ImportShop& shop = ImportShop::instance();
  // Read before the loop, so each iteration stores the same records and no parsing is timed.
  const auto records = ReadMasterCookTextFile(shop.text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(StoreRecipeRecords(*shop.db, records).ids.size());
    state.PauseTiming();
    shop.removeImported();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_StoreMasterCookText)->Unit(benchmark::kMillisecond);

void BM_ImportMasterCook4(benchmark::State& state) { importFile(state, ImportShop::instance().mxp, ReadMxpRecords); }
BENCHMARK(BM_ImportMasterCook4)->Unit(benchmark::kMillisecond);

void BM_ImportOwnFormat(benchmark::State& state) { importFile(state, ImportShop::instance().own, ReadQzwRecords); }
BENCHMARK(BM_ImportOwnFormat)->Unit(benchmark::kMillisecond);

void BM_ImportMealMaster(benchmark::State& state) {
  importFile(state, ImportShop::instance().mealMaster, ReadMealMasterRecords);
}
BENCHMARK(BM_ImportMealMaster)->Unit(benchmark::kMillisecond);

// Every title alike: each recipe after the first is renamed ("Beef Stew (n)
// - New"), at the rate of the file of its own titles.
void BM_ImportMealMasterOneName(benchmark::State& state) {
  importFile(state, ImportShop::instance().mealMasterOneName, ReadMealMasterRecords);
}
BENCHMARK(BM_ImportMealMasterOneName)->Unit(benchmark::kMillisecond);

void BM_ReadMealMaster(benchmark::State& state) {
  const std::string& file = ImportShop::instance().mealMaster;
  for (auto _ : state) benchmark::DoNotOptimize(ReadMealMasterFile(file).size());
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadMealMaster)->Unit(benchmark::kMillisecond);

void BM_ImportMasterCookXml(benchmark::State& state) {
  importFile(state, ImportShop::instance().xml, ReadMasterCookXmlRecords);
}
BENCHMARK(BM_ImportMasterCookXml)->Unit(benchmark::kMillisecond);

void BM_ReadMasterCookXml(benchmark::State& state) {
  const std::string& file = ImportShop::instance().xml;
  for (auto _ : state) benchmark::DoNotOptimize(ReadMasterCookXmlFile(file).size());
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadMasterCookXml)->Unit(benchmark::kMillisecond);

// The Import command's check of the book's 50,000 names for "- new".
void BM_ImportGuard(benchmark::State& state) {
  ImportShop& shop = ImportShop::instance();
  // The storing benchmarks remove their rows after each iteration, so this check meets the book at
  // its own size wherever it comes in the run.
  for (auto _ : state) benchmark::DoNotOptimize(AnyRecipeNamedNew(*shop.db));
}
BENCHMARK(BM_ImportGuard)->Unit(benchmark::kMillisecond);

// Binds the value as text whatever its type, never as SQL NULL. SQLITE_TRANSIENT makes SQLite take
// its own copy, needed because `t` is gone on return.
void bindVariant(sqlite3_stmt* s, int i, const Variant& v) {
  const std::string t = v.toTextOrEmpty();
  sqlite3_bind_text(s, i, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// The rows the import stores for a file's readable records (unique names
// given, ids and their link copies in each insert), through bare prepared
// statements in one transaction, under the writer's page cache. Each line's
// weight fields are worked out beforehand: the program's work, not the
// engine's.
void rawInserts(benchmark::State& state, const std::vector<ReadRecipeRecord>& records) {
  ImportShop& shop = ImportShop::instance();
  // One flat list for the lines of all recipes. The insert loop reads it by a running index, so
  // both loops must skip the same records and visit lines in the same order.
  std::vector<StaticWeight> weights;
  for (const ReadRecipeRecord& record : records)
    if (record.recipe)
      for (const ImportedIngredient& l : record.recipe->lines) weights.push_back(StaticWeightOf(l.unit, l.amountValue));
  sqlite3* db = shop.db->handle();
  sqlite3_stmt* line;
  // The recipe row with the header columns the record carries.
  bench::RawRecipeInserts recipeInserts(db);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblingredients (ingredientid, ingredientid2, Units, staticunits, Quantity, Static, "
                     "Yield, yieldmetric, Ingredients, RecipeID, recipeid2, Steps, ingredid) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '93')",
                     -1, &line, nullptr);
  for (auto _ : state) {
    bench::RawWriterFrame frame(db);  // the writer's page cache
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Each iteration reuses the same ids from the marks up, which works only because the previous
    // iteration's rows were removed.
    sqlite3_int64 id = shop.lastRecipe, lineId = shop.lastLine;
    std::size_t lineAt = 0;
    for (const ReadRecipeRecord& record : records) {
      if (!record.recipe) continue;
      const ImportedRecipe& r = *record.recipe;
      // The id is raised before use: with a mark of 50,000 the first recipe is 50,001, named "Raw
      // 50001". `idText` is the text copy of the id that the link columns take.
      const std::string name = "Raw " + std::to_string(++id);
      const std::string idText = std::to_string(id);
      sqlite3_stmt* recipe = recipeInserts.statementFor(r);
      sqlite3_bind_int64(recipe, 1, id);
      sqlite3_bind_text(recipe, 2, idText.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(recipe, 3, name.c_str(), -1, SQLITE_TRANSIENT);
      // Parameters 1 to 3 are the id, its copy and the name; header values follow in the header's
      // order, so three fields fill 4, 5 and 6.
      int column = 4;
      for (const auto& [field, value] : r.header) bindVariant(recipe, column++, value);
      sqlite3_step(recipe);
      sqlite3_reset(recipe);
      // Line numbers start again at 1 for each recipe, while `lineId` and `lineAt` run on across
      // recipes.
      int step = 0;
      for (const ImportedIngredient& l : r.lines) {
        const StaticWeight& weight = weights[lineAt++];
        const std::string lineText = std::to_string(++lineId);
        sqlite3_bind_int64(line, 1, lineId);
        sqlite3_bind_text(line, 2, lineText.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 3, l.unit.word.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 4, l.unit.word.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 5, l.amount.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 6, l.amount.c_str(), -1, SQLITE_TRANSIENT);
        // A missing weight is stored as empty text. `value_or` returns a temporary that ends with
        // this statement, so SQLite must copy it before the step below.
        sqlite3_bind_text(line, 7, weight.yield.value_or("").c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 8, weight.yieldMetric.value_or("").c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 9, l.text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(line, 10, id);
        sqlite3_bind_text(line, 11, idText.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(line, 12, ++step);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
    }
    // The commit is part of the measured time. The deletes that follow use the same connection and
    // so run after this transaction has ended.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    shop.removeImported();
    state.ResumeTiming();
  }
  sqlite3_finalize(line);
  state.SetItemsProcessed(state.iterations() * kRecipes);
}

// The records are parsed before rawInserts starts its loop and live until it returns, so only the
// inserts are timed.
void BM_ImportMasterCookTextRawSql(benchmark::State& state) {
  rawInserts(state, ReadMasterCookTextFile(ImportShop::instance().text));
}
BENCHMARK(BM_ImportMasterCookTextRawSql)->Unit(benchmark::kMillisecond);

void BM_ImportOwnFormatRawSql(benchmark::State& state) { rawInserts(state, ReadQzwFile(ImportShop::instance().own)); }
BENCHMARK(BM_ImportOwnFormatRawSql)->Unit(benchmark::kMillisecond);

void BM_ImportMealMasterRawSql(benchmark::State& state) {
  rawInserts(state, ReadMealMasterFile(ImportShop::instance().mealMaster));
}
BENCHMARK(BM_ImportMealMasterRawSql)->Unit(benchmark::kMillisecond);

// BM_ImportMasterCookXml also reads its file within the time, so the gap between the two is more
// than the cost of storing.
void BM_ImportMasterCookXmlRawSql(benchmark::State& state) {
  rawInserts(state, ReadMasterCookXmlFile(ImportShop::instance().xml));
}
BENCHMARK(BM_ImportMasterCookXmlRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

// Running a single benchmark by filter still generates all the files, because the first use of
// ImportShop builds them together.
BENCHMARK_MAIN();
