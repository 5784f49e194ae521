// The profit-and-loss summary through the real widgets: opened on this
// month, Filter Period by year typed into the filter, Current Period, OK; a
// screenshot.
#include <QLineEdit>

#include "reports/summary/fraSummary.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ProfitSummaryUi : public ShopWindows {};

// This month's row, then the year typed in the filter, back to this month, OK.
TEST_F(ProfitSummaryUi, ShowsTheMonthAndTheYear) {
  db().execute(
      "INSERT INTO tblmonthly (Month, Year, Period, StartInv, Purchases, Inhouse, EndInv, Sales, Refund, Labor, "
      "Expenses) VALUES ('12', '2026', 122026, 400, 300, 20, 380, 850, 50, 150, 120), ('11', '2026', 112026, 0, 0, 0, "
      "0, 100, 0, 0, 0)");
  fraSummary& summary = show<fraSummary>();
  EXPECT_EQ(summary.lblPeriod2.caption(), "December, 2026");
  EXPECT_EQ(summary.lblNetProfit.caption(), "230.00");
  saveScreenshot(summary);
  click(summary.cmdSummary);
  Form* filter = app().forms().find("fraFilter");
  ASSERT_NE(filter, nullptr);
  click(filter->control("Option3"));
  auto* year = widget<QLineEdit>(filter->control("Text1"));
  ASSERT_NE(year, nullptr);
  click(filter->control("Text1"));
  year->selectAll();
  type(filter->control("Text1"), "2026");
  click(filter->control("Command2"));
  EXPECT_EQ(summary.lblPeriod2.caption(), "2026");
  EXPECT_EQ(summary.lblSales.caption(), "950.00");
  click(summary.cmdRefresh);
  EXPECT_EQ(summary.lblSales.caption(), "850.00");
  click(summary.cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraSummary"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
