// Benchmarks of the menu-item sales analysis on the busy year: the summary
// and the full view of the year (1,000,000 ticket lines), a month and a day,
// each as the window runs it (the database opened, the menu items, the gate
// and the period's lines read in one snapshot, the report computed, the grid
// and labels written and sorted), against one hand-written aggregate query
// returning the same rows (the figures per row, menu items in id order),
// stepped through as raw SQL. The ratio of the two is the figure to watch.
// The menu cases run one menu (a fifth of the items) grouped by its tabs;
// their query returns that menu's item rows in tab order.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/analysis/item_sales_loaders.h"
#include "reports/analysis/item_sales_view.h"

namespace kelvaro {
namespace {

struct Case {
  const char* name;
  bool summary;
  ItemSalesPeriod period;
  const char* condition;  // the period's lines, its values inline
  const char* menu = nullptr;  // one menu by its name, or every menu
};

const Case kCases[] = {
    {"SummaryYear", true, ItemSalesPeriod::Year, "Year = '2026'"},
    {"FullYear", false, ItemSalesPeriod::Year, "Year = '2026'"},
    {"SummaryMonth", true, ItemSalesPeriod::Month, "Month = '6' AND trim(Year) = '2026' COLLATE NOCASE"},
    {"FullMonth", false, ItemSalesPeriod::Month, "Month = '6' AND trim(Year) = '2026' COLLATE NOCASE"},
    {"SummaryDate", true, ItemSalesPeriod::Date, "calendar_day(\"Date\") = calendar_day('6/15/2026')"},
    {"FullDate", false, ItemSalesPeriod::Date, "calendar_day(\"Date\") = calendar_day('6/15/2026')"},
    {"MenuSummaryYear", true, ItemSalesPeriod::Year, "Year = '2026'", "Menu 2"},
    {"MenuFullYear", false, ItemSalesPeriod::Year, "Year = '2026'", "Menu 2"},
};

// The hand-written query: the period's unvoided lines summed per item text,
// those sums named as the rows match them and summed again per name, joined
// to the rows of the menu items that have a line of their own.
std::string rawQuery(const Case& c) {
  std::string sql =
      "WITH items AS (SELECT lower(trim(Item)) AS t, sum(Quantity) AS u, sum(round(CAST(Cost AS REAL) * 100)) AS c, "
      "sum(round((Total - Salestax) * 100)) AS p FROM tblsales WHERE " + std::string(c.condition) +
      " AND Item IS NOT NULL AND (Invoice IS NULL OR Invoice NOT IN (SELECT Invoice FROM tblVoid WHERE Invoice IS "
      "NOT NULL)) GROUP BY 1), named AS (SELECT CASE WHEN instr(t, ' -- ') > 0 THEN trim(substr(t, 1, instr(t, ' -- "
      "') - 1)) ELSE t END AS t, u, c, p FROM items), ";
  if (c.summary) {
    sql += "unprefixed AS (SELECT CASE WHEN substr(t, 1, 8) = 'pizza : ' THEN substr(t, 9) ELSE t END AS t, u, c, p "
           "FROM named), folded AS (SELECT trim(CASE WHEN substr(t, -6) IN (' [sml]', ' [med]', ' [reg]', ' [lrg]', "
           "' [xlg]') THEN substr(t, 1, length(t) - 6) ELSE t END) AS t, u, c, p FROM unprefixed), "
           "sums AS (SELECT t, sum(u) AS u, sum(c) AS c, sum(p) AS p FROM folded GROUP BY t), "
           "rows AS (SELECT id, 0 AS k, trim(plate) AS name, menuid, quick FROM tblplates) ";
  } else {
    sql += "sums AS (SELECT t, sum(u) AS u, sum(c) AS c, sum(p) AS p FROM named GROUP BY t), "
           "sizes(k, tag) AS (VALUES (0, ''), (1, ' [sml]'), (2, ' [med]'), (3, ' [reg]'), (4, ' [lrg]'), "
           "(5, ' [xlg]')), rows AS (SELECT id, k, CASE WHEN trim(Pizza) = 'Yes' THEN 'PIZZA : ' ELSE '' END || "
           "CASE WHEN trim(Portion) = 'T' THEN trim(plate) ELSE plate END || tag AS name, menuid, quick FROM "
           "tblplates JOIN sizes ON k = 0 OR trim(Portion) = 'T') ";
  }
  const std::string menu = c.menu ? " WHERE trim(r.menuid) <> '' AND CAST(trim(r.menuid) AS REAL) = (SELECT MenuID "
                                    "FROM tblQMenu WHERE Menu = '" + std::string(c.menu) + "')" : std::string();
  const std::string order = c.menu ? "upper(trim(coalesce(r.quick, ''))), " : "";
  return sql +
         "SELECT r.name, s.u, s.c, s.p, s.p - s.c FROM rows r LEFT JOIN sums s ON s.t = lower(trim(r.name)) AND "
         "EXISTS (SELECT 1 FROM tblsales WHERE ParentID = CAST(r.id AS TEXT))" + menu + " ORDER BY " + order + "r.id, r.k";
}

void BM_RawSql(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const std::string sql = rawQuery(c);
  std::int64_t rows = 0, sold = 0;
  for (auto _ : state) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db->handle()));
      break;
    }
    rows = sold = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
      if (sqlite3_column_type(statement, 1) != SQLITE_NULL) ++sold;
      ++rows;
    }
    sqlite3_finalize(statement);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["sold"] = static_cast<double>(sold);
}

void BM_Analysis(benchmark::State& state, const Case& c) {
  ScriptedSetup setup;
  setup.now = JoinDateTime({2026, 6, 15, 18, 0, 0});
  ScriptedApp session(bench::BusyYearFolder(), setup);
  App& app = session.app();
  PrepareSystem(app);
  app.state<ItemSalesState>().view = c.summary ? ItemSalesView::Summary : ItemSalesView::Full;
  auto& window = app.forms().get<fraDisplay2>();
  window.lblPeriod.setCaption("6/15/2026");
  window.lblMonth.setCaption("6");
  window.lblYear.setCaption("2026");
  if (c.menu) window.cboMenuSelect.setText(c.menu);
  for (auto _ : state) {
    if (c.menu)
      ShowItemSalesByMenuYear(app);
    else
      RunItemSalesAnalysis(app, c.period);
  }
  int sold = 0, items = 0;
  for (int r = 1; r < window.flxg.rows(); ++r) {
    const std::string units = window.flxg.textMatrix(r, 1);
    sold += units != "0" && units != "" && units[0] != '-';
    items += window.flxg.textMatrix(r, 9) != "--------";
  }
  if (sold == 0) state.SkipWithError("nothing sold");
  state.counters["rows"] = items;
  state.counters["sold"] = sold;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_RawSql/") + c.name).c_str(), BM_RawSql, c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Analysis/") + c.name).c_str(), BM_Analysis, c)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
