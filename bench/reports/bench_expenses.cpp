// Benchmarks of the expense lists (all, a year, a month, a day) over the
// busy year's 100,000 expenses of ten years, and of the daily summary's
// refresh on the busy year, each against hand-written SQL returning the
// same rows and sums, stepped through as raw SQL.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "reports/expenses/fraShop.h"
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

// The figures of the day by hand: the sums by pay method and their total,
// the day's regular labour, voids, refunds and expenses (the purchase
// listing the summary also runs lists nothing yet).
std::string DailySummarySql() {
  const std::string day = "calendar_day(\"Date\") = calendar_day('6/15/2026')";
  const std::string sql =
      "SELECT (SELECT sum(CASE WHEN PayMethod = 'Cash' THEN Total END) FROM tblreceipt WHERE " + day +
      "), (SELECT sum(CASE WHEN PayMethod = 'Credit Card' THEN Total END) FROM tblreceipt WHERE " + day +
      "), (SELECT sum(CASE WHEN PayMethod = 'Check' THEN Total END) FROM tblreceipt WHERE " + day +
      "), (SELECT sum(CASE WHEN PayMethod IN ('Cash', 'Credit Card', 'Check') THEN Total END) FROM tblreceipt WHERE " +
      day +
      "), (SELECT sum(round(Total * Rate, 2)) FROM tblclock WHERE \"Date\" = '6/15/2026'), (SELECT sum(Total) "
      "FROM tblVoid WHERE " +
      day + "), (SELECT sum(Total) FROM tblrefund WHERE " + day + "), (SELECT sum(Cost) FROM tblshop WHERE " + day +
      ")";
  return sql;
}

void BM_RawDailySummary(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string sql = DailySummarySql();
  for (auto _ : state) stepAll(state, db->handle(), sql);
}

// The same query bare on one connection to the server, where the expenses'
// costs are text summed by their values (the file sums text as numbers).
void BM_ServerRawDailySummary(benchmark::State& state) {
  bench::ServerRaw raw;
  std::string sql = DailySummarySql();
  const std::string cost = "sum(Cost)";
  sql.replace(sql.find(cost), cost.size(), "sum(val(Cost))");
  for (auto _ : state) raw.run(sql);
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
