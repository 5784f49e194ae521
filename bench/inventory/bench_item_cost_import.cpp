// Benchmarks of the item cost import on a copy of the busy year's database
// (10,000 items): a generated item cost file of 20,000 lines (half of them
// naming items the list holds, half new ones) read and written end to end,
// against a bare prepared look-up, update or insert per line in one
// transaction. The file is read a block at a time; an import holds its good
// lines and their writes, which its one transaction stores together
// (measured outside, with /usr/bin/time -v).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/text_files.h"
#include "fixtures/busy_year.h"
#include "inventory/item_cost_import.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kLines = 20'000;

struct CostShop {
  static CostShop& instance() {
    static CostShop shop;
    return shop;
  }
  std::filesystem::path file;
  std::unique_ptr<Database> db;
  std::int64_t lastItem = 0;

  // The file's items back as they were: the added ones removed, the listed ones' costs restored.
  void restore() {
    db->execute("DELETE FROM tblingredlist WHERE ID > ?", {Variant(lastItem)});
    sqlite3_exec(db->handle(),
                 "UPDATE tblingredlist SET ItemID = s.ItemID, ingredientlist = s.ingredientlist, UnitSpec = s.UnitSpec, "
                 "ParUnit = s.ParUnit, UnitPrice = s.UnitPrice, Cost = s.Cost, Unit = s.Unit FROM bench_saved s "
                 "WHERE s.ID = tblingredlist.ID",
                 nullptr, nullptr, nullptr);
  }

 private:
  CostShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-item-cost-import");
    db = Database::open(bench::CopyBusyYear(folder));
    lastItem = db->scalar("SELECT max(ID) FROM tblingredlist").toInt64();
    // A listed item's line keeps its pack, as a file exported and priced again does.
    std::vector<std::pair<std::string, std::string>> listed;
    db->forEachRow("SELECT ingredientlist, ifnull(UnitSpec, '') FROM tblingredlist WHERE ID <> 93 AND "
                   "ifnull(UnitSpec, '') NOT LIKE '%,%' AND ifnull(UnitSpec, '') NOT LIKE '%\"%' ORDER BY ID LIMIT ?",
                   {Variant(kLines / 2)}, [&](const std::vector<Variant>& r) {
                     listed.emplace_back(r[0].toTextOrEmpty(), r[1].toTextOrEmpty());
                   });
    file = folder / "costs.csv";
    std::ofstream out(file, std::ios::binary);
    out << "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n";
    for (std::int64_t i = 0; i < kLines; ++i) {
      const bool isListed = i < static_cast<std::int64_t>(listed.size());
      const std::string name = isListed ? listed[static_cast<std::size_t>(i)].first : "imported item " + std::to_string(i);
      const std::string pack = isListed ? listed[static_cast<std::size_t>(i)].second : "10 lbs";
      out << i << ',' << name << ',' << pack << ",bag," << (i % 50) + 1 << ".25,0,lb\r\n";
    }
    sqlite3_exec(db->handle(),
                 "CREATE TEMP TABLE bench_saved AS SELECT ID, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, "
                 "Cost, Unit FROM tblingredlist",
                 nullptr, nullptr, nullptr);
  }
};

void BM_ImportItemCosts(benchmark::State& state) {
  CostShop& shop = CostShop::instance();
  for (auto _ : state) {
    TextFileReader file(shop.file);
    if (ImportItemCosts(*shop.db, file).stored != kLines) state.SkipWithError("lines not stored");
    state.PauseTiming();
    shop.restore();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ImportItemCosts)->Unit(benchmark::kMillisecond);

// The same rows through bare statements: the file read by lines and cut at its commas.
void BM_ImportItemCostsRawSql(benchmark::State& state) {
  CostShop& shop = CostShop::instance();
  sqlite3* db = shop.db->handle();
  sqlite3_stmt *find = nullptr, *update = nullptr, *insert = nullptr, *link = nullptr;
  sqlite3_prepare_v2(db, "SELECT ID FROM tblingredlist WHERE ingredientlist = ?", -1, &find, nullptr);
  sqlite3_prepare_v2(db,
                     "UPDATE tblingredlist SET ItemID = ?, ingredientlist = ?, UnitSpec = ?, ParUnit = ?, UnitPrice = ?, "
                     "Cost = ?, Unit = ? WHERE ID = ?",
                     -1, &update, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblingredlist (ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit, "
                     "SupplierID, supplierid2) VALUES (?, ?, ?, ?, ?, ?, ?, '0', 0)",
                     -1, &insert, nullptr);
  sqlite3_prepare_v2(db, "UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ID = ?", -1, &link, nullptr);
  for (auto _ : state) {
    std::ifstream in(shop.file, std::ios::binary);
    std::int64_t stored = 0;
    std::string line;
    std::getline(in, line);  // the heading
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string f[7];
      std::size_t at = 0;
      for (int k = 0; k < 7; ++k) {
        const std::size_t comma = k < 6 ? line.find(',', at) : line.size();
        f[k] = line.substr(at, comma - at);
        at = comma + 1;
      }
      const double price = std::stod(f[4]), cost = price / 10;
      sqlite3_bind_text(find, 1, f[1].c_str(), -1, SQLITE_TRANSIENT);
      const bool found = sqlite3_step(find) == SQLITE_ROW;
      const sqlite3_int64 id = found ? sqlite3_column_int64(find, 0) : 0;
      sqlite3_reset(find);
      sqlite3_stmt* write = found ? update : insert;
      for (int k : {0, 1, 2, 3}) sqlite3_bind_text(write, k + 1, f[k].c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(write, 5, price);
      sqlite3_bind_double(write, 6, cost);
      sqlite3_bind_text(write, 7, f[6].c_str(), -1, SQLITE_TRANSIENT);
      if (found) sqlite3_bind_int64(write, 8, id);
      sqlite3_step(write);
      sqlite3_reset(write);
      if (!found) {
        sqlite3_bind_int64(link, 1, sqlite3_last_insert_rowid(db));
        sqlite3_step(link);
        sqlite3_reset(link);
      }
      ++stored;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (stored != kLines) state.SkipWithError("lines not stored");
    state.PauseTiming();
    shop.restore();
    state.ResumeTiming();
  }
  for (sqlite3_stmt* s : {find, update, insert, link}) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ImportItemCostsRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
