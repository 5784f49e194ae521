// Benchmarks of the purchase listings on the busy year's ten years of
// invoices: each member as the viewer runs it (rows read, sorted, put in the
// grid, the period total), against one hand-written query returning the same
// rows and total, stepped through as raw SQL.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "reports/listings/period_listings.h"

namespace kelvaro {
namespace {

struct Case {
  const char* name;
  void (*routine)(App&);
  const char* condition;  // the member's selection, its values inline
};

const Case kCases[] = {
    {"All", ShowPurchasesAll, ""},
    {"Date", ShowPurchasesDate, " WHERE calendar_day(\"Date\") = calendar_day('6/15/2026')"},
    {"Month", ShowPurchasesMonth, " WHERE Month = '6' AND trim(Year) = '2026'"},
    {"Year", ShowPurchasesYear, " WHERE Year = '2026'"},
};

void BM_RawSql(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string sql = std::string("SELECT \"Date\", Invoice, Supplier, printf('%.2f', payamount), PayType, "
                                      "sum(round(payamount * 100)) OVER () FROM tblpurchase") +
                          c.condition + " ORDER BY CAST(Invoice AS REAL) DESC";
  std::int64_t rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db->handle()));
      break;
    }
    rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < 6; ++i) benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
      ++rows;
    }
    sqlite3_finalize(statement);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_Listing(benchmark::State& state, const Case& c) {
  ScriptedApp session(bench::BusyYearFolder());
  App& app = session.app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  Form& viewer = *app.forms().get("fraDisplay");
  viewer.setCaption("View : All Purchases");
  Form& filter = *app.forms().get("fraFilter");
  filter.control<Label>("lblDate").setCaption("6/15/2026");
  filter.control<ComboBox>("Combo1").setListIndex(5);
  filter.control<TextBox>("Text2").setText("2026");
  filter.control<TextBox>("Text1").setText("2026");
  for (auto _ : state) c.routine(app);
  const int rows = viewer.control<Grid>("flxg").rows() - 1;
  if (rows <= 0) state.SkipWithError("nothing listed");
  state.counters["rows"] = rows;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_RawSql/") + c.name).c_str(), BM_RawSql, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Purchases/") + c.name).c_str(), BM_Listing, c)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
