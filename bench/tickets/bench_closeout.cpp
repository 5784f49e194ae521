// Benchmarks of the close-out window's listings on a busy year's database,
// each beside the statements it runs, bare (same connection, same run): an
// employee's uncollected tickets and refunds with the takings figures, and
// an employee's tickets of one day.
#include <benchmark/benchmark.h>
#include <sqlite3.h>


#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
#include "fixtures/step_checks.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kEmployee = 100;

struct Session {
  ScriptedApp scripted{bench::BusyYearFolder()};
  std::string day;
  Session() {
    PrepareSystem(app());
    Database& db = MainDatabase(app());
    // The employee's tickets of the last weeks still to collect.
    db.execute("UPDATE tblreceipt SET collected = 'No' WHERE EmpID = ?1 AND ID > 60000", {Variant(kEmployee)});
    day = db.scalar("SELECT Date FROM tblreceipt WHERE EmpID = ?1 ORDER BY ID DESC LIMIT 1", {Variant(kEmployee)})
              .toText();
  }
  App& app() { return scripted.app(); }
  fraCollect& window() {
    // The employee as the window takes it from its lists: the close-out's
    // employee with the bank, the day tab's employee and day.
    fraCollect& w = app().forms().get<fraCollect>();
    w.closeOutEmpId = kEmployee;
    w.takings.bank = "100";
    w.dayEmpId = kEmployee;
    w.lblDate.setCaption(day);
    return w;
  }
};

// The open-database routine, for scale: a real open each time (the
// connection closed, untimed, before it), its connection made and every
// setting read. No floor of the fills below, whose steps reuse the
// connection.
void BM_OpenMainDatabase(benchmark::State& state) {
  Session s;
  for (auto _ : state) {
    state.PauseTiming();
    ReleaseMainDatabase(s.app());
    state.ResumeTiming();
    OpenMainDatabase(s.app());
  }
  if (!s.app().state<CoreSettings>().blnDatabaseOpen) state.SkipWithError("the database did not open");
}
BENCHMARK(BM_OpenMainDatabase)->Unit(benchmark::kMicrosecond);

// The checks a step's open makes before it reuses the connection, done bare
// (fixtures/step_checks.h). The floor the fills below start with.
void BM_StepOpenChecksRaw(benchmark::State& state) {
  Session s;
  bench::TimeStepOpenChecks(state, s.app().dbMain->handle(), bench::BusyYearFolder());
}
BENCHMARK(BM_StepOpenChecksRaw)->Unit(benchmark::kMicrosecond);

void BM_LoadCloseOutSales(benchmark::State& state) {
  Session s;
  fraCollect& w = s.window();
  for (auto _ : state) LoadCloseOutSales(w);
  state.counters["rows"] = w.flxg.rows() - 1;
  if (w.flxg.rows() < 2) state.SkipWithError("the close-out listed no ticket");
}
BENCHMARK(BM_LoadCloseOutSales)->Unit(benchmark::kMicrosecond);

// Statements prepared once on the window's connection and stepped bare, each
// value read in its stored type: the fastest way to run the window's SQL.
struct RawStatements {
  sqlite3* db;
  std::vector<sqlite3_stmt*> statements;
  explicit RawStatements(Database& database) : db(database.handle()) {}
  sqlite3_stmt* prepare(benchmark::State& state, const char* sql) {
    statements.push_back(nullptr);
    if (sqlite3_prepare_v2(db, sql, -1, &statements.back(), nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(db));
    return statements.back();
  }
  std::int64_t stepAll() {
    std::int64_t rows = 0;
    for (sqlite3_stmt* statement : statements) rows += bench::StepRows(statement);
    return rows;
  }
  ~RawStatements() {
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  }
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The statements the listing runs: the uncollected tickets with the state
// each ticket's collection is checked against, the uncollected refunds with
// their cents (each in the table's order, as the data layer reads a table
// without an order of its own) and the cash drops of the employee's open
// day record.
void BM_LoadCloseOutSalesRawQuery(benchmark::State& state) {
  Session s;
  RawStatements raw(*s.app().dbMain);
  const std::string tickets = "SELECT Time, ID, SaleType, PayMethod, Total, collected, Delayed, " +
                              TicketStateColumns("tblreceipt") +
                              " FROM tblreceipt WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY"
                              " ORDER BY tblreceipt.rowid";
  sqlite3_bind_int64(raw.prepare(state, tickets.c_str()), 1, kEmployee);
  sqlite3_bind_int64(raw.prepare(state,
                                 "SELECT Time, ID, SaleType, Total, collected, PayMethod, ifnull(CASE WHEN typeof(Total)"
                                 " IN ('integer', 'real') THEN cents(Total) END, 0) AS Cents FROM tblrefund"
                                 " WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY ORDER BY tblrefund.rowid"),
                     1, kEmployee);
  sqlite3_stmt* drops = raw.prepare(state,
                                    "SELECT CD1, CD2, CD3, CD4, CD5, CD6, CDT FROM tblDriver WHERE EmpID = ?1 AND"
                                    " trim(Closed) = 'No' COLLATE BINARY ORDER BY ID DESC LIMIT 1");
  BindText(drops, 1, std::to_string(kEmployee));
  std::int64_t rows = 0;
  for (auto _ : state) rows = raw.stepAll();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadCloseOutSalesRawQuery)->Unit(benchmark::kMicrosecond);

void BM_LoadEmployeeDaySales(benchmark::State& state) {
  Session s;
  fraCollect& w = s.window();
  for (auto _ : state) LoadEmployeeDaySales(w);
  state.counters["rows"] = w.flxg2.rows() - 1;
  if (w.flxg2.rows() < 2) state.SkipWithError("the employee's day listed no ticket");
}
BENCHMARK(BM_LoadEmployeeDaySales)->Unit(benchmark::kMicrosecond);

void BM_LoadEmployeeDaySalesRawQuery(benchmark::State& state) {
  Session s;
  RawStatements raw(*s.app().dbMain);
  sqlite3_stmt* day = raw.prepare(state,
                                  "SELECT Time, ID, SaleType, PayMethod, Total, collected, Ticket FROM tblreceipt"
                                  " WHERE calendar_day(\"Date\") = calendar_day(?1) AND EmpID = ?2 ORDER BY ID DESC");
  BindText(day, 1, s.day);
  sqlite3_bind_int64(day, 2, kEmployee);
  std::int64_t rows = 0;
  for (auto _ : state) rows = raw.stepAll();
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadEmployeeDaySalesRawQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
