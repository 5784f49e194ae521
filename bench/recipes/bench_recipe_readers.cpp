// Benchmarks of the recipe file readers on a copy of the busy year's book
// (50,000 recipes): reading and storing a generated Meal-Master file of
// 50,000 recipes against bare prepared inserts of the same rows in one
// transaction, and the same for a MasterCook XML file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"

namespace kelvaro {
namespace {

// Builds one shared setup on first use: an opened database copy and two generated texts describing
// the same recipes in two formats. The benchmarks then time reading alone, storing alone, both
// together, or hand-written SQL for the same rows. Those that write note the highest recipe id
// first and, with the clock paused, delete everything above it after each pass, so every pass
// starts from the same tables. Generation and other preparation happen before the timed loops. The
// count of readable recipes made during generation is what the import runs check their stored ids
// against.
constexpr int kRecipes = 50'000;

const char* const kWords[] = {"apple", "beef", "carrot", "dill",   "egg",    "fennel", "garlic",
                              "honey", "leek", "mango",  "nutmeg", "olive",  "pepper", "quince",
                              "rice",  "sage", "thyme",  "veal",   "walnut", "yogurt", "zucchini"};
const char* const kCategories[] = {"Desserts", "Soups", "Main dish", "Salads", "Breads", "Sauces", "Baking", "Fruit"};
// Every Meal-Master unit code, with an empty code and one the table lacks.
const char* const kCodes[] = {"lb", "pt", "oz", "ga", "qt", "L", "kg", "g",  "ea", "x",  "pn", "cn", "pk", "sm",
                              "md", "lg", "l",  "ml", "ts", "t", "t.", "tb", "T",  "T.", "fl", "c",  "",   "cl"};
const char* const kAmounts[] = {"1", "2", "1/2", "3/4", "1 1/2", "4", "250", "1/4", "2 1/3", "12"};

struct Generated {
  std::string mealMaster, xml;
  int good = 0;  // recipes that can be read
};

// Realistic files of the same recipes: titles out of words (one in a hundred
// repeats an earlier one), one to three categories, 5 to 25 ingredient lines
// (Meal-Master's in two-column blocks) over every unit code, 2 to 8
// paragraphs of directions; one recipe in a hundred carries an amount 1/0.
Generated Generate(int recipes) {
  // The fixed seed makes every run work on the same files. All choices draw from this one
  // sequence, so adding, removing or moving a pick changes everything generated after it.
  std::mt19937 rng(2026);
  // Gives 0 to n - 1, so n must be at least 1. The literal sizes passed below (21 words, 8
  // categories, 10 amounts) must follow the tables when those change.
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  Generated out;
  std::vector<std::string> titles;
  char buffer[256];
  for (int r = 0; r < recipes; ++r) {
    std::string title;
    // The empty check comes first because the first recipe has no earlier title to repeat, and
    // pick(0) would have no valid range.
    if (!titles.empty() && pick(100) == 0) {
      title = titles[static_cast<std::size_t>(pick(static_cast<int>(titles.size())))];
    } else {
      // The recipe number at the end keeps new titles distinct, as in "beef and dill 42", so
      // duplicates come from the branch above alone.
      title = std::string(kWords[pick(21)]) + " and " + kWords[pick(21)] + " " + std::to_string(r);
      titles.push_back(title);
    }
    const bool bad = pick(100) == 0;
    out.good += bad ? 0 : 1;
    std::string categories = kCategories[pick(8)], xmlCategories = "<CatT>" + categories + "</CatT>";
    // Adds zero to two more categories, each to both formats in step. The same category may be
    // drawn twice for one recipe.
    for (int c = pick(3); c > 0; --c) {
      const char* more = kCategories[pick(8)];
      categories += std::string(", ") + more;
      xmlCategories += std::string("\r\n<CatT>") + more + "</CatT>";
    }
    const int servings = 2 + pick(10);
    std::string& mm = out.mealMaster;
    mm += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: " + title +
          "\r\n Categories: " + categories + "\r\n      Yield: " + std::to_string(servings) + " servings\r\n\r\n";
    std::string& xml = out.xml;
    xml += "<RcpE name=\"" + title + "\" author=\"club kitchen\">\r\n<RcpT rc=\"0\">" + title +
           "</RcpT>\r\n<Serv qty=\"" + std::to_string(servings) + "\"/>\r\n<CatS>\r\n" + xmlCategories +
           "\r\n</CatS>\r\n";
    const int lines = 5 + pick(21);
    for (int i = 0; i < lines; ++i) {
      // Only the first line of a bad recipe gets the unreadable amount; its other lines stay
      // ordinary. The recipe was already left out of the good count above.
      const char* amount = bad && i == 0 ? "1/0" : kAmounts[pick(10)];
      // The starting code moves on by one with each recipe: recipe 0 begins with "lb", recipe 27
      // with "cl". With at most 25 lines against 28 codes, no code comes twice in one recipe.
      const char* code = kCodes[(r + i) % 28];
      const std::string text = std::string(kWords[pick(21)]) + ", chopped";
      // Fixed columns: the amount right-aligned in 7 characters, a space, the code padded to 2, a
      // space, then the text from the 12th character on.
      std::snprintf(buffer, sizeof buffer, "%7s %-2s %s", amount, code, text.c_str());
      const bool right = i % 2 == 1;
      if (right) {
        // Pads the open left-hand entry so that the right-hand one starts after 41 characters. "
        // 1 lb apple, chopped" is 25 long and gets 16 spaces. The min keeps the unsigned
        // subtraction from wrapping if the left entry is longer than 41.
        mm.append(41 - std::min<std::size_t>(41, mm.size() - mm.rfind('\n') - 1), ' ');
        mm += buffer;
        mm += "\r\n";
      } else {
        mm += buffer;
        // With an odd number of lines the last left-hand entry has no partner to end its line, so
        // it does so itself.
        if (i + 1 == lines) mm += "\r\n";
      }
      xml += std::string("<IngR name=\"") + text + "\" unit=\"" + code + "\" qty=\"" + amount + "\"></IngR>\r\n";
    }
    mm += "\r\n";
    xml += "<DirS>\r\n";
    for (int p = 2 + pick(7); p > 0; --p) {
      std::string paragraph = "Stir the " + std::string(kWords[pick(21)]) + " into the " + kWords[pick(21)] +
                              " and cook it gently until it is tender,";
      mm += "  " + paragraph + "\r\n  about " + std::to_string(5 + pick(40)) + " minutes.\r\n\r\n";
      // The break inside a paragraph is written as character references, so it belongs to the text
      // and is not just a line end of the file.
      xml += "<DirT>\r\n" + paragraph + "&#013;&#010;about " + std::to_string(5 + pick(40)) + " minutes.</DirT>\r\n";
    }
    mm += "MMMMM\r\n\r\n";
    xml += "</DirS>\r\n</RcpE>\r\n";
  }
  out.xml =
      "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE mx2 SYSTEM \"mx2.dtd\">\r\n"
      "<mx2 source=\"bench\">\r\n" +
      out.xml + "</mx2>\r\n";
  return out;
}

// Built once per process, by whichever benchmark asks first, and shared by the rest. Since they
// all use this one connection and database, a benchmark that adds rows must remove them again.
struct ImportShop {
  static ImportShop& instance() {
    static ImportShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  Generated files;

 private:
  ImportShop() {
    const auto folder = std::filesystem::temp_directory_path() / "kelvaro-bench-recipe-readers";
    std::filesystem::create_directories(folder);
    db = Database::open(bench::CopyBusyYear(folder));
    files = Generate(kRecipes);
  }
};

std::int64_t lastRecipe(Database& db) { return db.scalar("SELECT max(ID) FROM tblrecipedetails").toInt64(); }

// Relies on new recipes getting ids above the mark: with a mark of 50,000, recipes from 50,001 on
// and their ingredient lines go. Take the mark before the first insert, or rows of the pass would
// survive.
void removeSince(Database& db, std::int64_t lastId) {
  db.execute("DELETE FROM tblingredients WHERE RecipeID > ?", {lastId});
  db.execute("DELETE FROM tblrecipedetails WHERE ID > ?", {lastId});
}

using Reader = std::vector<ReadRecipeRecord> (*)(std::string_view);

// The file must be one of the shop's generated ones, because the result is compared with their
// good count. A mismatch marks the run as failed, but the loop body still goes on to remove the
// rows.
void importFile(benchmark::State& state, Reader read, const std::string& file) {
  ImportShop& shop = ImportShop::instance();
  const std::int64_t last = lastRecipe(*shop.db);
  for (auto _ : state) {
    const RecipeImport result = StoreRecipeRecords(*shop.db, read(file));
    if (static_cast<int>(result.ids.size()) != shop.files.good) state.SkipWithError("recipes not stored");
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  // Counts every recipe in the file, the unreadable ones included, so the rates of the benchmarks
  // here share one base.
  state.SetItemsProcessed(state.iterations() * kRecipes);
}

// Reading alone, without storing.
void BM_ReadMealMaster(benchmark::State& state) {
  const std::string& file = ImportShop::instance().files.mealMaster;
  for (auto _ : state) benchmark::DoNotOptimize(ReadMealMasterFile(file).size());
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadMealMaster)->Unit(benchmark::kMillisecond);

void BM_ReadMasterCookXml(benchmark::State& state) {
  const std::string& file = ImportShop::instance().files.xml;
  for (auto _ : state) benchmark::DoNotOptimize(ReadMasterCookXmlFile(file).size());
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadMasterCookXml)->Unit(benchmark::kMillisecond);

// Storing alone: the records read once before the timing.
void BM_StoreMealMaster(benchmark::State& state) {
  ImportShop& shop = ImportShop::instance();
  // Kept const and reused, so each pass stores the same records and no parsing enters the figure.
  const auto records = ReadMealMasterFile(shop.files.mealMaster);
  const std::int64_t last = lastRecipe(*shop.db);
  for (auto _ : state) {
    benchmark::DoNotOptimize(StoreRecipeRecords(*shop.db, records).ids.size());
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_StoreMealMaster)->Unit(benchmark::kMillisecond);

void BM_ImportMealMaster(benchmark::State& state) {
  importFile(state, ReadMealMasterFile, ImportShop::instance().files.mealMaster);
}
BENCHMARK(BM_ImportMealMaster)->Unit(benchmark::kMillisecond);

void BM_ImportMasterCookXml(benchmark::State& state) {
  importFile(state, ReadMasterCookXmlFile, ImportShop::instance().files.xml);
}
BENCHMARK(BM_ImportMasterCookXml)->Unit(benchmark::kMillisecond);

// The rows one file gives, as bare values, worked out before the timing.
struct RawRow {
  std::string name;
  // The number flag tells which member holds the content: value when true, text when false.
  struct Value {
    std::string column;
    bool number = false;
    double value = 0;
    std::string text;
  };
  // The order here sets both the column list of the insert and the order in which its parameters
  // are bound.
  std::vector<Value> header;
  std::vector<std::array<std::string, 5>> lines;  // Units, Quantity, Yield, yieldmetric, Ingredients ("\x01": null)
};

std::vector<RawRow> rawRows(Reader read, const std::string& file) {
  std::vector<RawRow> rows;
  for (const ReadRecipeRecord& record : read(file)) {
    // Records without a recipe could not be read and give no row, so the raw run inserts just the
    // readable ones.
    if (!record.recipe) continue;
    // The running number makes the names distinct even where titles repeat, such as "Raw 0 ..."
    // and "Raw 1 ...".
    RawRow row{"Raw " + std::to_string(rows.size()) + " " + record.recipe->name, {}, {}};
    for (const auto& [column, value] : record.recipe->header)
      row.header.push_back({std::string(column), value.isNumber(), value.isNumber() ? value.toDouble() : 0,
                            value.isNumber() ? std::string() : value.toText()});
    for (const ImportedIngredient& line : record.recipe->lines) {
      // A weight part that is absent becomes the "\x01" marker, which bindText turns into NULL; an
      // empty string stays an empty string.
      const StaticWeight weight = StaticWeightOf(line.unit, line.amountValue);
      row.lines.push_back(
          {line.unit.word, line.amount, weight.yield.value_or("\x01"), weight.yieldMetric.value_or("\x01"), line.text});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// SQLite keeps a pointer to the text and does not copy it, so the string must live unchanged until
// the statement has been stepped. Don't pass a temporary.
void bindText(sqlite3_stmt* s, int index, const std::string& text) {
  if (text == "\x01")
    sqlite3_bind_null(s, index);
  else
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The same recipes and lines through prepared statements in one
// transaction: the recipe row with its header values, its link copy, the
// lines, and their link copies.
void importRaw(benchmark::State& state, Reader read, const std::string& file) {
  ImportShop& shop = ImportShop::instance();
  const std::vector<RawRow> rows = rawRows(read, file);
  sqlite3* db = shop.db->handle();
  const std::int64_t last = lastRecipe(*shop.db);
  // Recipes can differ in their header columns, and column names can't be bound as parameters, so
  // each distinct list gets its own statement, prepared when first met and reused afterwards.
  std::vector<std::pair<std::string, sqlite3_stmt*>> recipeInserts;  // by column list
  sqlite3_stmt *link, *line, *lineLinks;
  sqlite3_prepare_v2(db, "UPDATE tblrecipedetails SET RecipeID = ? WHERE ID = ?", -1, &link, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblingredients (Units, staticunits, Quantity, Static, Yield, yieldmetric, "
                     "Ingredients, RecipeID, recipeid2, Steps, ingredid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '93')",
                     -1, &line, nullptr);
  sqlite3_prepare_v2(db, "UPDATE tblingredients SET ingredientid2 = CAST(ingredientid AS TEXT) WHERE RecipeID = ?", -1,
                     &lineLinks, nullptr);
  const auto recipeInsert = [&](const RawRow& row) {
    std::string columns = "Recipe", marks = "?";
    // Columns and marks grow together: headers A and B give Recipe, "A", "B" with ?, ?, ?.
    for (const RawRow::Value& value : row.header) columns += ", \"" + value.column + "\"", marks += ", ?";
    for (auto& [key, stmt] : recipeInserts)
      if (key == columns) return stmt;
    sqlite3_stmt* stmt;
    sqlite3_prepare_v2(db, ("INSERT INTO tblrecipedetails (" + columns + ") VALUES (" + marks + ")").c_str(), -1, &stmt,
                       nullptr);
    recipeInserts.emplace_back(columns, stmt);
    return stmt;
  };
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const RawRow& row : rows) {
      sqlite3_stmt* recipe = recipeInsert(row);
      sqlite3_bind_text(recipe, 1, row.name.data(), static_cast<int>(row.name.size()), SQLITE_STATIC);
      // Parameter 1 is the name, so the header values start at 2.
      int index = 2;
      for (const RawRow::Value& value : row.header) {
        if (value.number)
          sqlite3_bind_double(recipe, index++, value.value);
        else
          bindText(recipe, index++, value.text);
      }
      sqlite3_step(recipe);
      sqlite3_reset(recipe);
      // Must be read before the ingredient inserts below, which replace the connection's last row
      // id.
      const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
      const std::string idText = std::to_string(id);
      sqlite3_bind_text(link, 1, idText.data(), static_cast<int>(idText.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(link, 2, id);
      sqlite3_step(link);
      sqlite3_reset(link);
      int step = 0;
      for (const auto& values : row.lines) {
        // The unit and the amount are each bound twice: once for the working column and once for
        // its static counterpart.
        bindText(line, 1, values[0]);
        bindText(line, 2, values[0]);
        bindText(line, 3, values[1]);
        bindText(line, 4, values[1]);
        bindText(line, 5, values[2]);
        bindText(line, 6, values[3]);
        bindText(line, 7, values[4]);
        sqlite3_bind_int64(line, 8, id);
        // Borrows idText, which lives until this recipe's lines are done; the next recipe binds
        // its own before stepping again.
        sqlite3_bind_text(line, 9, idText.data(), static_cast<int>(idText.size()), SQLITE_STATIC);
        sqlite3_bind_int(line, 10, ++step);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      // Runs after the lines are in, since their ids exist only then; one update covers all lines
      // of the recipe.
      sqlite3_bind_int64(lineLinks, 1, id);
      sqlite3_step(lineLinks);
      sqlite3_reset(lineLinks);
    }
    // The commit is inside the timing, as it is part of the cost of the import; the clean-up after
    // it is not.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  // The connection belongs to the shop and outlives this function, so the statements are released
  // here and the handle is left open.
  for (auto& [key, stmt] : recipeInserts) sqlite3_finalize(stmt);
  for (sqlite3_stmt* s : {link, line, lineLinks}) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * kRecipes);
}

void BM_ImportMealMasterRawSql(benchmark::State& state) {
  importRaw(state, ReadMealMasterFile, ImportShop::instance().files.mealMaster);
}
BENCHMARK(BM_ImportMealMasterRawSql)->Unit(benchmark::kMillisecond);

void BM_ImportMasterCookXmlRawSql(benchmark::State& state) {
  importRaw(state, ReadMasterCookXmlFile, ImportShop::instance().files.xml);
}
BENCHMARK(BM_ImportMasterCookXmlRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
