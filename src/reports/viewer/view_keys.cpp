// The six view keys in the order the viewer compares them, and a view's
// opening through the filter dialog.
#include "reports/viewer/view_keys.h"

#include <string>

#include "platform/app/app.h"
#include "platform/value/dates.h"

namespace kelvaro {

namespace {

constexpr ViewKey kViewKeys[] = {
    {"View : All Sales", "ShowSalesAll", FilterOffer::DateMonthYear},
    {"View : All Refunds", "ShowRefundsAll", FilterOffer::DateMonthYear},
    {"View : All Voids", "ShowVoids", FilterOffer::None},
    {"View : All Purchases", "ShowPurchasesAll", FilterOffer::DateMonthYear},
    {"View : Inventory Report", "ShowInventoryReport", FilterOffer::YearOnly},
    {"View : Monthly Sales And Expense Report", "ShowMonthlyAll", FilterOffer::MonthYear},
};

}  // namespace

const ViewKey* FindViewKey(std::string_view caption) {
  for (const ViewKey& key : kViewKeys)
    if (key.caption == caption) return &key;
  return nullptr;
}

Form* PrepareFilteredView(App& app, const char* viewer, const char* viewKey, bool thisYear) {
  Form* view = app.forms().get(viewer);
  if (!view) return nullptr;
  view->setCaption(viewKey);
  if (Form* filter = app.forms().get("fraFilter")) {
    filter->setCaption(viewKey);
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
  return view;
}

}  // namespace kelvaro
