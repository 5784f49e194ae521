// Benchmarks of the expense lists (all, a year, a month, a day) over the
// busy year's 100,000 expenses of ten years, and of the daily summary's
// refresh on the busy year, each against the SQL returning the same rows
// and sums, stepped through as raw SQL.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "reports/expenses/fraShop.h"
#include "reports/summary/day_figures.h"
#include "reports/summary/fraReport.h"

namespace kelvaro {
namespace {

ScriptedSetup onThePickedDay() {
  ScriptedSetup setup;
  setup.now = JoinDateTime({2026, 6, 15, 18, 0, 0});
  return setup;
}

struct Case {
  const char* name;
  void (*loader)(App&);
  const char* condition;  // the list's selection, its values inline
};

const Case kCases[] = {
    {"All", FillExpenseGridAll, ""},
    {"Year", FillExpenseGridByYear, " WHERE Year = '2026'"},
    {"Month", FillExpenseGridByMonth, " WHERE Month = '6' AND trim(Year) = '2026'"},
    {"Date", FillExpenseGridByDate, " WHERE calendar_day(\"Date\") = calendar_day('6/15/2026')"},
};

// Steps through every row and column of the statement; the row count.
std::int64_t stepAll(benchmark::State& state, sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    return 0;
  }
  std::int64_t rows = 0;
  const int columns = sqlite3_column_count(statement);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
    ++rows;
  }
  sqlite3_finalize(statement);
  return rows;
}

void BM_RawExpenses(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string sql =
      std::string(
          "SELECT \"Date\", Item, CASE WHEN trim(coalesce(ExpType, '')) = '' THEN 'Variable Exp.' ELSE "
          "trim(ExpType) END, payment, printf('%.2f', Cost), id, Vendor, sum(round(Cost * 100)) OVER () "
          "FROM tblshop") +
      c.condition + " ORDER BY calendar_day(\"Date\") DESC, id";
  std::int64_t rows = 0;
  for (auto _ : state) rows = stepAll(state, db->handle(), sql);
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_ExpenseList(benchmark::State& state, const Case& c) {
  ScriptedApp session(bench::BusyYearFolder(), onThePickedDay());
  App& app = session.app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  auto& shop = dynamic_cast<fraShop&>(*app.forms().get("fraShop"));
  shop.lblMonth.setCaption("6");
  shop.lblYear.setCaption("2026");
  for (auto _ : state) c.loader(app);
  state.counters["rows"] = shop.flxgshop.rows() - 1;
  if (shop.flxgshop.rows() <= 1) state.SkipWithError("nothing listed");
}

// The summary's statements bare, each prepared once and stepped with every
// value read in its stored type: the day's sums (the program's own
// statement, the day's number bound) and the day's labour.
const std::int64_t kPickedDay = DayNumber(JoinDateTime({2026, 6, 15, 0, 0, 0}));

void BM_RawDailySummary(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  std::vector<sqlite3_stmt*> statements;
  for (const std::string& sql :
       {DaySumsStatement(), std::string(bench::kRawClosedShifts), std::string(bench::kRawOpenShifts)}) {
    statements.push_back(nullptr);
    if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &statements.back(), nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(db->handle()));
  }
  sqlite3_bind_int64(statements[0], 1, kPickedDay);
  for (auto _ : state)
    for (sqlite3_stmt* statement : statements) bench::StepRows(statement);
  for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
}

// The same statements bare on one connection to the server, in one exchange.
void BM_ServerRawDailySummary(benchmark::State& state) {
  bench::ServerRaw raw;
  const std::string day = std::to_string(kPickedDay);
  for (auto _ : state) raw.runTogether({{DaySumsStatement(), {day}}, {bench::kRawClosedShifts}, {bench::kRawOpenShifts}});
}

void BM_DailySummaryRefresh(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder(), onThePickedDay());
  App& app = session.app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  auto& report = dynamic_cast<fraReport&>(*app.forms().get("fraReport"));
  for (auto _ : state) report.cmdRefresh.press();
  if (report.lblSales.caption() == "0") state.SkipWithError("nothing summed");
}
BENCHMARK(BM_RawDailySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailySummaryRefresh)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_RawExpenses/") + c.name).c_str(), BM_RawExpenses, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_ExpenseList/") + c.name).c_str(), BM_ExpenseList, c)
        ->Unit(benchmark::kMillisecond);
  }
  bench::RegisterOnServer("BM_ServerRawDailySummary", benchmark::kMillisecond, BM_ServerRawDailySummary);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
