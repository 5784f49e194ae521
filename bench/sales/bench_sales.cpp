// Benchmarks of the sales screen on a busy year's database, each beside the
// raw cost of the queries it must run (same connection, same run):
// RefreshSale and OpenSaleInvoice of a 20-line ticket, today's ticket count,
// NEW SALE, the order pad: its load on the busy year's menu and its grid
// of that ticket, and the return view and return mark of that ticket.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/value/dates.h"
#include "core/database/business_type.h"
#include "sales/fraQuick.h"
#include "sales/open_invoice.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/return_lines.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kInvoice = 50'000;  // a ticket of the busy year, made 20 lines long

// The busy year's folder, its ticket kInvoice given a child line under each line.
const std::filesystem::path& ShopFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path& f = bench::BusyYearFolder();
    auto db = Database::open(bench::BusyYearShop());
    db->execute(
        "INSERT INTO tblsales (Invoice, Date, Item, UnitPrice, Quantity, Salestax, Total, Menu, Parent, ID2) "
        "SELECT Invoice, Date, '  >> extra ' || Item, 1, 1, 0.08, 1.08, Menu, ID, ID2 || '.6' FROM tblsales "
        "WHERE Invoice = ?1",
        {Variant(kInvoice)});
    return f;
  }();
  return folder;
}

// The 1024 x 768 sales screen open on the busy year, manager logged in.
struct Session {
  ScriptedApp scripted{ShopFolder()};
  SalesScreen* sales = nullptr;
  Session() {
    PrepareSystem(app());
    SelectScreenLayout(app());
    LoadBusinessType(app());
    sales = CurrentSales(app());
    sales->showLoggedIn(1111, "Manager");
    OpenMainDatabase(app());
  }
  App& app() { return scripted.app(); }
};

// Every value of a query read in its stored type (a text in place, as the
// windows read their long lists), nothing shown; the count of values.
std::size_t ReadValues(Database& db, const std::string& sql, const Params& params = {}) {
  std::size_t values = 0;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    for (int c = 0; c < row.columns(); ++c, ++values) {
      if (const std::optional<std::string_view> text = row.storedText(c)) benchmark::DoNotOptimize(text->size());
      else benchmark::DoNotOptimize(row[c]);
    }
  });
  return values;
}

constexpr const char* kPickerQuery = "SELECT plate, id FROM tblplates ORDER BY rowid";
constexpr const char* kLinesQuery =
    "SELECT Item, UnitPrice, Quantity, Total, Salestax, ID, Menu, Parent, ParentID, Submenu, ID2%s"
    " FROM tblsales WHERE Invoice = ?1 ORDER BY ID";

std::string LinesQuery(const char* more = "") {
  char sql[256];
  std::snprintf(sql, sizeof sql, kLinesQuery, more);
  return sql;
}

void BM_RefreshSale(benchmark::State& state) {
  Session s;
  ShowInvoice(*s.sales, kInvoice);
  for (auto _ : state) RefreshSale(*s.sales);
  if (s.sales->flxg.rows() != 21) state.SkipWithError("the ticket does not show 20 lines");
}
BENCHMARK(BM_RefreshSale)->Unit(benchmark::kMicrosecond);

// The two queries RefreshSale runs, every value read, nothing shown.
void BM_RefreshSaleRawQueries(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadValues(db, kPickerQuery) + ReadValues(db, LinesQuery(), {Variant(kInvoice)}));
}
BENCHMARK(BM_RefreshSaleRawQueries)->Unit(benchmark::kMicrosecond);

// The ticket loaded back onto the screen: picker, lines, ticket row, banner.
void BM_OpenSaleInvoice(benchmark::State& state) {
  Session s;
  for (auto _ : state) {
    s.sales->txtSInvoice.setText(std::to_string(kInvoice));
    if (!OpenSaleInvoice(*s.sales)) state.SkipWithError("the ticket was not loaded");
  }
  if (s.sales->flxg.rows() != 21) state.SkipWithError("the ticket does not show 20 lines");
}
BENCHMARK(BM_OpenSaleInvoice)->Unit(benchmark::kMicrosecond);

// The three queries OpenSaleInvoice runs, every value read, nothing shown.
void BM_OpenSaleInvoiceRawQueries(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ReadValues(db, kPickerQuery) + ReadValues(db, LinesQuery(", \"Return\""), {Variant(kInvoice)}) +
        ReadValues(db, "SELECT Customer, PayMethod, Employee, SaleType, Date, Time FROM tblreceipt WHERE ID = ?1",
                   {Variant(kInvoice)}));
}
BENCHMARK(BM_OpenSaleInvoiceRawQueries)->Unit(benchmark::kMicrosecond);

void BM_GetTicketCount(benchmark::State& state) {
  Session s;
  for (auto _ : state) benchmark::DoNotOptimize(GetTicketCount(s.app()));
}
BENCHMARK(BM_GetTicketCount)->Unit(benchmark::kMicrosecond);

void BM_GetTicketCountRawQuery(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state)
    benchmark::DoNotOptimize(db.scalar("select count(id) from tblreceipt where trim(date) = '12/17/2026'"));
}
BENCHMARK(BM_GetTicketCountRawQuery)->Unit(benchmark::kMicrosecond);

// A retail NEW SALE: the ticket row with its day's number, and the screen set up.
// Each run makes the same number of sales on both engines: the day's count
// grows with its tickets, and the time per sale with it, so a number chosen
// by the time measured would have the file and the server count different days.
constexpr int kSalesPerRun = 300;

// The tickets a run adds are removed after it, so that the next run and the
// benchmarks after it find the busy year's day as it was. A server keeps
// removed rows until its vacuum, and until then the index entries on their
// pages no longer answer a count alone: the vacuum a shop's server runs by
// itself runs at once.
struct AddedTickets {
  const std::unique_ptr<Database> db = Database::open(bench::BusyYearShop());
  const Variant last = db->scalar("SELECT max(ID) FROM tblreceipt");
  ~AddedTickets() {
    db->execute("DELETE FROM tblreceipt WHERE ID > ?1", {last});
    if (db->onServer()) db->executeScript("VACUUM tblreceipt");
  }
};

// The session's cashier, an employee on sales duty for the run (a ticket is
// added only for an employee on duty who is still an employee), as the busy
// year had her before.
struct OnSalesDuty {
  const std::unique_ptr<Database> db = Database::open(bench::BusyYearShop());
  const bool employed = db->execute("INSERT INTO tblemployee (EmpID, Name) SELECT 1111, 'Manager' WHERE NOT EXISTS "
                                    "(SELECT 1 FROM tblemployee WHERE EmpID = 1111)") > 0;
  const bool added = db->execute("INSERT INTO tblservers (EmpID, Employee, TimeOUT) SELECT 1111, 'Manager', "
                                 "'------------' WHERE NOT EXISTS (SELECT 1 FROM tblservers WHERE EmpID = 1111)") > 0;
  ~OnSalesDuty() {
    if (added) db->execute("DELETE FROM tblservers WHERE EmpID = 1111");
    if (employed) db->execute("DELETE FROM tblemployee WHERE EmpID = 1111");
  }
};

void BM_NewSale(benchmark::State& state) {
  Session s;
  const AddedTickets added;
  const OnSalesDuty duty;
  s.app().state<BusinessType>().strBusinessType = "Retail";
  for (auto _ : state) {
    ShowSaleMode(*s.sales, SaleMode::None);
    s.sales->cmdNewSale.press();
  }
  if (s.sales->Label41.caption().empty()) state.SkipWithError("no sale started");
}
BENCHMARK(BM_NewSale)->Unit(benchmark::kMicrosecond)->Iterations(kSalesPerRun);

// The day's highest number as the program's statement finds it: the count of
// the day's index entries, and the day's last entry by number.
constexpr const char* kDayNumberSql =
    "SELECT max((SELECT count(*) FROM tblreceipt WHERE trim(Date) = '12/17/2026'),"
    " ifnull((SELECT max(val(ifnull(Ticket, ''))) FROM tblreceipt WHERE trim(Date) = '12/17/2026'), 0))";

// Its raw statements: the day's number and the insert, in one transaction.
void BM_NewSaleRawStatements(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const AddedTickets added;
  for (auto _ : state) {
    Database::Transaction write(db);
    const Variant last = db.scalar(kDayNumberSql);
    db.execute("INSERT INTO tblreceipt (Date, Month, Year, SaleType, Ticket, Customer, Reprint) VALUES "
               "('12/17/2026', '12', '2026', 'Retail', ?1, ' ', 'No')",
               {last});
    write.commit();
  }
}
BENCHMARK(BM_NewSaleRawStatements)->Unit(benchmark::kMicrosecond)->Iterations(kSalesPerRun);

// The same statements bare on one connection to the server.
void BM_ServerRawNewSale(benchmark::State& state) {
  const AddedTickets added;
  bench::ServerRaw raw;
  for (auto _ : state) {
    const std::string last = raw.runTogether(
        {{"BEGIN"},
         {kDayNumberSql}});
    raw.runTogether({{"INSERT INTO tblreceipt (Date, Month, Year, SaleType, Ticket, Customer, Reprint) VALUES "
                      "('12/17/2026', '12', '2026', 'Retail', ?1, ' ', 'No')",
                      {last}},
                     {"COMMIT"}});
  }
}

// The tickets of a busy day beyond the busy year's own (about 270 a day).
constexpr std::int64_t kBusyDayTickets = 6'500;

// A busy day: `count` more tickets today (the session's day, 12/17/2026),
// ordered from 10 AM to 10 PM, mixed as the busy year's are (a quarter of
// them deliveries, half of those not yet out and due at the order time; one
// in fifty still open, one pick-up in five not yet handed over), removed after
// the run with the tickets it added.
struct BusyDay {
  const AddedTickets added;
  explicit BusyDay(std::int64_t count) {
    if (count == 0) return;
    const std::string hour = "(10 + i % 12)";
    const std::string time = "(CASE WHEN " + hour + " > 12 THEN " + hour + " - 12 ELSE " + hour +
                             " END) || ':' || (CASE WHEN i % 60 < 10 THEN '0' ELSE '' END) || (i % 60) || ':00 ' || "
                             "(CASE WHEN " + hour + " >= 12 THEN 'PM' ELSE 'AM' END)";
    Database& db = *added.db;
    Database::Transaction write(db);
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
               "INSERT INTO tblreceipt (Date, Month, Year, Time, OrderTime, delayedt, Customer, PayMethod, Total, "
               "Status, SaleType, Delivered, Pickup, Ticket) SELECT '12/17/2026', '12', '2026', " + time + ", " + time +
                   ", CASE WHEN i % 4 = 2 THEN " + time + " END, 'Customer ' || i, 'Cash', 102.84, "
                   "CASE WHEN i % 50 = 0 THEN 'Pending' ELSE 'Paid' END, "
                   "CASE i % 4 WHEN 0 THEN 'Dine-In' WHEN 1 THEN 'Pick Up' WHEN 2 THEN 'Delivery' ELSE 'Drive Thru' END, "
                   "CASE WHEN i % 8 = 2 THEN 'No' WHEN i % 4 = 2 THEN 'Yes' END, "
                   "CASE WHEN i % 20 = 1 THEN 'No' END, 1000 + i FROM n",
               {Variant(static_cast<long long>(count))});
    write.commit();
  }
};

// The three order indicators, as the screen's timer refreshes them, on the
// busy year's day and on a busy day (the argument: the tickets added to it).
void BM_OrderIndicators(benchmark::State& state) {
  Session s;
  const BusyDay day(state.range(0));
  for (auto _ : state) {
    // As the sales screen's timer asks for them: the three counts together.
    PrefetchOrderChecks(s.app());
    CheckPickupOrders(s.app());
    CheckDeliveryOrders(s.app());
    CheckDelayedOrders(s.app());
  }
}
BENCHMARK(BM_OrderIndicators)->Arg(0)->Arg(kBusyDayTickets)->Unit(benchmark::kMicrosecond);

// Their raw counts: the three statements on the day `today`, the time as ?1.
std::vector<std::string> OrderIndicatorSql(std::int64_t today) {
  const std::string count = "SELECT count(*) FROM tblreceipt WHERE ";
  const std::string pickup = "(Status = 'Pending' COLLATE BINARY OR Pickup = 'No' COLLATE BINARY) AND ";
  const std::string delivery = "lower(trim(SaleType)) = 'delivery' AND lower(trim(Delivered)) = 'no' AND ";
  const std::string day = "calendar_day(\"Date\")";
  const std::string on = std::to_string(today);
  return {"SELECT (" + count + pickup + day + " < " + on + ") + (" + count + pickup + day + " = " + on +
              " AND seconds_of_day(OrderTime) <= ?1)",
          "SELECT (" + count + delivery + day + " < " + on + ") + (" + count + delivery + day + " = " + on +
              " AND seconds_of_day(delayedt) <= ?1)",
          "SELECT (" + count + day + " > " + on + ") + (" + count + day + " = " + on +
              " AND seconds_of_day(OrderTime) > ?1)"};
}

// Their raw counts on the open connection.
void BM_OrderIndicatorsRawQueries(benchmark::State& state) {
  Session s;
  const BusyDay day(state.range(0));
  Database& db = *s.app().dbMain;
  const DateTime now = s.app().clock().now();
  const Params at{Variant(static_cast<long long>(SecondsOfDay(now)))};
  const std::vector<std::string> sql = OrderIndicatorSql(DayNumber(now));
  for (auto _ : state)
    for (const std::string& q : sql) benchmark::DoNotOptimize(db.scalar(q, at));
}
BENCHMARK(BM_OrderIndicatorsRawQueries)->Arg(0)->Arg(kBusyDayTickets)->Unit(benchmark::kMicrosecond);

// The same counts bare on one connection to the server, in one exchange.
void BM_ServerRawOrderIndicators(benchmark::State& state) {
  const DateTime now = Session().app().clock().now();
  const std::vector<std::string> at{std::to_string(SecondsOfDay(now))};
  const std::vector<std::string> sql = OrderIndicatorSql(DayNumber(now));
  const BusyDay day(state.range(0));
  std::vector<bench::ServerRaw::Statement> together;
  for (const std::string& q : sql) together.push_back({q, at});
  bench::ServerRaw raw;
  for (auto _ : state) raw.runTogether(together);
}

[[maybe_unused]] const bool kOnServer = [] {
  if (auto* b = bench::RegisterOnServer("BM_ServerRawNewSale", benchmark::kMicrosecond, BM_ServerRawNewSale))
    b->Iterations(kSalesPerRun);
  if (auto* b = bench::RegisterOnServer("BM_ServerRawOrderIndicators", benchmark::kMicrosecond,
                                        BM_ServerRawOrderIndicators))
    b->Arg(0)->Arg(kBusyDayTickets);
  return true;
}();

// The order pad opened on the menu and closed: tab captions, the item slots
// filled from the menu's items, the grid of the 20-line ticket.
void BM_QuickSaleLoad(benchmark::State& state) {
  Session s;
  ShowInvoice(*s.sales, kInvoice);
  s.app().state<SaleInProgress>().chosenMenu = 1;
  for (auto _ : state) {
    fraQuick& pad = s.app().forms().get<fraQuick>();
    if (pad.cmdItem(1).caption().empty()) state.SkipWithError("no item on the first tab");
    pad.unload();
  }
}
BENCHMARK(BM_QuickSaleLoad)->Unit(benchmark::kMicrosecond);

// Its raw queries: the tab row, the menu's items, the ticket's lines; and
// the closing's refresh of the sales screen: the item picker and the lines.
void BM_QuickSaleLoadRawQueries(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state) {
    std::size_t values = ReadValues(db, "SELECT * FROM tblMenuTab WHERE Category = 1 ORDER BY ID LIMIT 1");
    values += ReadValues(db, "SELECT id, plate, quick, Tax, cost, price, combo, Pizza FROM tblplates WHERE menuID = '1'"
                             " ORDER BY ID");
    values += ReadValues(db,
                         "SELECT Quantity, Item, Total, Salestax, ID2, ID, Parent, Submenu, UnitPrice, SaleType, Edited"
                         " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID",
                         {Variant(kInvoice)});
    values += ReadValues(db, kPickerQuery) + ReadValues(db, LinesQuery(), {Variant(kInvoice)});
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_QuickSaleLoadRawQueries)->Unit(benchmark::kMicrosecond);

// The floor of the order pad's opening beside its SQL: its controls (the 336
// item slots with their hidden holders, the tab strip, the option frames)
// made to their design and destroyed, with no window shown and nothing read.
void BM_OrderPadControlsFloor(benchmark::State& state) {
  std::size_t controls = 0;
  for (auto _ : state) {
    fraQuick pad;
    controls = pad.controls().size();
    benchmark::DoNotOptimize(controls);
  }
  state.counters["controls"] = static_cast<double>(controls);
}
BENCHMARK(BM_OrderPadControlsFloor)->Unit(benchmark::kMicrosecond);

void BM_RefreshQuickSale(benchmark::State& state) {
  Session s;
  ShowInvoice(*s.sales, kInvoice);
  s.app().state<SaleInProgress>().chosenMenu = 1;
  fraQuick& pad = s.app().forms().get<fraQuick>();
  for (auto _ : state) pad.RefreshQuickSale();
  if (pad.flxg.rows() != 21) state.SkipWithError("the pad does not show the ticket's 20 lines");
}
BENCHMARK(BM_RefreshQuickSale)->Unit(benchmark::kMicrosecond);

// The one query RefreshQuickSale runs, every value read, nothing shown.
void BM_RefreshQuickSaleRawQuery(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  for (auto _ : state) {
    std::size_t values = 0;
    db.forEachRow("SELECT Quantity, Item, Total, Salestax, ID2, ID, Parent, Submenu, UnitPrice, SaleType, Edited"
                  " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID",
                  {Variant(kInvoice)}, [&](const std::vector<Variant>& row) { values += row.size(); });
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_RefreshQuickSaleRawQuery)->Unit(benchmark::kMicrosecond);

// The return view of the 20-line ticket (half of them child lines), its
// marked lines summed.
void BM_RefreshSaleReturns(benchmark::State& state) {
  Session s;
  ShowInvoice(*s.sales, kInvoice);
  for (auto _ : state) RefreshSaleReturns(*s.sales);
  if (s.sales->flxg.rows() != 21) state.SkipWithError("the return view does not show the ticket's 20 lines");
}
BENCHMARK(BM_RefreshSaleReturns)->Unit(benchmark::kMicrosecond);

// The two queries the return view runs, every value read, nothing shown.
void BM_RefreshSaleReturnsRawQueries(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::string lines =
      "SELECT \"Return\", Item, UnitPrice, Quantity, Total, Salestax, ID, Menu, Parent, ParentID, Submenu, ID2"
      " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID";
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadValues(db, kPickerQuery) + ReadValues(db, lines, {Variant(kInvoice)}));
}
BENCHMARK(BM_RefreshSaleReturnsRawQueries)->Unit(benchmark::kMicrosecond);

// A partial return's marks as its refund stores them: its line marked, the
// ticket's other lines unmarked (rolled back).
void BM_ReturnMarks(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::int64_t line = db.scalar("SELECT min(ID) FROM tblsales WHERE Invoice = ?1", {Variant(kInvoice)}).toInt64();
  for (auto _ : state) {
    Database::Transaction undo(db);
    QueueReturnMarks(db, kInvoice, std::vector<std::int64_t>{line});
  }
}
BENCHMARK(BM_ReturnMarks)->Unit(benchmark::kMicrosecond);

void BM_ReturnMarksRawSql(benchmark::State& state) {
  Session s;
  Database& db = *s.app().dbMain;
  const std::int64_t line = db.scalar("SELECT min(ID) FROM tblsales WHERE Invoice = ?1", {Variant(kInvoice)}).toInt64();
  for (auto _ : state) {
    Database::Transaction undo(db);
    db.execute("UPDATE tblsales SET \"Return\" = CASE WHEN ID IN (?1) THEN 'X' ELSE '' END WHERE Invoice = ?2",
               {Variant(line), Variant(kInvoice)});
  }
}
BENCHMARK(BM_ReturnMarksRawSql)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
