// Benchmarks of the data layer: opening a database, and opening, finding in
// and reading a record set over a table of 1,000,000 rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/data/database.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

constexpr long long kRows = 1'000'000;

// One database file with a ticket-line table of kRows rows, made once and
// removed at exit.
class BigDatabase {
 public:
  static BigDatabase& instance() {
    static BigDatabase db;
    return db;
  }
  const std::filesystem::path& file() const { return file_; }
  ~BigDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  BigDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    file_ = folder_ / "varda.db";
    auto db = Database::open(file_, true);
    using Type = FieldDef::Type;
    db->createTable("tblsales", {{"ID", Type::Counter},
                                 {"empid"},
                                 {"Invoice", Type::Text, 50},
                                 {"Item"},
                                 {"Qty", Type::Double},
                                 {"UnitPrice", Type::Double},
                                 {"Date", Type::Text, 50}});
    db->executeScript(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) +
        ") INSERT INTO tblsales (empid, Invoice, Item, Qty, UnitPrice, Date) "
        "SELECT i % 5000, i / 4, 'Item number ' || (i % 997), i % 7, (i % 1000) / 10.0, "
        "(1 + i % 12) || '/' || (1 + i % 28) || '/2026' FROM n;"
        "CREATE INDEX ix_sales_invoice ON tblsales (Invoice COLLATE NOCASE);"
        "PRAGMA wal_checkpoint(TRUNCATE);");
  }
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void readFields(Recordset& rs, benchmark::State& state) {
  for (const char* name : {"ID", "Invoice", "Item", "Qty", "UnitPrice"}) benchmark::DoNotOptimize(rs.field(name));
  (void)state;
}

// Open and close a database connection (WAL, busy timeout, functions).
void BM_OpenCloseDatabase(benchmark::State& state) {
  auto file = BigDatabase::instance().file();
  for (auto _ : state) benchmark::DoNotOptimize(Database::open(file));
}
BENCHMARK(BM_OpenCloseDatabase)->Unit(benchmark::kMicrosecond);

// Open the whole table by name, find one invoice (indexed field) and read its fields.
void BM_OpenTableFindRead(benchmark::State& state) {
  auto db = Database::open(BigDatabase::instance().file());
  std::mt19937 random(42);
  double before = residentMegabytes(), peak = 0;
  for (auto _ : state) {
    auto rs = db->openRecordset("tblsales");
    peak = std::max(peak, residentMegabytes() - before);
    if (!rs->findFirst("Invoice = ?", {std::to_string(random() % (kRows / 4))})) state.SkipWithError("no match");
    readFields(*rs, state);
  }
  state.counters["rows"] = static_cast<double>(kRows);
  state.counters["extra_MB"] = peak;
}
BENCHMARK(BM_OpenTableFindRead)->Unit(benchmark::kMillisecond);

// Open a query for one invoice, as the windows do, and read its rows.
void BM_OpenQueryRead(benchmark::State& state) {
  auto db = Database::open(BigDatabase::instance().file());
  std::mt19937 random(42);
  for (auto _ : state) {
    auto rs = db->openRecordset("select * from tblsales where Invoice = ?", {std::to_string(random() % (kRows / 4))});
    for (; !rs->eof(); rs->moveNext()) readFields(*rs, state);
  }
}
BENCHMARK(BM_OpenQueryRead)->Unit(benchmark::kMicrosecond);

// On an open record set of all rows: find on a field without an index (a full scan).
void BM_FindUnindexed(benchmark::State& state) {
  auto db = Database::open(BigDatabase::instance().file());
  auto rs = db->openRecordset("tblsales");
  for (auto _ : state) {
    if (!rs->findFirst("empid = ? and Qty = ?", {"4999", 3})) state.SkipWithError("no match");
    readFields(*rs, state);
  }
}
BENCHMARK(BM_FindUnindexed)->Unit(benchmark::kMillisecond);

// Walk every row of the table reading one field per row.
void BM_ReadAllRows(benchmark::State& state) {
  auto db = Database::open(BigDatabase::instance().file());
  for (auto _ : state) {
    auto rs = db->openRecordset("select ID, Qty from tblsales");
    double total = 0;
    for (; !rs->eof(); rs->moveNext()) total += rs->field(1).asDouble();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAllRows)->Unit(benchmark::kMillisecond);

// A grouped query (read-only copy) over all rows, and a find in its result.
void BM_GroupedQueryFind(benchmark::State& state) {
  auto db = Database::open(BigDatabase::instance().file());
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
