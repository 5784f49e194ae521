// Benchmarks of the receiving tab on the busy year (5,000 received invoices
// of 10 lines, 40 suppliers), each beside the bare SQL it stands on: FINISH
// of a 20-line invoice against the same statements in one transaction, an
// invoice's lines loaded into the grid against the bare query, and the
// duplicate number check against the bare look-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "inventory/inventory_manager.h"
#include "inventory/receiving_records.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

const std::filesystem::path& shopFolder() { return bench::BusyYearFolder(); }
std::filesystem::path shopDatabase() { return shopFolder() / "varda.mdb"; }

constexpr int kLines = 20;

struct OpenReceiving {
  ScriptedApp scripted{shopFolder()};
  fraMainInv2* window;
  OpenReceiving() {
    PrepareSystem(scripted.app());
    SelectScreenLayout(scripted.app());
    scripted.app().state<ScreenLayout>().frmCurrentInventory = "fraMainInv2";
    window = &scripted.app().forms().get<fraMainInv2>();
  }
};

// The line of item `n` of the busy year.
InvoiceLine lineOf(const std::string& invoice, int n) {
  return {"3/7/2026", invoice, std::to_string(n), "Item " + std::to_string(n), "10", "Pound", 2.5, 4, 10};
}

// FINISH answered Yes of a new 20-line invoice; the lines are stored untimed.
void BM_FinishTwentyLineInvoice(benchmark::State& state) {
  OpenReceiving r;
  fraMainInv2& w = *r.window;
  auto db = Database::open(shopDatabase());
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string invoice = "900" + std::to_string(++n);
    w.cmdPInvoice.press();
    w.cboPSupplier.setText("Supplier 7");
    w.txtPInvoice.setText(invoice);
    for (int i = 1; i <= kLines; ++i) AddInvoiceLine(*db, lineOf(invoice, i * 37));
    w.LoadInvoiceItems();
    r.scripted.dialogs().answer(MsgAnswer::Yes);
    state.ResumeTiming();
    w.cmdPNew.press();
  }
}
BENCHMARK(BM_FinishTwentyLineInvoice)->Unit(benchmark::kMillisecond);

// The statements FINISH runs, bare: the supplier look-up, per line the name
// step, the Item ID look-up and the booking update, and the header insert.
void BM_BareFinishSql(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  int n = 0;
  for (auto _ : state) {
    Database::Transaction t(*db);
    const std::string invoice = "800" + std::to_string(++n);
    benchmark::DoNotOptimize(db->scalar("SELECT 1 FROM tblpurchase WHERE Invoice = ?", {invoice}));
    benchmark::DoNotOptimize(db->scalar("SELECT id FROM tblsuppliers WHERE Supplier = ?", {"Supplier 7"}));
    for (int i = 1; i <= kLines; ++i) {
      const std::string id = std::to_string(i * 37);
      db->execute("UPDATE tblingredlist SET ItemID = ? WHERE ingredientlist = ? AND trim(coalesce(ItemID, '')) = ''",
                  {id, "Item " + id});
      const Variant item = db->scalar("SELECT ID FROM tblingredlist WHERE trim(ItemID) = ?", {id});
      db->execute("UPDATE tblingredlist SET ParUnit = ?, UnitSpec = ?, UnitPrice = ?, Cost = ?, Onhand = "
                  "max(coalesce(Onhand, 0), 0) + ?, Supplier = ?, SupplierID = ?, supplierid2 = ? WHERE ID = ?",
                  {"Pound", "10", 2.5, 0.25, 4.0, "Supplier 7", "8", 8, item});
    }
    db->execute("INSERT INTO tblpurchase (Date, Month, Year, Invoice, Supplier) VALUES (?, ?, ?, ?, ?)",
                {"3/7/2026", "3", "2026", invoice, "Supplier 7"});
    t.commit();
  }
}
BENCHMARK(BM_BareFinishSql)->Unit(benchmark::kMillisecond);

// An invoice's ten lines into the grid, out of 50,000 stored lines.
void BM_LoadInvoiceItems(benchmark::State& state) {
  OpenReceiving r;
  r.window->txtPInvoice.setText("102500");
  for (auto _ : state) r.window->LoadInvoiceItems();
  state.counters["rows"] = r.window->flxg4.rows() - 1;
}
BENCHMARK(BM_LoadInvoiceItems)->Unit(benchmark::kMicrosecond);

void BM_BareInvoiceLinesQuery(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state)
    db->forEachRow("SELECT id, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total FROM tblpurchaseitems WHERE "
                   "Invoice = ?",
                   {"102500"}, [](const std::vector<Variant>& row) { benchmark::DoNotOptimize(row.data()); });
}
BENCHMARK(BM_BareInvoiceLinesQuery)->Unit(benchmark::kMicrosecond);

// The duplicate number check among 25,000 headers.
void BM_InvoiceNumberCheck(benchmark::State& state) {
  auto db = Database::open(shopDatabase());
  for (auto _ : state) benchmark::DoNotOptimize(PurchaseHeaderExists(*db, "104999"));
}
BENCHMARK(BM_InvoiceNumberCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
