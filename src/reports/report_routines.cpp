// The table of report routines by name.
#include "reports/report_routines.h"

#include "reports/analysis/item_sales_loaders.h"
#include "reports/expenses/fraShop.h"
#include "reports/listings/period_listings.h"
#include "reports/listings/ticket_listings.h"
#include "reports/summary/summary_fill.h"

namespace kelvaro {

namespace {

struct NamedRoutine {
  std::string_view name;
  void (*routine)(App&);
};

constexpr NamedRoutine kRoutines[] = {
    {"ShowSalesAll", ShowSalesAll},
    {"ShowSalesDate", ShowSalesDate},
    {"ShowSalesMonth", ShowSalesMonth},
    {"ShowSalesYear", ShowSalesYear},
    {"ShowPendingSales", ShowPendingSales},
    {"ShowInHouseSales", ShowInHouseSales},
    {"ShowRefundsAll", ShowRefundsAll},
    {"ShowRefundsDate", ShowRefundsDate},
    {"ShowRefundsMonth", ShowRefundsMonth},
    {"ShowRefundsYear", ShowRefundsYear},
    {"ShowVoids", ShowVoids},
    {"ShowPurchasesAll", ShowPurchasesAll},
    {"ShowPurchasesDate", ShowPurchasesDate},
    {"ShowPurchasesMonth", ShowPurchasesMonth},
    {"ShowPurchasesYear", ShowPurchasesYear},
    {"ShowInventoryReport", ShowInventoryReport},
    {"ShowInventoryReportYear", ShowInventoryReportYear},
    {"ShowMonthlyAll", ShowMonthlyAll},
    {"ShowMonthlyYear", ShowMonthlyYear},
    {"ShowMonthlyMonth", ShowMonthlyMonth},
    {"FillExpenseGridAll", FillExpenseGridAll},
    {"FillExpenseGridByDate", FillExpenseGridByDate},
    {"FillExpenseGridByMonth", FillExpenseGridByMonth},
    {"FillExpenseGridByYear", FillExpenseGridByYear},
    {"ShowSummaryPeriod", ShowSummaryPeriod},
    {"ShowSummaryYear", ShowSummaryYear},
    {"ShowItemSalesSummaryAll", ShowItemSalesSummaryAll},
    {"ShowItemSalesSummaryDate", ShowItemSalesSummaryDate},
    {"ShowItemSalesSummaryMonth", ShowItemSalesSummaryMonth},
    {"ShowItemSalesSummaryYear", ShowItemSalesSummaryYear},
    {"ShowItemSalesFullAll", ShowItemSalesFullAll},
    {"ShowItemSalesFullDate", ShowItemSalesFullDate},
    {"ShowItemSalesFullMonth", ShowItemSalesFullMonth},
    {"ShowItemSalesFullYear", ShowItemSalesFullYear},
    {"ShowItemSalesByMenuAll", ShowItemSalesByMenuAll},
    {"ShowItemSalesByMenuDate", ShowItemSalesByMenuDate},
    {"ShowItemSalesByMenuMonth", ShowItemSalesByMenuMonth},
    {"ShowItemSalesByMenuYear", ShowItemSalesByMenuYear},
};

}  // namespace

bool RunReportRoutine(App& app, std::string_view name) {
  for (const NamedRoutine& r : kRoutines)
    if (r.name == name) {
      r.routine(app);
      return true;
    }
  return false;
}

}  // namespace kelvaro
