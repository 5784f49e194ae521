// Benchmarks of the menu item editor's list refill and of the menu item copy
// on a busy year's database (2,000 menu items, 5,000 inventory items):
// RefreshPlateList against the raw SQL of the rows it reads, and the copy of
// a menu item of 40 lines with a sub-menu row per line.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/database/open_database.h"
#include "fixtures/busy_year.h"
#include "menu/fraPlate.h"
#include "menu/menu_item_forms.h"
#include "menu/plate_line_records.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

constexpr long long kLines = 40;

// The busy year's program folder with "Bench Plate" of kLines lines, each
// with its sub-menu row; the editor open on every menu. Made once.
class ListShop {
 public:
  static ListShop& instance() {
    static ListShop shop;
    return shop;
  }
  App& app() { return app_->app(); }
  fraPlate& editor() { return app().forms().get<fraPlate>(); }
  std::int64_t plateId() const { return plateId_; }

 private:
  ListShop() {
    const std::filesystem::path& folder = bench::BusyYearFolder();
    {
      auto db = Database::open(bench::BusyYearShop());
      db->execute("INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste, cost, price) "
                  "VALUES ('Bench Plate', 'Main', '1', 'Entrees', 0, 24, 60)");
      plateId_ = db->lastInsertId();
      const std::string plate = std::to_string(plateId_);
      for (long long i = 0; i < kLines; ++i) {
        db->execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid, ACost) "
                    "VALUES (?, 1, 'oz', ?, 0.6, '93', 'no')",
                    {plateId_, "Item " + std::to_string(i)});
        db->execute("INSERT INTO tblSubmenu (PlateID, PlateID2, Combi, Prep1) VALUES (?, ?, 'Yes', 'Hot')",
                    {std::to_string(db->lastInsertId()), plate});
      }
    }
    app_ = std::make_unique<ScriptedApp>(folder);
    RegisterMenuItemForms(app().forms());
    editor().cboMenuSelect.setText("All Menus");
  }
  std::unique_ptr<ScriptedApp> app_;
  std::int64_t plateId_ = 0;
};

void BM_RefreshPlateList(benchmark::State& state) {
  fraPlate& ed = ListShop::instance().editor();
  for (auto _ : state) ed.RefreshPlateList();
  if (ed.lstPlate.listCount() < 2'000 || ed.Combo3.listCount() < 5'000) state.SkipWithError("lists not filled");
}
BENCHMARK(BM_RefreshPlateList)->Unit(benchmark::kMillisecond);

// The rows the refill reads, through SQLite itself: the plates, the units,
// the items by name, and the plate it shows again (its line test, row and lines).
void BM_RefreshPlateListRawSql(benchmark::State& state) {
  ListShop& shop = ListShop::instance();
  OpenMainDatabase(shop.app());
  sqlite3* db = shop.app().dbMain->handle();
  if (!db) {  // the file's statements, stepped bare; on a server the window is set beside the file's
    state.SkipWithError("a raw side of the file");
    return;
  }
  const char* queries[] = {
      "SELECT plate, id FROM tblplates ORDER BY plate COLLATE NOCASE, id", "SELECT Unit FROM tblunits ORDER BY Unit",
      "SELECT ingredientlist, ingredid FROM tblingredlist WHERE ingredientlist IS NOT NULL "
      "AND ingredientlist <> 'No Cost' COLLATE BINARY ORDER BY ingredientlist",
      "SELECT 1 FROM tblplateitems WHERE PlateID = 1 LIMIT 1", "SELECT * FROM tblplates WHERE id = 1",
      "SELECT id, Quantity, Unit, item, cost, ingredid, ACost FROM tblplateitems WHERE PlateID = 1"};
  std::vector<sqlite3_stmt*> statements;
  for (const char* q : queries) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, q, -1, &s, nullptr);
    statements.push_back(s);
  }
  long long bytes = 0;
  for (auto _ : state) {
    for (sqlite3_stmt* s : statements) {
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c) bytes += sqlite3_column_bytes(s, c);
      sqlite3_reset(s);
    }
  }
  benchmark::DoNotOptimize(bytes);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
}
BENCHMARK(BM_RefreshPlateListRawSql)->Unit(benchmark::kMillisecond);

// The copy of the 40-line plate, each under a new name, in one transaction.
void BM_CopyPlate(benchmark::State& state) {
  ListShop& shop = ListShop::instance();
  OpenMainDatabase(shop.app());
  Database& db = *shop.app().dbMain;
  PlateCopyFields fields;
  static long long n = 0;  // names stay new across the runs
  for (auto _ : state) {
    fields.plate = "Bench Plate (Copy " + std::to_string(++n) + ")";
    if (plates::Copy(db, shop.plateId(), fields).outcome != WriteOutcome::Stored) state.SkipWithError("copy refused");
  }
  if (db.scalar("SELECT count(*) FROM tblSubmenu WHERE PlateID2 = (SELECT max(id) FROM tblplates)").toInt64() !=
      kLines)
    state.SkipWithError("sub-menu rows not copied");
}
BENCHMARK(BM_CopyPlate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
