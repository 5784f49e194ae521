// The six view keys, and a view's opening through the filter dialog.
#include "reports/viewer/view_keys.h"

#include <string>

#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "reports/filter/fraFilter.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

namespace {

constexpr ViewKey kViewKeys[] = {
    {ReportView::AllSales, "View : All Sales", "ShowSalesAll", FilterOffer::DateMonthYear},
    {ReportView::AllRefunds, "View : All Refunds", "ShowRefundsAll", FilterOffer::DateMonthYear},
    {ReportView::AllVoids, "View : All Voids", "ShowVoids", FilterOffer::None},
    {ReportView::AllPurchases, "View : All Purchases", "ShowPurchasesAll", FilterOffer::DateMonthYear},
    {ReportView::InventoryReport, "View : Inventory Report", "ShowInventoryReport", FilterOffer::YearOnly},
    {ReportView::MonthlySalesAndExpense, "View : Monthly Sales And Expense Report", "ShowMonthlyAll",
     FilterOffer::MonthYear},
};

}  // namespace

const ViewKey& KeyOf(ReportView view) {
  for (const ViewKey& key : kViewKeys)
    if (key.view == view) return key;
  return kViewKeys[0];  // every view has its row
}

Form* PrepareFilteredView(App& app, ReportView view, bool thisYear) {
  auto* viewer = dynamic_cast<fraDisplay*>(app.forms().get("fraDisplay"));
  if (!viewer) return nullptr;
  viewer->showView(view);
  if (auto* filter = dynamic_cast<fraFilter*>(app.forms().get("fraFilter"))) {
    filter->serve(view);
    const DateTime now = app.clock().now();
    if (thisYear) {
      filter->control<OptionButton>("Option3").setValue(true);
      filter->control<TextBox>("Text1").setText(std::to_string(Year(now)));
    } else {
      filter->control<OptionButton>("Option1").setValue(true);
      filter->control("lblDate").set("Caption", Variant(DateToText(DateValue(Variant(now)))));
    }
    filter->control<CommandButton>("Command2").press();
  }
  return viewer;
}

}  // namespace kelvaro
