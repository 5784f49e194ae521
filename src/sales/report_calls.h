// The report windows the sales screen's menu and side commands open: the
// report area sets these when it registers its windows, so the sales screen
// needs none of its headers.
#pragma once

#include <functional>

namespace kelvaro {

class App;
class Form;

// The report viewer's listings the sales screen asks for.
enum class SalesListing { AllSales, AllRefunds };

struct SalesReportCalls {
  // The viewer with the listing of today by the period filter; loaded, not
  // shown. Null when the viewer does not exist.
  std::function<Form*(App&, SalesListing)> PrepareTodaysListing;
  // The Item Sales summary of today, the caller disabled until it closes.
  std::function<void(App&, Form& caller)> OpenItemSalesReport;
  // Each of these shows its window over the caller, disabled until it closes:
  std::function<void(Form& caller)> ShowPendingSales;  // every employee's pending sales, to refresh only
  std::function<void(Form& caller)> ShowVoids;         // the voided tickets
  std::function<void(Form& caller)> ShowDailySummary;  // the daily summary
  // The viewer's invoice search, the caller disabled under the viewer.
  std::function<void(Form& caller)> SearchInvoice;
  // The loaded viewer offers its invoice search.
  std::function<void(App&)> OfferInvoiceSearch;
};

}  // namespace kelvaro
