// The profit-and-loss fills of fraSummary: one month's row of tblmonthly or
// the sum of a year's rows into the eight source labels, then the six
// results worked out from them; and the choice of the current month.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

class App;

// The source figures in cents, in the order StartInv, Purchases, Inhouse,
// EndInv, Sales, Refund, Labor, Expenses.
using SummarySources = std::array<std::int64_t, 8>;

// The results in cents: inventory cost, net sales, gross profit, net profit.
struct SummaryResults {
  std::int64_t inventoryCost, netSales, grossProfit, netProfit;
};
SummaryResults ComputeSummary(const SummarySources& s);

// One stored month of a year: its month number (none when the row has no
// month) and its figures.
struct MonthFigures {
  std::optional<double> month;
  SummarySources sources{};
};
// A year's figures: the sums of its months, the starting inventory of its
// earliest stored month and the ending inventory of its latest, by month
// number (rows without a month add to the sums only).
SummarySources SumYear(const std::vector<MonthFigures>& months);

// The period caption of a month: 3, 2024 gives "March, 2024" (its key,
// "32024", is PeriodKey of the monthly totals).
std::string PeriodCaption(int month, int year);

// Fills fraSummary for the month key in its lblPeriod. A month without a
// row says "No Data Available For Filtered Date", empties lblPeriod2 and
// presses Current Period; within that fall-back a second miss ends quietly.
void ShowSummaryPeriod(App& app);
// Fills fraSummary with the sums of the year in its lblPeriod.
void ShowSummaryYear(App& app);
// The current month into lblPeriod and lblPeriod2, then ShowSummaryPeriod;
// nothing while a window shows the monthly sales and expense view.
void ShowSummaryCurrentPeriod(App& app);

}  // namespace kelvaro
