// Benchmarks of the glossary import on a copy of the busy year's database: a
// generated glossary file ("Term N - definition ...", about 57 bytes a line)
// of 20,000 lines and of 280,000 lines (16 MB, the largest the import takes)
// read and stored end to end,
// against a bare prepared look-up and insert per line in one transaction; and
// the refill of the glossary list that follows the import.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/text_files.h"
#include "fixtures/busy_year.h"
#include "platform/data/database.h"
#include "recipes/glossary_import.h"
#include "recipes/reference_records.h"

namespace kelvaro {
namespace {

struct GlossaryShop {
  static GlossaryShop& instance() {
    static GlossaryShop shop;
    return shop;
  }
  std::filesystem::path folder;
  std::unique_ptr<Database> db;

  // The file of that many lines, written once.
  std::filesystem::path file(std::int64_t lines) {
    const auto path = folder / ("glossary-" + std::to_string(lines) + ".txt");
    if (std::filesystem::exists(path)) return path;
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t i = 1; i <= lines; ++i)
      out << "Term " << i << " - the meaning of term " << i << " in the kitchen\r\n";
    return path;
  }
  void removeImported() { db->execute("DELETE FROM tblglossary"); }

 private:
  GlossaryShop() {
    folder = bench::ScratchFolder("kelvaro-bench-glossary-import");
    db = Database::open(bench::CopyBusyYear(folder));
    removeImported();
  }
};

void BM_ImportGlossary(benchmark::State& state) {
  GlossaryShop& shop = GlossaryShop::instance();
  const auto path = shop.file(state.range(0));
  for (auto _ : state) {
    TextFileReader file(path);
    if (ImportGlossaryFile(*shop.db, file).added != state.range(0)) state.SkipWithError("terms not stored");
    state.PauseTiming();
    shop.removeImported();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ImportGlossary)->Arg(20'000)->Arg(280'000)->Unit(benchmark::kMillisecond);

// The same rows through a bare look-up and insert per line, the file read by lines.
void BM_ImportGlossaryRawSql(benchmark::State& state) {
  GlossaryShop& shop = GlossaryShop::instance();
  const auto path = shop.file(state.range(0));
  sqlite3* db = shop.db->handle();
  sqlite3_stmt *find = nullptr, *add = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM tblglossary WHERE item = ?", -1, &find, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO tblglossary (item, Desc) VALUES (?, ?)", -1, &add, nullptr);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    std::int64_t added = 0;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t dash = line.find(" - ");
      if (dash == std::string::npos) continue;
      sqlite3_bind_text(find, 1, line.data(), static_cast<int>(dash), SQLITE_TRANSIENT);
      const bool held = sqlite3_step(find) == SQLITE_ROW && sqlite3_column_int64(find, 0) > 0;
      sqlite3_reset(find);
      if (held) continue;
      sqlite3_bind_text(add, 1, line.data(), static_cast<int>(dash), SQLITE_TRANSIENT);
      sqlite3_bind_text(add, 2, line.data() + dash + 3, static_cast<int>(line.size() - dash - 3), SQLITE_TRANSIENT);
      sqlite3_step(add);
      sqlite3_reset(add);
      ++added;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (added != state.range(0)) state.SkipWithError("terms not stored");
    state.PauseTiming();
    shop.removeImported();
    state.ResumeTiming();
  }
  sqlite3_finalize(find);
  sqlite3_finalize(add);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportGlossaryRawSql)->Arg(20'000)->Arg(280'000)->Unit(benchmark::kMillisecond);

// The glossary list read after an import of that many terms.
void BM_GlossaryListAfterImport(benchmark::State& state) {
  GlossaryShop& shop = GlossaryShop::instance();
  TextFileReader file(shop.file(state.range(0)));
  ImportGlossaryFile(*shop.db, file);
  for (auto _ : state) benchmark::DoNotOptimize(ReadGlossaryEntries(*shop.db).size());
  shop.removeImported();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GlossaryListAfterImport)->Arg(280'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
