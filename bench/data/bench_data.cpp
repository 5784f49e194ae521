// Benchmarks of the data layer on a table of ticket lines (1,000,000 and
// 10,000,000 rows), each beside the raw SQLite statement doing the same work
// (BM_Raw*), so that the record sets' cost reads as a ratio to raw SQL:
// opening a table and finding one row on an indexed field, AddNew + Update,
// a FindFirst/FindNext loop, record sets over one invoice and over a join.
// The databases are generated once into the benchmark cache folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "fixtures/cache_folder.h"
#include "platform/data/database.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

constexpr long long kMillion = 1'000'000;
constexpr const char* kGeneratorVersion = "2";

// A database file with a ticket-line table of `rows` rows (invoice = i / 4)
// and a ticket table of one row per invoice, both indexed on the invoice.
const std::filesystem::path& SalesDatabase(long long rows) {
  static std::map<long long, std::filesystem::path> made;
  auto it = made.find(rows);
  if (it != made.end()) return it->second;
  const std::filesystem::path file =
      bench::BenchCacheFolder() / ("sales-" + std::to_string(rows) + "-v" + kGeneratorVersion + ".db");
  if (!std::filesystem::exists(file)) {
    std::fprintf(stderr, "Generating %lld ticket lines into %s ...\n", rows, file.c_str());
    const std::filesystem::path building = file.string() + ".building-" + std::to_string(::getpid());
    std::filesystem::remove(building);
    {
      auto db = Database::open(building, true);
      using Type = FieldDef::Type;
      db->createTable("tblsales", {{"ID", Type::Counter},
                                   {"empid"},
                                   {"Invoice", Type::Text, 50},
                                   {"Item"},
                                   {"Qty", Type::Double},
                                   {"UnitPrice", Type::Double},
                                   {"Date", Type::Text, 50}});
      db->createTable("tblticket", {{"ID", Type::Counter}, {"Invoice", Type::Text, 50}, {"Total", Type::Double}});
      const std::string n = std::to_string(rows);
      db->executeScript(
          "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n +
          ") INSERT INTO tblsales (empid, Invoice, Item, Qty, UnitPrice, Date) "
          "SELECT i % 5000, i / 4, 'Item number ' || (i % 997), i % 7, (i % 1000) / 10.0, "
          "(1 + i % 12) || '/' || (1 + i % 28) || '/2026' FROM n;"
          "INSERT INTO tblticket (Invoice, Total) SELECT Invoice, sum(Qty * UnitPrice) FROM tblsales "
          "GROUP BY Invoice ORDER BY min(ID);"
          "CREATE INDEX ix_sales_invoice ON tblsales (Invoice COLLATE NOCASE);"
          "CREATE INDEX ix_ticket_invoice ON tblticket (Invoice COLLATE NOCASE); COMMIT;"
          "PRAGMA wal_checkpoint(TRUNCATE);");
    }
    std::filesystem::rename(building, file);
  }
  return made.emplace(rows, file).first->second;
}

// Read from /proc: sampled every 64th run in the timed loops, so that the
// reading adds little to the figure its raw counterpart is compared with.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr const char* kFields[] = {"ID", "Invoice", "Item", "Qty", "UnitPrice"};

void readFields(Recordset& rs) {
  for (const char* name : kFields) benchmark::DoNotOptimize(rs.field(name));
}

// The raw statement: prepared, bound, stepped to its end reading every
// column, finalised, as a program using SQLite directly would.
long long runRaw(sqlite3* db, const char* sql, const std::string& text) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) std::abort();
  if (!text.empty()) sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
  long long rows = 0;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++rows;
    for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
  }
  if (rc != SQLITE_DONE) std::abort();
  sqlite3_finalize(st);
  return rows;
}

std::string someInvoice(std::mt19937& random, long long rows) { return std::to_string(random() % (rows / 4)); }

// Open the whole table by name, find one invoice (indexed field) and read five fields.
void BM_OpenTableFindRead(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  double before = residentMegabytes(), peak = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    auto rs = db->openRecordset("tblsales");
    if (!rs->findFirst("Invoice = ?", {someInvoice(random, state.range(0))})) state.SkipWithError("no match");
    readFields(*rs);
    if ((++runs & 63) == 0) peak = std::max(peak, residentMegabytes() - before);
  }
  state.counters["extra_MB"] = peak;
}
BENCHMARK(BM_OpenTableFindRead)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

void BM_RawFindRead(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  for (auto _ : state)
    runRaw(db->handle(),
           "SELECT ID, Invoice, Item, Qty, UnitPrice FROM tblsales WHERE Invoice = ? ORDER BY ID LIMIT 1",
           someInvoice(random, state.range(0)));
}
BENCHMARK(BM_RawFindRead)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

// Open the table, AddNew, set three fields, Update. The rows go again after the run.
void BM_AddNewUpdate(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  double before = residentMegabytes(), peak = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    auto rs = db->openRecordset("tblsales");
    rs->addNew();
    rs->setField("Invoice", "bench");
    rs->setField("Item", "Coffee");
    rs->setField("Qty", 2);
    rs->update();
    if ((++runs & 63) == 0) peak = std::max(peak, residentMegabytes() - before);
  }
  state.counters["extra_MB"] = peak;
  db->execute("DELETE FROM tblsales WHERE Invoice = 'bench'");
}
BENCHMARK(BM_AddNewUpdate)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

void BM_RawInsert(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  for (auto _ : state)
    runRaw(db->handle(), "INSERT INTO tblsales (Invoice, Item, Qty) VALUES (?, 'Coffee', 2)", "bench");
  db->execute("DELETE FROM tblsales WHERE Invoice = 'bench'");
}
BENCHMARK(BM_RawInsert)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

// FindFirst, then FindNext to the last match (about 1,000 rows spread over the table, field
// without an index), reading one field of each.
void BM_FindNextLoop(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  auto rs = db->openRecordset("tblsales");
  for (auto _ : state) {
    long long found = 0;
    for (bool ok = rs->findFirst("Item = ?", {"Item number 5"}); ok; ok = rs->findNext("Item = ?", {"Item number 5"})) {
      benchmark::DoNotOptimize(rs->field("Qty"));
      ++found;
    }
    state.counters["calls"] = static_cast<double>(found);
  }
}
BENCHMARK(BM_FindNextLoop)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// One scan for the same rows.
void BM_RawScan(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  for (auto _ : state) runRaw(db->handle(), "SELECT ID, Qty FROM tblsales WHERE Item = ?", "Item number 5");
}
BENCHMARK(BM_RawScan)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// A record set over one invoice's lines, walked reading five fields, and the raw query.
void BM_QueryInvoice(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  for (auto _ : state) {
    auto rs = db->openRecordset("select * from tblsales where Invoice = ?", {someInvoice(random, state.range(0))});
    for (; !rs->eof(); rs->moveNext()) readFields(*rs);
  }
}
BENCHMARK(BM_QueryInvoice)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

void BM_RawQueryInvoice(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  for (auto _ : state)
    runRaw(db->handle(), "SELECT * FROM tblsales WHERE Invoice = ? ORDER BY ID", someInvoice(random, state.range(0)));
}
BENCHMARK(BM_RawQueryInvoice)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

// A read-only record set over a join (one ticket with its lines), walked reading every field.
constexpr const char* kJoin =
    "select s.ID, s.Item, s.Qty, s.UnitPrice, t.Total from tblsales s inner join tblticket t "
    "on t.Invoice = s.Invoice where s.Invoice = ?";

void BM_QueryJoin(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  for (auto _ : state) {
    auto rs = db->openRecordset(kJoin, {someInvoice(random, state.range(0))});
    for (; !rs->eof(); rs->moveNext())
      for (int c = 0; c < rs->fieldCount(); ++c) benchmark::DoNotOptimize(rs->field(c));
  }
}
BENCHMARK(BM_QueryJoin)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

void BM_RawQueryJoin(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(state.range(0)));
  std::mt19937 random(42);
  for (auto _ : state) runRaw(db->handle(), kJoin, someInvoice(random, state.range(0)));
}
BENCHMARK(BM_RawQueryJoin)->Arg(kMillion)->Arg(10 * kMillion)->Unit(benchmark::kMicrosecond);

// Open and close a database connection (WAL, busy timeout, functions).
void BM_OpenCloseDatabase(benchmark::State& state) {
  auto file = SalesDatabase(kMillion);
  for (auto _ : state) benchmark::DoNotOptimize(Database::open(file));
}
BENCHMARK(BM_OpenCloseDatabase)->Unit(benchmark::kMicrosecond);

// Walk every row of the table reading one field per row, and the raw scan.
void BM_ReadAllRows(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(kMillion));
  for (auto _ : state) {
    auto rs = db->openRecordset("select ID, Qty from tblsales");
    double total = 0;
    for (; !rs->eof(); rs->moveNext()) total += rs->field(1).asDouble();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_ReadAllRows)->Unit(benchmark::kMillisecond);

void BM_RawReadAllRows(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(kMillion));
  for (auto _ : state) runRaw(db->handle(), "SELECT ID, Qty FROM tblsales", "");
  state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_RawReadAllRows)->Unit(benchmark::kMillisecond);

// A grouped query (read-only copy) over all rows, and a find in its result.
void BM_GroupedQueryFind(benchmark::State& state) {
  auto db = Database::open(SalesDatabase(kMillion));
  for (auto _ : state) {
    auto rs = db->openRecordset("select empid, sum(Qty * UnitPrice) as total from tblsales group by empid");
    if (!rs->findFirst("empid = ?", {"123"})) state.SkipWithError("no match");
    benchmark::DoNotOptimize(rs->field("total"));
  }
}
BENCHMARK(BM_GroupedQueryFind)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
