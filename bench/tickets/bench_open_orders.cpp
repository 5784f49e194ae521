// Benchmarks of the open-orders window's lists on a busy year's database,
// each beside one hand-written query for the same rows (same connection,
// same run): the manager's delayed orders (every ticket of a later day) and
// one employee's.
#include <benchmark/benchmark.h>

#include <string>

#include "core/database/open_database.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/app.h"
#include "platform/app/scripted_app.h"
#include "platform/value/dates.h"
#include "sales/pending_list.h"
#include "tickets/delayed/fraDisplay3.h"

namespace kelvaro {
namespace {

// The open-orders window on the busy year (12/17/2026 6:30 PM) for a user.
struct Session {
  ScriptedApp scripted{bench::BusyYearFolder()};
  fraDisplay3* window = nullptr;
  explicit Session(const char* user) {
    PrepareSystem(app());
    OpenMainDatabase(app());
    window = &app().forms().get<fraDisplay3>();
    window->showUser(user, std::string_view(user) == "Manager");
  }
  App& app() { return scripted.app(); }
};

long long Today(App& app) { return DayNumber(app.clock().now()); }

// The same rows by hand: the busy year's tickets carry no order time, so
// today's are due and every later day's are listed. "+ID" keeps the day's
// index in use (ordered on ID, the query would read every ticket).
std::size_t RawDelayed(Database& db, long long today, const char* user) {
  std::size_t values = 0;
  std::string sql =
      "SELECT Date, OrderTime, ID, SaleType, Customer, Employee, Total, Status FROM tblreceipt"
      " WHERE calendar_day(\"Date\") > ?1";
  Params params{Variant(today)};
  if (user) {
    sql += " AND Employee = ?2";
    params.push_back(Variant(user));
  }
  db.forEachRow(sql + " ORDER BY +ID", params, [&](const std::vector<Variant>& row) { values += row.size(); });
  return values;
}

void BM_ShowOrderListManager(benchmark::State& state) {
  Session s("Manager");
  for (auto _ : state) ShowOrderList(s.app());
  state.counters["rows"] = s.window->flxg.rows() - 1;
  if (s.window->flxg.rows() < 100) state.SkipWithError("too few delayed orders");
}
BENCHMARK(BM_ShowOrderListManager)->Unit(benchmark::kMillisecond);

void BM_ShowOrderListManagerRawQuery(benchmark::State& state) {
  Session s("Manager");
  for (auto _ : state) benchmark::DoNotOptimize(RawDelayed(*s.app().dbMain, Today(s.app()), nullptr));
}
BENCHMARK(BM_ShowOrderListManagerRawQuery)->Unit(benchmark::kMillisecond);

void BM_ShowOrderListEmployee(benchmark::State& state) {
  Session s("Employee 7");
  for (auto _ : state) ShowOrderList(s.app());
  state.counters["rows"] = s.window->flxg.rows() - 1;
}
BENCHMARK(BM_ShowOrderListEmployee)->Unit(benchmark::kMicrosecond);

void BM_ShowOrderListEmployeeRawQuery(benchmark::State& state) {
  Session s("Employee 7");
  for (auto _ : state) benchmark::DoNotOptimize(RawDelayed(*s.app().dbMain, Today(s.app()), "Employee 7"));
}
BENCHMARK(BM_ShowOrderListEmployeeRawQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
