// The daily operations summary through the real widgets: opened on today's
// figures, Refresh after a new sale, Exit; a screenshot.
#include "reports/summary/fraReport.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class DailySummaryUi : public ShopWindows {};

// Today's cash sale and expense; a new sale shows after Refresh; Exit closes.
TEST_F(DailySummaryUi, ShowsTodayAndRefreshes) {
  db().execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, Status, Pickup) VALUES "
      "(1, '12/17/2026', '12', '2026', 'Cash', 12.5, 'Paid', 'Yes')");
  db().execute(
      "INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType) VALUES "
      "('12/17/2026', 'Ice', '3.00', '12', '2026', 'Variable Exp.')");
  fraReport& report = show<fraReport>();
  EXPECT_EQ(report.lblDate.caption(), "12/17/2026");
  EXPECT_EQ(report.lblSales.caption(), "$ 12.50");
  EXPECT_EQ(report.lblTotalExp.caption(), "$ 3.00");
  saveScreenshot(report);
  db().execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, Status, Pickup) VALUES "
      "(2, '12/17/2026', '12', '2026', 'Check', 1, 'Paid', 'Yes')");
  click(report.cmdRefresh);
  EXPECT_EQ(report.lblChecks.caption(), "$ 1.00");
  EXPECT_EQ(report.lblSales.caption(), "$ 13.50");
  EXPECT_FALSE(app().forms().isLoaded("fraShop"));
  click(report.Command1);
  EXPECT_FALSE(app().forms().isLoaded("fraReport"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
