// Benchmarks of the list files of the text backup on a copy of the busy
// year's database (10,000 items; 5,000 suppliers added): the backup against
// a bare read of the same columns, the restore into emptied tables against
// bare prepared inserts of the same rows in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/text_files.h"
#include "fixtures/busy_year.h"
#include "maintenance/list_files.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// Times the export of two lists, ingredients and suppliers, to text and their way back into the
// tables, each beside plain SQLite calls. The benchmarks share one database, built on first use,
// and the two texts made from it then, before a restore run deletes the rows those texts hold.
// Each restore iteration deletes with the clock stopped and then refills, so a filled database is
// left behind. Rates count text lines, which makes the pairs comparable.
constexpr int kSuppliers = 5'000;

struct BackupShop {
  static BackupShop& instance() {
    static BackupShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  std::string items, suppliers;  // the files as the backup writes them
  std::int64_t itemCount = 0;

 private:
  BackupShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-text-backup");
    db = Database::open(bench::CopyBusyYear(folder));
    Database::Transaction t(*db);
    // Suppliers differ only in their names. The notes value holds a real line break, so the export
    // meets one inside a field.
    for (int s = 0; s < kSuppliers; ++s)
      db->execute("INSERT INTO tblsuppliers (Supplier, quickname, quickcontact, Address, notes, email, Address1) "
                  "VALUES (?, 'Q', 'Pat', '1 Main St', 'Calls Monday\r\nCash only', 'orders@example.com', 'Dock 2')",
                  {"Bench supplier " + std::to_string(s)});
    t.commit();
    items = ListFileText(*db, kIngredientsFile);
    suppliers = ListFileText(*db, kSuppliersFile);
    itemCount = static_cast<std::int64_t>(SplitTextLines(items, LineEnds::CrLfFirst).size());
  }
};

// Rows named 'No Cost' stay, and so do rows with a NULL name, because NULL <> 'No Cost' is not
// true in SQL.
void emptyLists(Database& db) {
  db.execute("DELETE FROM tblingredlist WHERE ingredientlist <> 'No Cost'");
  db.execute("DELETE FROM tblsuppliers");
}

std::int64_t lines(const std::string& text) {
  return static_cast<std::int64_t>(SplitTextLines(text, LineEnds::CrLfFirst).size());
}

void BM_BackupLists(benchmark::State& state) {
  BackupShop& shop = BackupShop::instance();
  for (auto _ : state) {
    const std::string text = ListFileText(*shop.db, kIngredientsFile) + ListFileText(*shop.db, kSuppliersFile);
    benchmark::DoNotOptimize(text.data());
  }
  // The supplier lines are counted after the loop, so that splitting is not timed; 10,000 item and
  // 5,000 supplier lines would make 15,000 per iteration.
  state.SetItemsProcessed(state.iterations() * (shop.itemCount + lines(shop.suppliers)));
}
BENCHMARK(BM_BackupLists)->Unit(benchmark::kMillisecond);

// The same columns read by bare queries.
void BM_BackupListsRawSql(benchmark::State& state) {
  BackupShop& shop = BackupShop::instance();
  sqlite3* db = shop.db->handle();
  std::string itemColumns, supplierColumns;
  // The first name gets no comma, so columns a and b give "a", "b"; the quotes keep names with
  // spaces or keywords valid.
  for (const ListColumn& c : kIngredientsFile.columns) itemColumns += (itemColumns.empty() ? "\"" : ", \"") + std::string(c.name) + "\"";
  for (const ListColumn& c : kSuppliersFile.columns)
    supplierColumns += (supplierColumns.empty() ? "\"" : ", \"") + std::string(c.name) + "\"";
  sqlite3_stmt* statements[2];
  // Preparing before the loop keeps SQL parsing out of the timing.
  sqlite3_prepare_v2(db, ("SELECT " + itemColumns + " FROM tblingredlist ORDER BY ingredientlist").c_str(), -1,
                     &statements[0], nullptr);
  sqlite3_prepare_v2(db, ("SELECT " + supplierColumns + " FROM tblsuppliers ORDER BY rowid").c_str(), -1,
                     &statements[1], nullptr);
  long long bytes = 0;
  for (auto _ : state)
    for (sqlite3_stmt* s : statements) {
      // Asking for the byte count of a number makes SQLite turn it into text first, so that
      // conversion is timed as well.
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c) bytes += sqlite3_column_bytes(s, c);
      sqlite3_reset(s);
    }
  benchmark::DoNotOptimize(bytes);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * (shop.itemCount + lines(shop.suppliers)));
}
BENCHMARK(BM_BackupListsRawSql)->Unit(benchmark::kMillisecond);

void BM_RestoreLists(benchmark::State& state) {
  BackupShop& shop = BackupShop::instance();
  for (auto _ : state) {
    state.PauseTiming();
    emptyLists(*shop.db);
    state.ResumeTiming();
    const ListRestore items = StoreListFile(*shop.db, kIngredientsFile, shop.items);
    const ListRestore suppliers = StoreListFile(*shop.db, kSuppliersFile, shop.suppliers);
    // Added items must match the line count exactly, while suppliers only have to report no
    // problem.
    if (items.added != shop.itemCount || !suppliers.problems.empty()) state.SkipWithError("rows not restored");
  }
  state.SetItemsProcessed(state.iterations() * (shop.itemCount + lines(shop.suppliers)));
}
BENCHMARK(BM_RestoreLists)->Unit(benchmark::kMillisecond);

// Bare prepared inserts of the same rows (already cut into fields) in one
// transaction.
void BM_RestoreListsRawSql(benchmark::State& state) {
  BackupShop& shop = BackupShop::instance();
  sqlite3* db = shop.db->handle();
  // The file and text pointers refer to data that outlives the run; rows owns its strings so that
  // bindings can point at them without a copy.
  struct Table {
    const ListFile* file;
    const std::string* text;
    sqlite3_stmt* insert = nullptr;
    std::vector<std::vector<std::string>> rows;
  };
  Table tables[] = {{&kIngredientsFile, &shop.items, nullptr, {}}, {&kSuppliersFile, &shop.suppliers, nullptr, {}}};
  for (Table& t : tables) {
    std::string names, marks;
    for (const ListColumn& c : t.file->columns) {
      names += (names.empty() ? "\"" : ", \"") + std::string(c.name) + "\"";
      marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_prepare_v2(db, ("INSERT INTO " + std::string(t.file->table) + " (" + names + ") VALUES (" + marks + ")").c_str(),
                       -1, &t.insert, nullptr);
    for (std::string_view line : SplitTextLines(*t.text, LineEnds::CrLfFirst)) {
      std::vector<std::string> fields;
      // Cuts at each tab: a, tab, b, tab, c gives a and b here, and the rest, c, is added after
      // the loop even when it is empty.
      for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        fields.emplace_back(line.substr(0, tab));
      fields.emplace_back(line);
      // Short lines are filled up with empty strings and longer ones cut, so each row binds
      // exactly one value per mark.
      fields.resize(t.file->columns.size());
      t.rows.push_back(std::move(fields));
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    emptyLists(*shop.db);
    state.ResumeTiming();
    // Without an open transaction SQLite would commit after every insert.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (Table& t : tables)
      for (const auto& row : t.rows) {
        // Parameters count from 1. SQLITE_STATIC makes SQLite use the caller's bytes without
        // copying them, so rows must stay unchanged until the step is done.
        for (std::size_t c = 0; c < row.size(); ++c)
          sqlite3_bind_text(t.insert, static_cast<int>(c) + 1, row[c].data(), static_cast<int>(row[c].size()),
                            SQLITE_STATIC);
        sqlite3_step(t.insert);
        sqlite3_reset(t.insert);
      }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  for (Table& t : tables) sqlite3_finalize(t.insert);
  state.SetItemsProcessed(state.iterations() * (shop.itemCount + lines(shop.suppliers)));
}
BENCHMARK(BM_RestoreListsRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
