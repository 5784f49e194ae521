// The profit-and-loss fills: tblmonthly read by its period key or year (as
// bound text), the figures carried in cents.
#include "reports/summary/summary_fill.h"

#include <vector>

#include "core/database/open_database.h"
#include "reports/summary/monthly_report.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/listing_format.h"
#include "reports/summary/fraSummary.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

namespace {

// Reads stored monthly figures, turns them into cents and writes them, with the results worked
// from them, into the labels of fraSummary; each fill looks that window up by name and stops when
// it is not there. The caption of lblPeriod is the query's argument, so it must hold the month key
// or the year before a fill runs. This field list, the label list and the array indexes share one
// order, so a change to one has to be made in all of them.
constexpr const char* kFields = "StartInv, Purchases, Inhouse, EndInv, Sales, Refund, Labor, Expenses";

// The source labels in the order of SummarySources.
std::array<Label*, 8> sourceLabels(fraSummary& w) {
  return {&w.lblStartInv, &w.lblPurchases, &w.lblInhouse, &w.lblEndingInv,
          &w.lblSales,    &w.lblRefunds,   &w.lblLabor,   &w.lblExpenses};
}

// A null column counts as zero, so a partly filled row still gives all its figures.
std::int64_t cents(const Variant& v) { return v.isNull() ? 0 : decimal::toCents(CDbl(v)); }

// The source labels and the results worked from the same figures.
void writeFigures(fraSummary& w, const SummarySources& sources) {
  const std::array<Label*, 8> labels = sourceLabels(w);
  for (std::size_t i = 0; i < 8; ++i) labels[i]->setCaption(MoneyText(sources[i]));
  const SummaryResults r = ComputeSummary(sources);
  w.lblFoodcost.setCaption(MoneyText(r.inventoryCost));
  w.lblFoodcost2.setCaption(MoneyText(r.inventoryCost));
  w.lblNetSales.setCaption(MoneyText(r.netSales));
  w.lblGProfit.setCaption(MoneyText(r.grossProfit));
  w.lblGprofit2.setCaption(MoneyText(r.grossProfit));
  w.lblNetProfit.setCaption(MoneyText(r.netProfit));
}

}  // namespace

SummarySources SumYear(const std::vector<MonthFigures>& months) {
  SummarySources sums{};
  const MonthFigures* first = nullptr;
  const MonthFigures* last = nullptr;
  for (const MonthFigures& m : months) {
    // Inventories (0 and 3) are balances and are not summed: January going from 500 to 400 and
    // February from 400 to 300 give a year from 500 to 300.
    for (std::size_t i : {1u, 2u, 4u, 5u, 6u, 7u}) sums[i] += m.sources[i];
    if (!m.month) continue;
    // With two rows of the same month, the first one read gives the starting inventory and the
    // last one read the ending inventory.
    if (!first || *m.month < *first->month) first = &m;
    if (!last || *m.month >= *last->month) last = &m;
  }
  if (first) sums[0] = first->sources[0];
  if (last) sums[3] = last->sources[3];
  return sums;
}

SummaryResults ComputeSummary(const SummarySources& s) {
  SummaryResults r{};
  // Start 1000, purchases 500, in-house 50 and end 900 cost 1500 - 950 = 550; sales 2000 less
  // refunds 100 leave 1900 net and 1350 gross, and labor 400 with expenses 200 leave 750.
  r.inventoryCost = (s[0] + s[1]) - (s[2] + s[3]);
  r.netSales = s[4] - s[5];
  r.grossProfit = r.netSales - r.inventoryCost;
  r.netProfit = r.grossProfit - (s[6] + s[7]);
  return r;
}

std::string PeriodCaption(int month, int year) { return MonthName(month) + ", " + std::to_string(year); }

void ShowSummaryPeriod(App& app) {
  auto* w = dynamic_cast<fraSummary*>(app.forms().find("fraSummary"));
  if (!w) return;
  std::vector<SummarySources> rows;
  // Rows are gathered first and the labels written afterwards, so a failed read leaves the shown
  // figures as they were.
  const bool read = app.guard("ShowSummaryPeriod", [&] {
    MainDatabase(app).forEachRow(std::string("SELECT ") + kFields + " FROM tblmonthly WHERE CAST(Period AS TEXT) = ?1",
                                 {Variant(w->lblPeriod.caption())}, [&](const std::vector<Variant>& v) {
                                   SummarySources s{};
                                   for (std::size_t i = 0; i < 8; ++i) s[i] = cents(v[i]);
                                   rows.push_back(s);
                                 });
  });
  if (!read) return;
  if (!rows.empty()) {
    // Should several rows share the key, the first one read is shown.
    writeFigures(*w, rows.front());
    return;
  }
  w->lblPeriod2.setCaption("");
  if (w->fallingBack) return;  // the current month has no row either
  app.dialogs().msgBox("No Data Available For Filtered Date");
  // Raised before the press and lowered after it, so that a second miss inside the press returns
  // above instead of pressing again without end.
  w->fallingBack = true;
  w->cmdRefresh.press();
  w->fallingBack = false;
}

void ShowSummaryYear(App& app) {
  auto* w = dynamic_cast<fraSummary*>(app.forms().find("fraSummary"));
  if (!w) return;
  std::vector<MonthFigures> months;
  app.guard("ShowSummaryYear", [&] {
    MainDatabase(app).forEachRow(std::string("SELECT Month, ") + kFields + " FROM tblmonthly WHERE Year = ?1",
                                 {Variant(w->lblPeriod.caption())}, [&](const std::vector<Variant>& v) {
                                   MonthFigures m;
                                   // A null or blank month stays unset, which keeps the row out of
                                   // the choice of inventories.
                                   if (!v[0].isNull() && !Trim(CStr(v[0])).empty()) m.month = Val(CStr(v[0]));
                                   // Column 0 is the month here, so the figures start one column
                                   // later.
                                   for (std::size_t i = 0; i < 8; ++i) m.sources[i] = cents(v[i + 1]);
                                   months.push_back(m);
                                 });
  });
  const SummarySources sums = SumYear(months);
  writeFigures(*w, sums);
}

void ShowSummaryCurrentPeriod(App& app) {
  app.guard("ShowSummaryCurrentPeriod", [&] { ReloadSettings(app); });
  // Opened from a month of the monthly report: that month stays.
  if (auto* viewer = dynamic_cast<fraDisplay*>(app.forms().find("fraDisplay"));
      viewer && viewer->showing(ReportView::MonthlySalesAndExpense))
    return;
  auto* w = dynamic_cast<fraSummary*>(app.forms().find("fraSummary"));
  if (!w) return;
  const DateTime now = app.clock().now();
  // Both captions come from one clock reading, so they name the same month even at midnight on its
  // last day.
  w->lblPeriod.setCaption(PeriodKey(Month(now), Year(now)));
  w->lblPeriod2.setCaption(PeriodCaption(Month(now), Year(now)));
  ShowSummaryPeriod(app);
}

}  // namespace kelvaro
