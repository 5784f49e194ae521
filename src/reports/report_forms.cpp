// The report windows by name.
#include "reports/report_forms.h"

#include "platform/forms/form_registry.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/backoffice/fraReportMenu.h"
#include "reports/expenses/fraShop.h"
#include "reports/filter/fraFilter.h"
#include "reports/search/fraInvoiceSearch.h"
#include "reports/summary/fraReport.h"
#include "reports/summary/fraSummary.h"
#include "reports/viewer/fraDisplay.h"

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
}

}  // namespace kelvaro
