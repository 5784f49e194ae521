// Benchmarks of the ticket, refund and void listings on the busy year (the
// month's also on three years of history): each
// member as the viewer runs it (the database opened, the rows read, sorted
// and put in the grid, the sums and the day's labour), against the same
// statements prepared once and stepped bare, each value read in its stored
// type. The ratio of the two is the figure to watch;
// the routine's fixed part is the system's per-operation database open and
// close (BM_OpenAndCloseDatabase, about a millisecond).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "reports/listings/ticket_listings.h"

namespace kelvaro {
namespace {

enum class Period { None, Date, Month, Year };

struct Case {
  const char* name;
  void (*routine)(App&);
  Period period;
  const char* table;
  const char* ninth;      // the ninth column, or NULL
  const char* condition;  // the member's selection, its values inline
  int methods;            // pay-method sums (5 or 3); 0: one total of every row
};

// The busy year's clock has a row for every employee on this day; the
// benchmarks run on it, so that "today" and the picked day are the same.
ScriptedSetup onThePickedDay() {
  ScriptedSetup setup;
  setup.now = JoinDateTime({2026, 6, 15, 18, 0, 0});
  return setup;
}

// One day, one month and one year of the busy year.
constexpr const char* kDate = "6/15/2026";
constexpr int kMonthIndex = 5;  // June
constexpr const char* kYear = "2026";

const Case kCases[] = {
    {"SalesAll", ShowSalesAll, Period::None, "tblreceipt", "Pickup", "", 5},
    {"SalesDate", ShowSalesDate, Period::Date, "tblreceipt", "Pickup",
     " WHERE calendar_day(\"Date\") = calendar_day('6/15/2026')", 5},
    {"SalesMonth", ShowSalesMonth, Period::Month, "tblreceipt", "Pickup", " WHERE Month = '6' AND trim(Year) = '2026'",
     5},
    {"SalesYear", ShowSalesYear, Period::Year, "tblreceipt", "Pickup", " WHERE Year = '2026'", 5},
    {"Pending", ShowPendingSales, Period::None, "tblreceipt", "NULL", " WHERE Status = 'Pending'", 5},
    {"InHouse", ShowInHouseSales, Period::None, "tblreceipt", "NULL", " WHERE Status = 'In-House'", 5},
    {"RefundsAll", ShowRefundsAll, Period::None, "tblrefund", "RFType", "", 3},
    {"RefundsDate", ShowRefundsDate, Period::Date, "tblrefund", "RFType",
     " WHERE calendar_day(\"Date\") = calendar_day('6/15/2026')", 3},
    {"RefundsMonth", ShowRefundsMonth, Period::Month, "tblrefund", "RFType",
     " WHERE Month = '6' AND trim(Year) = '2026'", 3},
    {"RefundsYear", ShowRefundsYear, Period::Year, "tblrefund", "RFType", " WHERE Year = '2026'", 3},
    {"Voids", ShowVoids, Period::None, "tblVoid", "NULL", "", 0},
};

// The statements the listing runs: its rows (the listed fields of the
// member's selection; the viewer sorts and sums them), then, beside the
// ticket and refund rows, the day's regular labour. The rows come in the
// table's order, as the data layer reads a table without an order of its
// own: by rowid on the file, by the table's counter (id) on a server.
std::vector<std::string> rawStatements(const Case& c, const char* order) {
  const std::string invoice = std::string(c.table) == "tblreceipt" ? "ID" : "Invoice";
  std::vector<std::string> sql = {"SELECT \"Date\", " + invoice +
                                  ", SaleType, Customer, PayMethod, Discount, Total, Status, " + c.ninth + " FROM " +
                                  c.table + c.condition + " ORDER BY " + c.table + "." + order};
  if (c.methods != 0) sql.insert(sql.end(), {bench::kRawClosedShifts, bench::kRawOpenShifts});
  return sql;
}

void BM_RawSql(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  std::vector<sqlite3_stmt*> statements;
  for (const std::string& sql : rawStatements(c, "rowid")) {
    statements.push_back(nullptr);
    if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &statements.back(), nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(db->handle()));
  }
  std::int64_t rows = 0;
  for (auto _ : state) {
    rows = bench::StepRows(statements[0]);
    for (std::size_t i = 1; i < statements.size(); ++i) bench::StepRows(statements[i]);
  }
  for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  state.counters["rows"] = static_cast<double>(rows);
}

// The same statements bare on one connection to the server, in one exchange.
void BM_ServerRawSql(benchmark::State& state, const Case& c) {
  bench::ServerRaw raw;
  const std::vector<std::string> sql = rawStatements(c, "id");
  std::vector<bench::ServerRaw::Statement> together;
  for (const std::string& q : sql) together.push_back({q});
  std::vector<std::int64_t> rows{0};
  for (auto _ : state) raw.runTogether(together, &rows);
  state.counters["rows"] = static_cast<double>(rows.front());
}

// The viewer as the member opens it, the filter set to the picked period.
Form& OpenViewer(App& app, const Case& c) {
  PrepareSystem(app);
  SelectScreenLayout(app);
  Form& viewer = *app.forms().get("fraDisplay");
  viewer.setCaption("View : All Sales");
  if (c.period != Period::None) {
    Form& filter = *app.forms().get("fraFilter");
    filter.control<Label>("lblDate").setCaption(kDate);
    filter.control<ComboBox>("Combo1").setListIndex(kMonthIndex);
    filter.control<TextBox>("Text2").setText(kYear);
    filter.control<TextBox>("Text1").setText(kYear);
  }
  return viewer;
}

// On the busy year, or on three years of history (the month of the one year
// is as big in either, so the two should take the same time).
void BM_Listing(benchmark::State& state, const Case& c, const std::filesystem::path& folder) {
  ScriptedApp session(folder, onThePickedDay());
  App& app = session.app();
  Form& viewer = OpenViewer(app, c);
  for (auto _ : state) c.routine(app);
  const int rows = viewer.control<Grid>("flxg").rows() - 1;
  if (rows <= 0) state.SkipWithError("nothing listed");
  state.counters["rows"] = rows;
}

// The floor of a member's work outside its SQL: the viewer's grid emptied
// and filled with the texts the member lists (formatted, sorted, nothing
// read), each row's cells moved in whole, drawn once.
void BM_GridFloor(benchmark::State& state, const Case& c) {
  ScriptedApp session(bench::BusyYearFolder(), onThePickedDay());
  App& app = session.app();
  Grid& grid = OpenViewer(app, c).control<Grid>("flxg");
  c.routine(app);
  if (grid.rows() <= 1) state.SkipWithError("nothing listed");
  std::vector<std::vector<std::string>> listed;
  for (int r = 1; r < grid.rows(); ++r) {
    listed.emplace_back();
    for (int col = 0; col < grid.cols(); ++col) listed.back().emplace_back(grid.cellText(r, col));
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::vector<std::string>> rows = listed;
    state.ResumeTiming();
    grid.clear();
    grid.setRows(1);
    grid.setRedraw(false);
    grid.addRows(std::move(rows));
    grid.setRedraw(true);
  }
  state.counters["rows"] = static_cast<double>(listed.size());
}

// The per-operation database open and close every member starts and ends with, for scale.
void BM_OpenAndCloseDatabase(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder(), onThePickedDay());
  for (auto _ : state) {
    OpenMainDatabase(session.app());
    CloseMainDatabase(session.app());
  }
}
BENCHMARK(BM_OpenAndCloseDatabase)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_RawSql/") + c.name).c_str(), BM_RawSql, c)
        ->Unit(benchmark::kMillisecond);
    bench::RegisterOnServer((std::string("BM_ServerRawSql/") + c.name).c_str(), benchmark::kMillisecond,
                            [&c](benchmark::State& state) { BM_ServerRawSql(state, c); });
    benchmark::RegisterBenchmark((std::string("BM_Listing/") + c.name).c_str(),
                                 [&c](benchmark::State& state) { BM_Listing(state, c, bench::BusyYearFolder()); })
        ->Unit(benchmark::kMillisecond);
    if (c.period == Period::Month)
      benchmark::RegisterBenchmark((std::string("BM_ListingThreeYears/") + c.name).c_str(),
                                   [&c](benchmark::State& state) { BM_Listing(state, c, bench::ThreeYearsFolder()); })
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_GridFloor/") + c.name).c_str(), BM_GridFloor, c)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
