// The report windows by name.
#include "reports/report_forms.h"

#include "core/input/calendar_tags.h"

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
#include "sales/ticket_window_calls.h"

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
  // The period filter's day, then its first choice.
  RegisterCalendarWriter(registry, DateTarget::PeriodFilter, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    auto* filter = LoadedWindow<fraFilter>(app, "fraFilter");
    if (!filter) return {};
    filter->lblDate.setCaption(CalendarDateText(day));
    return FocusOn(*filter, filter->Option1);
  });
  RegisterCalendarWriter(registry, DateTarget::Expenses, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* shop = LoadedWindow<fraShop>(app, "fraShop")) shop->lblDate.setCaption(CalendarDateText(day));
    return {};
  });
  // The daily summary of the picked day.
  RegisterCalendarWriter(registry, DateTarget::DailySummary, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* summary = LoadedWindow<fraReport>(app, "fraReport")) {
      summary->lblDate.setCaption(CalendarDateText(day));
      summary->cmdRefresh.press();
    }
    return {};
  });
  if (App* app = registry.app()) {
    SalesReportCalls& calls = app->state<SalesReportCalls>();
    calls.PrepareTodaysListing = [](App& a, SalesListing listing) {
      return PrepareFilteredView(a, listing == SalesListing::AllRefunds ? ReportView::AllRefunds : ReportView::AllSales,
                                 false);
    };
    calls.OpenItemSalesReport = OpenItemSalesReport;
    calls.ShowPendingSales = [](Form& caller) {
      auto* viewer = dynamic_cast<fraDisplay*>(ShowOver(caller, caller.app()->forms().get("fraDisplay")));
      if (!viewer) return;
      viewer->showView(ReportView::AllSales);
      viewer->lblPend.setCaption("Pending");
      viewer->cmdPending.press();
      viewer->showPendingMode();
    };
    calls.ShowVoids = [](Form& caller) {
      auto* viewer = dynamic_cast<fraDisplay*>(ShowOver(caller, caller.app()->forms().get("fraDisplay")));
      if (viewer) viewer->showView(ReportView::AllVoids);
    };
    calls.ShowDailySummary = [](Form& caller) { ShowOver(caller, caller.app()->forms().get("fraReport")); };
    // The viewer waits hidden for the search's results: until it shows them
    // the search window is what stands over the caller, and it closes a
    // viewer still waiting as it closes itself.
    calls.SearchInvoice = [](Form& caller) {
      auto* viewer = dynamic_cast<fraDisplay*>(caller.app()->forms().get("fraDisplay"));
      if (!viewer) return;
      viewer->showView(ReportView::AllSales);
      viewer->cmdInvoiceSearch.setVisible(true);
      viewer->cmdInvoiceSearch_Click();
      if (Form* search = caller.app()->forms().find("fraInvoiceSearch")) caller.disableUnder(*search);
      else if (!viewer->visible()) viewer->unload();
    };
    calls.OfferInvoiceSearch = [](App& a) {
      if (auto* viewer = LoadedWindow<fraDisplay>(a, "fraDisplay")) viewer->cmdInvoiceSearch.setVisible(true);
    };
  }
}

}  // namespace kelvaro
