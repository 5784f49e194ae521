// Benchmarks of the inventory manager's item record and compact layout, each
// beside the bare SQL it stands on: the compact window's Item ID filter
// against one query walking the same rows, an item's update with its list
// reload against the bare update and the list query, and the type-ahead's
// search per key over 5,000 picker entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/database/open_database.h"
#include "core/input/type_ahead.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "inventory/inventory_manager.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

const std::filesystem::path& shopFolder() { return bench::BusyYearFolder(); }
std::filesystem::path shopDatabase() { return shopFolder() / "varda.mdb"; }

constexpr const char* kRowSelect =
    "select ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit, Discount, "
    "Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note, Storage from tblingredlist";

void walk(Database& db, const std::string& sql, const Params& params = {}) {
  db.forEachRow(sql, params, [](const std::vector<Variant>& row) { benchmark::DoNotOptimize(row.data()); });
}

// The inventory manager in the given layout, loaded on the shop folder.
template <class W>
struct OpenInventory {
  ScriptedApp scripted{shopFolder()};
  W* window;
  explicit OpenInventory(const char* name) {
    PrepareSystem(scripted.app());
    SelectScreenLayout(scripted.app());
    scripted.app().state<ScreenLayout>().frmCurrentInventory = name;
    window = &scripted.app().forms().template get<W>();
  }
};

// A click on the compact window's "Item ID" with "12" typed (the Item IDs
// holding 12).
void BM_CompactItemIdFilter(benchmark::State& state) {
  OpenInventory<fraMainInv1> w("fraMainInv1");
  w.window->txtItemID.setText("12");
  for (auto _ : state) w.window->Label1_Click();
  state.counters["rows"] = w.window->flxg3.rows() - 1;
}
BENCHMARK(BM_CompactItemIdFilter)->Unit(benchmark::kMillisecond);

void BM_WalkCompactFilterQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state)
    walk(*db, std::string(kRowSelect) + " where instr(ItemID, ?) > 0 and Inventory is not 'No'", {"12"});
}
BENCHMARK(BM_WalkCompactFilterQuery)->Unit(benchmark::kMillisecond);

// The first item clicked in the list of the window shown, its note changed,
// saved with its list reload.
void BM_UpdateItemWithReload(benchmark::State& state) {
  OpenInventory<fraMainInv2> w("fraMainInv2");
  w.window->show();
  int n = 0;
  for (auto _ : state) {
    w.window->flxg3.userClickCell(1, 1);
    w.window->txtNote.setText("note " + std::to_string(++n));
    w.window->cmdAdd.press();
  }
  // A save that stored nothing (a refusal, or the row not picked) would
  // measure nothing: the last note must be the item's.
  const std::string item = w.window->flxg3.textMatrix(1, 18);
  const Variant note =
      MainDatabase(w.scripted.app()).scalar("select Note from tblingredlist where ingredid = ?", {item});
  if (note.toTextOrEmpty() != "note " + std::to_string(n))
    state.SkipWithError("the item's note was not stored");
}
BENCHMARK(BM_UpdateItemWithReload)->Unit(benchmark::kMillisecond);

void BM_BareUpdateAndListQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  int n = 0;
  for (auto _ : state) {
    db->execute("update tblingredlist set Note = ?, Count = coalesce(Par, 0) - coalesce(Onhand, 0) where ID = ?",
                {"note " + std::to_string(++n), 1});
    walk(*db, kRowSelect);
  }
}
BENCHMARK(BM_BareUpdateAndListQuery)->Unit(benchmark::kMillisecond);

// One key of the type-ahead in a picker of 5,000 entries.
class Picker : public Form {
 public:
  Picker() : Form("frmPicker") {}
  ComboBox box{this, "cboItem"};
};

void BM_FindStringPerKey(benchmark::State& state) {
  Picker picker;
  for (int i = 1; i <= 5000; ++i) picker.box.addItem("Item " + std::to_string(i));
  for (auto _ : state) benchmark::DoNotOptimize(FindString("ITEM 49", picker.box));
}
BENCHMARK(BM_FindStringPerKey)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
