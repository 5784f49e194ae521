// The order list of the ORDERING tab on the busy year (every one of its
// 10,000 items is due: none has a minimum), whole and for one supplier,
// each beside the one hand-written query returning the same rows.
#include <benchmark/benchmark.h>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "inventory/inventory_manager.h"
#include "inventory/order_list.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

struct OpenInventory {
  ScriptedApp scripted{bench::BusyYearFolder()};
  fraMainInv2* window;
  OpenInventory() {
    PrepareSystem(scripted.app());
    SelectScreenLayout(scripted.app());
    window = &scripted.app().forms().get<fraMainInv2>();
  }
};

// The listed items with their cells, the reorder cost and the row test in
// SQL, by Item ID; the items and suppliers of the two combos.
constexpr const char* kOrderQuery =
    "select ItemID, ingredientlist, Supplier, UnitSpec, ParUnit, UnitPrice, Onhand, Par, UnitPrice * Par, ingredid, "
    "Unit, SupplierID, Shop, Note from tblingredlist where ingredientlist <> 'No Cost' and (MinQty is null or Onhand "
    "is null or val(MinQty) >= Onhand) and (? = '' or lower(Supplier) = ?) order by cast(ItemID as real)";

void walk(Database& db, const std::string& sql, const Params& params = {}) {
  db.forEachRow(sql, params, [](const std::vector<Variant>& row) { benchmark::DoNotOptimize(row.data()); });
}

void BM_LoadOrderList(benchmark::State& state) {
  OpenInventory w;
  if (state.range(0)) {
    w.window->Check5.setValue(1);
    w.window->cboOSupplier.setText("Supplier 7");
  }
  for (auto _ : state) LoadOrderList(w.scripted.app());
  state.counters["rows"] = w.window->flxg2.rows() - 1;
}
BENCHMARK(BM_LoadOrderList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OrderListQuery(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string supplier = state.range(0) ? "supplier 7" : "";
  for (auto _ : state) {
    walk(*db, kOrderQuery, {supplier, supplier});
    walk(*db, "select ID, ingredientlist from tblingredlist where ingredientlist <> 'No Cost' order by ingredientlist");
    if (supplier.empty()) walk(*db, "select id, Supplier from tblsuppliers where Supplier <> 'None'");
  }
}
BENCHMARK(BM_OrderListQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
