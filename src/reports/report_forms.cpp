// The report windows by name.
#include "reports/report_forms.h"

#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/analysis/item_sales_loaders.h"
#include "reports/backoffice/fraReportMenu.h"
#include "reports/expenses/fraShop.h"
#include "reports/filter/fraFilter.h"
#include "reports/search/fraInvoiceSearch.h"
#include "reports/summary/fraReport.h"
#include "reports/summary/fraSummary.h"
#include "reports/viewer/fraDisplay.h"
#include "reports/viewer/view_keys.h"
#include "sales/report_calls.h"

namespace kelvaro {

void RegisterReportForms(FormRegistry& registry) {
  registry.add<fraDisplay>("fraDisplay");
  registry.add<fraDisplay2>("fraDisplay2");
  registry.add<fraFilter>("fraFilter");
  registry.add<fraReportMenu>("fraReportMenu");
  registry.add<fraShop>("fraShop");
  registry.add<fraReport>("fraReport");
  registry.add<fraSummary>("fraSummary");
  registry.add<fraInvoiceSearch>("fraInvoiceSearch");
  if (App* app = registry.app()) {
    SalesReportCalls& calls = app->state<SalesReportCalls>();
    calls.PrepareFilteredView = PrepareFilteredView;
    calls.OpenItemSalesReport = OpenItemSalesReport;
  }
}

}  // namespace kelvaro
