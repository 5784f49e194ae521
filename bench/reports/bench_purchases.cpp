// Benchmarks of the purchase listings on the busy year's ten years of
// invoices: each member as the viewer runs it (rows read, sorted, put in the
// grid, the period total), against its statement stepped bare.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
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

// The listing's statement (the viewer sorts and sums its rows), prepared
// once and stepped bare, each value read in its stored type.
void BM_RawSql(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string sql =
      std::string("SELECT \"Date\", Invoice, Supplier, payamount, PayType FROM tblpurchase") + c.condition;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    state.SkipWithError(sqlite3_errmsg(db->handle()));
  std::int64_t rows = 0;
  for (auto _ : state) rows = bench::StepRows(statement);
  sqlite3_finalize(statement);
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
