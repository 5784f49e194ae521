// Benchmarks of check-out on a busy year's database, each beside the raw
// cost of the SQL it must run (same connection, same run): the ticket's
// lines loaded in receipt order, and the payment record written (rolled
// back, so the year stays as generated).
#include <benchmark/benchmark.h>

#include <string>

#include "core/database/open_database.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/forms/forms.h"
#include "tickets/checkout/payment_record.h"
#include "tickets/receipts/receipt_printing.h"

namespace kelvaro {
namespace {

struct Session {
  ScriptedApp scripted{bench::BusyYearFolder()};
  std::int64_t invoice = 0;
  Session() {
    PrepareSystem(app());
    OpenMainDatabase(app());
    invoice = app().dbMain->scalar("SELECT Invoice FROM tblsales WHERE Invoice = (SELECT max(ID) / 2 FROM tblreceipt)"
                                   " OR Invoice > (SELECT max(ID) / 2 FROM tblreceipt) ORDER BY Invoice LIMIT 1")
                  .toInt64();
  }
  App& app() { return scripted.app(); }
};

void BM_LoadReceiptItems(benchmark::State& state) {
  Session s;
  Form form("bench");
  Grid grid(&form, "flxg");
  for (auto _ : state) LoadReceiptItems(s.app(), grid, s.invoice);
  if (grid.rows() < 2) state.SkipWithError("the ticket has no lines");
  state.counters["lines"] = grid.rows() - 1;
}
BENCHMARK(BM_LoadReceiptItems)->Unit(benchmark::kMicrosecond);

void BM_LoadReceiptItemsRawQuery(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state) {
    std::size_t values = 0;
    db.forEachRow("SELECT Item, UnitPrice, Quantity, Total, Salestax, ID, Menu, Parent, ParentID, Submenu, ID2"
                  " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID",
                  {Variant(s.invoice)}, [&](const std::vector<Variant>& row) { values += row.size(); });
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_LoadReceiptItemsRawQuery)->Unit(benchmark::kMicrosecond);

SalePayment Payment(std::int64_t invoice) {
  SalePayment p;
  p.invoice = invoice;
  p.date = "12/17/2026";
  p.figures = {"Quick Sale", "Cash", "", "", "", 20, 0, 1.6, 0, 21.6};
  p.address = "";
  p.phone = "";
  return p;
}

void BM_WriteSalePayment(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const SalePayment p = Payment(s.invoice);
  for (auto _ : state) {
    Database::Transaction undo(db);
    FindCustomerByName(db, p.figures.customer);
    WriteSalePayment(db, p);
  }
}
BENCHMARK(BM_WriteSalePayment)->Unit(benchmark::kMicrosecond);

// The same reads and writes as bare statements.
void BM_WriteSalePaymentRawSql(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const Variant invoice(s.invoice);
  for (auto _ : state) {
    Database::Transaction undo(db);
    db.scalar("SELECT Customer FROM tblcustomers WHERE Customer = ?1 COLLATE NOCASE LIMIT 1", {Variant("Quick Sale")});
    db.scalar("SELECT count(*) FROM tblreceipt WHERE ID = ?1", {invoice});
    db.scalar("SELECT sum(val(Cost)) FROM tblsales WHERE Invoice = ?1", {invoice});
    db.execute("UPDATE tblreceipt SET Date = ?, Customer = ?, PayMethod = ?, Total = ?, Status = ?, cash = ? WHERE ID = ?",
               {Variant("12/17/2026"), Variant("Quick Sale"), Variant("Cash"), Variant(21.6), Variant("Paid"),
                Variant(21.6), invoice});
    db.execute("UPDATE tblsales SET Customer = ?1, Date = ?2 WHERE Invoice = ?3",
               {Variant("Quick Sale"), Variant("12/17/2026"), invoice});
  }
}
BENCHMARK(BM_WriteSalePaymentRawSql)->Unit(benchmark::kMicrosecond);

// The same statements bare on one connection to the server, undone as the
// benchmark's own transaction is.
void BM_ServerRawWriteSalePayment(benchmark::State& state) {
  const std::string invoice = std::to_string(Session().invoice);
  bench::ServerRaw raw;
  for (auto _ : state) {
    raw.run("BEGIN");
    raw.run("SELECT Customer FROM tblcustomers WHERE Customer = ?1 COLLATE NOCASE LIMIT 1", {"Quick Sale"});
    raw.run("SELECT count(*) FROM tblreceipt WHERE ID = ?1", {invoice});
    raw.run("SELECT sum(val(Cost)) FROM tblsales WHERE Invoice = ?1", {invoice});
    raw.run("UPDATE tblreceipt SET Date = ?, Customer = ?, PayMethod = ?, Total = ?, Status = ?, cash = ? WHERE ID = ?",
            {"12/17/2026", "Quick Sale", "Cash", "21.6", "Paid", "21.6", invoice});
    raw.run("UPDATE tblsales SET Customer = ?1, Date = ?2 WHERE Invoice = ?3", {"Quick Sale", "12/17/2026", invoice});
    raw.run("ROLLBACK");
  }
}

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawWriteSalePayment", benchmark::kMicrosecond, BM_ServerRawWriteSalePayment);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
