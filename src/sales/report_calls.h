// The report windows the sales screen's menu opens: the report area sets
// these when it registers its windows, so the sales screen needs none of its
// headers.
#pragma once

#include <functional>

namespace kelvaro {

class App;
class Form;

struct SalesReportCalls {
  // The viewer under the view key, its list filled for today or this year;
  // loaded, not shown. Null when the viewer does not exist.
  std::function<Form*(App&, const char* viewer, const char* viewKey, bool thisYear)> PrepareFilteredView;
  // The Item Sales summary of today, the caller disabled until it closes.
  std::function<void(App&, Form& caller)> OpenItemSalesReport;
};

}  // namespace kelvaro
