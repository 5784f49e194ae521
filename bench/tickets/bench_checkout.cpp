// Benchmarks of check-out on a busy year's database, each beside the raw
// cost of the SQL it must run (same connection, same run): the ticket's
// lines loaded in receipt order, and the payment record written and
// committed.
#include <benchmark/benchmark.h>

#include <string>

#include "core/database/open_database.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/forms/forms.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "tickets/checkout/payment_records.h"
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
  p.contactOf = "Quick Sale";
  return p;
}

// A check-out as the cashier's FINISH / PRINT stores it: the ticket and the
// customer read, then the payment written and committed (the disk synced),
// in one transaction (on a server the read goes before it, and is checked
// under its lock with the writes); each time the same values, so the year
// stays as generated.
void BM_WriteSalePayment(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const SalePayment p = Payment(s.invoice);
  for (auto _ : state)
    if (!WriteSalePayment(db, p)) state.SkipWithError("the ticket is gone");
}
BENCHMARK(BM_WriteSalePayment)->Unit(benchmark::kMicrosecond);

// The same reads and writes as bare statements in one committed
// transaction: the customer, the ticket's presence, its lines' totals and
// cost, every field the payment sets, the lines' customer and date.
constexpr const char* kRawCustomer =
    "SELECT Customer, Area, phone1, phone2, Address1, Address2, Address3, Address4 FROM tblcustomers"
    " WHERE Customer = ?1 COLLATE NOCASE ORDER BY ID LIMIT 1";  // the counter, the file's rowid
constexpr const char* kRawTicket = "SELECT count(*) FROM tblreceipt WHERE ID = ?1";
constexpr const char* kRawLineTotals =
    "SELECT sum(cents(Total)) FROM tblsales WHERE Invoice = ?1 AND typeof(Total) IN ('integer', 'real')";
constexpr const char* kRawLinesCost = "SELECT sum(val(ifnull(Cost, 0))) FROM tblsales WHERE Invoice = ?1";
constexpr const char* kRawPayment =
    "UPDATE tblreceipt SET Date = ?, Year = ?, Month = ?, Customer = ?, Address = ?, Phone = ?, PayMethod = ?,"
    " Cardtype = ?, paynumber = ?, PayExp = ?, Subtotal = ?, Discount = ?, Tax = ?, Shipping = ?, Total = ?, Cost = ?,"
    " collected = ?, Status = ?, Balance = ?, cash = ?, creditc = ?, Checks = ? WHERE ID = ?";
constexpr const char* kRawLines = "UPDATE tblsales SET Customer = ?1, Date = ?2 WHERE Invoice = ?3";

// The payment's values in the order of kRawPayment, as text for the server.
std::vector<std::string> RawPaymentTexts(const std::string& cost) {
  return {"12/17/2026", "2026", "12", "Quick Sale", "", "", "Cash", "", "", "", "20", "0", "1.6", "0", "21.6",
          cost, "No", "Paid", "0", "21.6", "0", "0"};
}

void BM_WriteSalePaymentRawSql(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const Variant invoice(s.invoice);
  for (auto _ : state) {
    Database::Transaction tx(db);
    db.forEachRow(kRawCustomer, {Variant("Quick Sale")}, [](const std::vector<Variant>&) {});
    db.scalar(kRawTicket, {invoice});
    db.scalar(kRawLineTotals, {invoice});
    const Variant cost = db.scalar(kRawLinesCost, {invoice});
    db.execute(kRawPayment, {Variant("12/17/2026"), Variant("2026"), Variant("12"), Variant("Quick Sale"), Variant(""),
                             Variant(""), Variant("Cash"), Variant(""), Variant(""), Variant(""), Variant(20.0),
                             Variant(0.0), Variant(1.6), Variant(0.0), Variant(21.6),
                             Variant(FormatNumber(cost.isNull() ? 0.0 : CDbl(cost), "##.00")), Variant("No"),
                             Variant("Paid"), Variant(0.0), Variant(21.6), Variant(0.0), Variant(0.0), invoice});
    db.execute(kRawLines, {Variant("Quick Sale"), Variant("12/17/2026"), invoice});
    tx.commit();
  }
}
BENCHMARK(BM_WriteSalePaymentRawSql)->Unit(benchmark::kMicrosecond);

// The same statements bare on one connection to the server, committed: the
// reads the payment's figures need in one exchange, its writes and the commit
// in another.
void BM_ServerRawWriteSalePayment(benchmark::State& state) {
  const std::string invoice = std::to_string(Session().invoice);
  bench::ServerRaw raw;
  for (auto _ : state) {
    const std::string cost = raw.runTogether({{"BEGIN"},
                                              {kRawCustomer, {"Quick Sale"}},
                                              {kRawTicket, {invoice}},
                                              {kRawLineTotals, {invoice}},
                                              {kRawLinesCost, {invoice}}});
    std::vector<std::string> values = RawPaymentTexts(FormatNumber(Val(cost), "##.00"));
    values.push_back(invoice);
    raw.runTogether({{kRawPayment, values}, {kRawLines, {"Quick Sale", "12/17/2026", invoice}}, {"COMMIT"}});
  }
}

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawWriteSalePayment", benchmark::kMicrosecond, BM_ServerRawWriteSalePayment);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
