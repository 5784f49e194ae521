// The monthly row's figures and the year's summary, as tables of cases.
#include <gtest/gtest.h>

#include "platform/value/variant.h"
#include "reports/listings/period_rows.h"
#include "reports/summary/summary_fill.h"

namespace kelvaro {
namespace {

Variant N(double v) { return Variant(v); }

// Month, Year, Purchases, Inhouse, StartInv, EndInv, Sales, Refund, Expenses, Labor.
TEST(MonthlyRow, InventoryCostNetSalesAndNetProfit) {
  struct Case {
    std::vector<Variant> fields;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {{Variant("3"), Variant("2007"), N(300), N(50), N(500), N(400), N(1000), N(100), N(200), N(150)},
       {"March", "2007", "$  350.00", "$  200.00", "$  150.00", "$  900.00", "$  200", "3"}},
      {{Variant("03"), Variant("2008"), N(0), N(0), N(0), N(0), N(0), N(12.5), Variant(), Variant("x")},
       {"03", "2008", "$  .00", "$  ", "$  x", "$  -12.50", "$  -12.5", "03"}},
      {{Variant("12"), Variant("2008"), N(0.1), N(0), N(0.2), N(0), N(0.3), N(0), N(0), N(0)},
       {"December", "2008", "$  .30", "$  .00", "$  .00", "$  .30", "$  0", "12"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthlyRow(c.fields, "$").cells, c.cells) << c.cells[0];
}

// The year's start is its earliest stored month's, its end the latest's, whatever the row order;
// a row without a month adds to the sums only.
TEST(SummaryYear, StartAndEndByMonthNumber) {
  // StartInv, Purchases, Inhouse, EndInv, Sales, Refund, Labor, Expenses (cents)
  const std::vector<MonthFigures> months = {
      {3.0, {300, 1, 0, 330, 10, 0, 0, 0}},
      {1.0, {100, 1, 0, 110, 10, 0, 0, 0}},
      {std::nullopt, {999, 1, 0, 999, 10, 0, 0, 0}},
      {2.0, {200, 1, 0, 220, 10, 0, 0, 0}},
  };
  const SummarySources sums = SumYear(months);
  EXPECT_EQ(sums[0], 100);
  EXPECT_EQ(sums[3], 330);
  EXPECT_EQ(sums[1], 4);
  EXPECT_EQ(sums[4], 40);
  EXPECT_EQ(SumYear({}), SummarySources{});
  // The example month: cost 300.00, net sales 800.00, gross 500.00, net 230.00.
  const SummaryResults r = ComputeSummary({40000, 30000, 2000, 38000, 85000, 5000, 15000, 12000});
  EXPECT_EQ(r.inventoryCost, 30000);
  EXPECT_EQ(r.netSales, 80000);
  EXPECT_EQ(r.grossProfit, 50000);
  EXPECT_EQ(r.netProfit, 23000);
}

}  // namespace
}  // namespace kelvaro
