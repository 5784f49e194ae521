// Benchmarks of the item lists, each beside the bare SQL it stands on: the
// item master list's grid load of 10,000 items against one query walking
// them, a 10,000-line item cost import against 10,000 bare upserts in one
// transaction, the attach over the recipe book's lines against their bare
// look-ups and updates, and the inventory manager's whole-list load and one
// label filter against the query walking the same rows; View > Inventory's
// work (the list with its valuation, the month's row saved, the Inventory
// Report's lines built) against one query giving the same rows and totals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "inventory/fraIngredients.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_report_print.h"
#include "inventory/item_cost_import.h"
#include "inventory/item_list_grid.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// The busy year's item list: 10,000 items; its recipe book's lines (2,000,000
// and 50,000 more, half of these naming no item) are what the attach walks.
constexpr int kItems = 10'000;

const std::filesystem::path& shopFolder() { return bench::BusyYearFolder(); }
std::filesystem::path shopDatabase() { return shopFolder() / "varda.mdb"; }

// An App on the shop folder with the item list window loaded.
struct OpenWindow {
  ScriptedApp scripted{shopFolder()};
  fraIngredients* window;
  OpenWindow() {
    PrepareSystem(scripted.app());
    window = &scripted.app().forms().get<fraIngredients>();
  }
};

// The item cost file of every item, as the export writes it.
std::string itemCostFile() {
  std::string file = "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n";
  for (int i = 1; i <= kItems; ++i)
    file += "I" + std::to_string(i) + ",new item " + std::to_string(i) + ",10 lbs,case," + std::to_string(i % 50) +
            ".00,0,lb\r\n";
  return file;
}

void BM_LoadIngredientGrid(benchmark::State& state) {
  OpenWindow w;
  for (auto _ : state) {
    LoadIngredientGrid(*w.window);
    CloseMainDatabase(w.scripted.app());
  }
  state.counters["rows"] = w.window->flxg.rows() - 1;
}
BENCHMARK(BM_LoadIngredientGrid)->Unit(benchmark::kMillisecond);

// The bare query: every item's twelve grid fields, walked once.
void BM_WalkItemsQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state) {
    db->forEachRow(
        "select ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit, ingredid, Supplier, SupplierID, "
        "Shop, Inventory from tblingredlist",
        {}, [](const std::vector<Variant>& row) { benchmark::DoNotOptimize(row.data()); });
  }
}
BENCHMARK(BM_WalkItemsQuery)->Unit(benchmark::kMillisecond);

// Reading, checking and writing a 10,000-line file (rolled back after each run).
void BM_ImportItemCosts(benchmark::State& state) {
  const std::string file = itemCostFile();
  auto db = Database::open(shopDatabase());
  for (auto _ : state) {
    Database::Transaction run(*db);
    std::int64_t added = 0;
    WriteItemCosts(*db, ReadItemCostFile(file).lines, added);
  }
}
BENCHMARK(BM_ImportItemCosts)->Unit(benchmark::kMillisecond);

// 10,000 bare upserts by name in one transaction (rolled back after each run):
// the look-up, then the update or the insert with its link key.
void BM_BareUpserts(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state) {
    Database::Transaction run(*db);
    for (int i = 1; i <= kItems; ++i) {
      const std::string name = "new item " + std::to_string(i);
      const Variant id = db->scalar("select ID from tblingredlist where ingredientlist = ?", {name});
      if (!id.isNull()) {
        db->execute("update tblingredlist set UnitPrice = ?, Cost = ? where ID = ?", {i % 50, 0.0, id});
      } else {
        // A new item's link key is its own ID, as every writer of the table gives it.
        db->execute("insert into tblingredlist (ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
                    "values (?, ?, '10 lbs', 'case', ?, 0, 'lb')",
                    {"I" + std::to_string(i), name, i % 50});
        const std::int64_t added = db->lastInsertId();
        db->execute("update tblingredlist set ingredid = ? where ID = ?", {std::to_string(added), added});
      }
    }
  }
}
BENCHMARK(BM_BareUpserts)->Unit(benchmark::kMillisecond);

// The attach over every recipe line (rolled back after each run).
void BM_AttachRecipeIngredients(benchmark::State& state) {
  OpenWindow w;
  App& app = w.scripted.app();
  for (auto _ : state) {
    Database& db = MainDatabase(app);
    Database::Transaction run(db);
    AttachRecipeIngredients(app);
  }
  CloseMainDatabase(app);
}
BENCHMARK(BM_AttachRecipeIngredients)->Unit(benchmark::kMillisecond);

// The bare look-up of every line's name and the update of its link.
void BM_BareAttachLookups(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state) {
    Database::Transaction run(*db);
    std::vector<std::pair<Variant, std::string>> lines;
    db->forEachRow("select ingredientid, Ingredients from tblingredients", {},
                   [&](const std::vector<Variant>& row) { lines.emplace_back(row[0], row[1].toTextOrEmpty()); });
    for (const auto& [id, text] : lines) {
      const std::string name = text.substr(0, text.find(" -- "));
      const Variant key = db->scalar("select ingredid from tblingredlist where ingredientlist = ?", {name});
      db->execute("update tblingredients set ingredid = ? where ingredientid = ?", {key.isNull() ? Variant("93") : key, id});
    }
  }
}
BENCHMARK(BM_BareAttachLookups)->Unit(benchmark::kMillisecond);

// The inventory manager loaded on the shop folder.
struct OpenInventory {
  ScriptedApp scripted{shopFolder()};
  fraMainInv2* window;
  OpenInventory() {
    PrepareSystem(scripted.app());
    SelectScreenLayout(scripted.app());
    window = &scripted.app().forms().get<fraMainInv2>();
  }
};

constexpr const char* kInventoryRowSelect =
    "select ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit, Discount, "
    "Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note, Storage from tblingredlist";

void walk(Database& db, const std::string& sql, const Params& params = {}) {
  db.forEachRow(sql, params, [](const std::vector<Variant>& row) { benchmark::DoNotOptimize(row.data()); });
}

void BM_LoadInventoryGrid(benchmark::State& state) {
  OpenInventory w;
  for (auto _ : state) LoadInventoryGrid(w.scripted.app());
  state.counters["rows"] = w.window->flxg3.rows() - 1;
}
BENCHMARK(BM_LoadInventoryGrid)->Unit(benchmark::kMillisecond);

void BM_WalkInventoryQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state) walk(*db, kInventoryRowSelect);
}
BENCHMARK(BM_WalkInventoryQuery)->Unit(benchmark::kMillisecond);

// A click on "Item" with "item 1" in the field (1,112 of the 10,000 items).
void BM_FilterItemList(benchmark::State& state) {
  OpenInventory w;
  for (auto _ : state) FilterItemList(w.scripted.app(), "item 1", true, ItemListColumn::Name);
  state.counters["rows"] = w.window->flxg3.rows() - 1;
}
BENCHMARK(BM_FilterItemList)->Unit(benchmark::kMillisecond);

void BM_WalkFilterQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state)
    walk(*db, std::string(kInventoryRowSelect) + " where instr(ingredientlist, ?) > 0", {"item 1"});
}
BENCHMARK(BM_WalkFilterQuery)->Unit(benchmark::kMillisecond);

// View > Inventory: every item listed with its valuation and the totals (the
// window's listing; argument 0 leaves it out), the month's row saved from
// them, and the report's line of every row built.
void BM_ViewInventoryReport(benchmark::State& state) {
  OpenInventory w;
  App& app = w.scripted.app();
  const bool listing = state.range(0) == 1;
  std::size_t lines = 0;
  for (auto _ : state) {
    if (listing) LoadInventoryGrid(app);
    w.window->cmdSaveReport.press();
    lines = InventoryReportLines(w.window->flxg3, "$").size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["rows"] = static_cast<double>(lines);
}
BENCHMARK(BM_ViewInventoryReport)->ArgName("listing")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The bare query: the listed items' fields with their inventory cost and
// budget, then a last row with the two totals.
void BM_WalkInventoryReportQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  std::string sql = std::string(kInventoryRowSelect).insert(7, "UnitPrice * Onhand, UnitPrice * Par, ") +
                    " where ingredientlist <> 'No Cost' union all select sum(UnitPrice * Onhand), sum(UnitPrice * Par)";
  for (int c = 0; c < 19; ++c) sql += ", null";
  sql += " from tblingredlist where ingredientlist <> 'No Cost'";
  for (auto _ : state) walk(*db, sql);
}
BENCHMARK(BM_WalkInventoryReportQuery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
