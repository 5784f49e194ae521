// Benchmarks of the plate exchange on a copy of the busy year's database:
// importing a file of 10,000 plates of 8 item lines against bare prepared
// inserts of the same rows in one transaction, and exporting those plates
// against the two hand-written queries per plate.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/text_files.h"
#include "fixtures/busy_year.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// Times importing and exporting plates through the program's own functions and through bare SQLite
// statements, all on the connection of one shop that is built once and shared. Each import
// benchmark notes the highest plate id before its loop and, with the clock paused, deletes
// everything above it after each pass, so every pass starts from the same rows. The export
// benchmarks only read, and go by the ids of plates stored while the shop was built.
constexpr int kPlates = 10'000;
constexpr int kLines = 8;

struct ExchangeShop {
  // Built on the first call and kept until the process ends. Each benchmark calls it ahead of its
  // timed loop, so copying the database and generating the texts is never measured.
  static ExchangeShop& instance() {
    static ExchangeShop shop;
    return shop;
  }
  std::unique_ptr<Database> db;
  std::string file;
  std::string oneName;  // the same plates, every one named alike
  std::vector<std::int64_t> ids;  // the plates of the file, stored once for the export

 private:
  ExchangeShop() {
    const auto folder = bench::ScratchFolder("kelvaro-bench-plate-exchange");
    db = Database::open(bench::CopyBusyYear(folder));
    for (int p = 0; p < kPlates; ++p) {
      ExchangePlate plate;
      char name[32];
      std::snprintf(name, sizeof name, "Exchange plate %d", p);
      plate.name = name;
      plate.creator = "Kitchen";
      plate.cost = 3.1;
      plate.waste.assign(1, '5');
      plate.price = 9.95;
      plate.description = "Serve warm.\r\nGarnish with parsley.";
      // Quantities run from 0.25 for the first line to 2.0 for the eighth; the raw insert uses the
      // same formula, so both sides store equal values.
      for (int l = 0; l < kLines; ++l) plate.items.push_back({0.25 * (l + 1), "oz", "Item " + std::to_string(l), 0.4});
      file += PlateRecordText("$", plate);
      // Changed only after the record has gone into `file`, so the two texts differ in the plate
      // names alone.
      plate.name = "Exchange plate";
      oneName += PlateRecordText("$", plate);
    }
    // Stored before any benchmark reads max(id), which keeps these plates at or below the mark and
    // out of reach of removeSince.
    ids = plates::StorePlateRecords(*db, ReadPlateFile(file)).ids;
  }
};

// `lastId` must be the highest plate id from before the import. Going by id rather than name also
// catches plates that were renamed while being stored.
void removeSince(Database& db, std::int64_t lastId) {
  db.execute("DELETE FROM tblplateitems WHERE PlateID > ?", {lastId});
  db.execute("DELETE FROM tblplates WHERE id > ?", {lastId});
}

void BM_ImportPlates(benchmark::State& state) {
  ExchangeShop& shop = ExchangeShop::instance();
  // Read once: each pass deletes what it added, so the mark holds for all of them.
  const std::int64_t last = shop.db->scalar("SELECT max(id) FROM tblplates").toInt64();
  for (auto _ : state) {
    // Parsing the text is timed together with storing the plates.
    const auto result = plates::StorePlateRecords(*shop.db, ReadPlateFile(shop.file));
    if (result.ids.size() != kPlates) state.SkipWithError("plates not stored");
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_ImportPlates)->Unit(benchmark::kMillisecond);

// A file of plates all of one name: every one after the first is renamed
// ("Exchange plate (n) - New"), at the rate of a file of unique names.
void BM_ImportPlatesOneName(benchmark::State& state) {
  ExchangeShop& shop = ExchangeShop::instance();
  const std::int64_t last = shop.db->scalar("SELECT max(id) FROM tblplates").toInt64();
  for (auto _ : state) {
    const auto result = plates::StorePlateRecords(*shop.db, ReadPlateFile(shop.oneName));
    if (result.ids.size() != kPlates) state.SkipWithError("plates not stored");
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_ImportPlatesOneName)->Unit(benchmark::kMillisecond);

// The same rows through bare prepared statements in one transaction.
void BM_ImportPlatesRawSql(benchmark::State& state) {
  ExchangeShop& shop = ExchangeShop::instance();
  sqlite3* db = shop.db->handle();
  const std::int64_t last = shop.db->scalar("SELECT max(id) FROM tblplates").toInt64();
  sqlite3_stmt *plate, *id2, *item;
  // The three statements are prepared once, outside the timed loop, and reused for every row.
  sqlite3_prepare_v2(db, "INSERT INTO tblplates (Plate, Creator, Cost, Waste, Price, Description) VALUES (?, ?, ?, ?, ?, ?)",
                     -1, &plate, nullptr);
  // A separate statement because id2 repeats an id that SQLite assigns only during the insert.
  sqlite3_prepare_v2(db, "UPDATE tblplates SET id2 = id WHERE id = ?", -1, &id2, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO tblplateitems (PlateID, id2, Quantity, Unit, Item, Cost) VALUES (?, ?, ?, ?, ?, ?)",
                     -1, &item, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int p = 0; p < kPlates; ++p) {
      const std::string name = "Raw plate " + std::to_string(p);
      // SQLite takes its own copy, as the binding outlives `name`, which ends with this turn of
      // the loop. The literals bound as static need no copy.
      sqlite3_bind_text(plate, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(plate, 2, "Kitchen", -1, SQLITE_STATIC);
      sqlite3_bind_double(plate, 3, 3.1);
      sqlite3_bind_double(plate, 4, 5);
      sqlite3_bind_double(plate, 5, 9.95);
      sqlite3_bind_text(plate, 6, "Serve warm.\r\nGarnish with parsley.", -1, SQLITE_STATIC);
      sqlite3_step(plate);
      // A statement that has been stepped must be reset before it accepts new bindings for the
      // next row.
      sqlite3_reset(plate);
      // Read before the item lines go in, since each of those inserts replaces the connection's
      // last rowid.
      const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
      sqlite3_bind_int64(id2, 1, id);
      sqlite3_step(id2);
      sqlite3_reset(id2);
      for (int l = 0; l < kLines; ++l) {
        const std::string itemName = "Item " + std::to_string(l);
        sqlite3_bind_int64(item, 1, id);
        sqlite3_bind_int64(item, 2, id);
        sqlite3_bind_double(item, 3, 0.25 * (l + 1));
        sqlite3_bind_text(item, 4, "oz", -1, SQLITE_STATIC);
        sqlite3_bind_text(item, 5, itemName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(item, 6, 0.4);
        sqlite3_step(item);
        sqlite3_reset(item);
      }
    }
    // The commit falls inside the timing; the clean-up after it does not.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    removeSince(*shop.db, last);
    state.ResumeTiming();
  }
  for (sqlite3_stmt* s : {plate, id2, item}) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_ImportPlatesRawSql)->Unit(benchmark::kMillisecond);

void BM_ExportPlates(benchmark::State& state) {
  ExchangeShop& shop = ExchangeShop::instance();
  for (auto _ : state) {
    // Encoding the finished text counts towards the export time.
    const std::string text = EncodeWindows1252OrUtf8(plates::ExchangeText(*shop.db, shop.ids, "$"));
    if (text.empty()) state.SkipWithError("nothing exported");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_ExportPlates)->Unit(benchmark::kMillisecond);

// The two queries per plate, every column read.
void BM_ExportPlatesRawSql(benchmark::State& state) {
  ExchangeShop& shop = ExchangeShop::instance();
  sqlite3* db = shop.db->handle();
  sqlite3_stmt* statements[2];
  // Both queries take the plate id as their only parameter, so one inner loop can bind and run
  // either.
  sqlite3_prepare_v2(db, "SELECT Plate, Creator, picturepath, Cost, Waste, Price, Description FROM tblplates WHERE id = ?",
                     -1, &statements[0], nullptr);
  sqlite3_prepare_v2(db, "SELECT Quantity, Unit, Item, Cost FROM tblplateitems WHERE PlateID = ? ORDER BY id", -1,
                     &statements[1], nullptr);
  long long bytes = 0;
  for (auto _ : state) {
    for (const std::int64_t id : shop.ids)
      for (sqlite3_stmt* s : statements) {
        sqlite3_bind_int64(s, 1, id);
        // Asking for the byte count makes SQLite render a number as text, so a REAL 0.25 adds 4
        // bytes, while a NULL adds none.
        while (sqlite3_step(s) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(s); ++c) bytes += sqlite3_column_bytes(s, c);
        sqlite3_reset(s);
      }
  }
  // Using the sum keeps the compiler from dropping the column reads.
  benchmark::DoNotOptimize(bytes);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_ExportPlatesRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
