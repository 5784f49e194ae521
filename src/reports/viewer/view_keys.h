// The report viewer's six views: the caption each draws and what each one
// means to View All, Filter Date and Invoice Search.
#pragma once

#include <string_view>

namespace kelvaro {

class App;
class Form;

// The views the viewer shows, one at a time.
enum class ReportView { AllSales, AllRefunds, AllVoids, AllPurchases, InventoryReport, MonthlySalesAndExpense };

// The period kinds the filter dialog keeps for a view.
enum class FilterOffer { None, DateMonthYear, MonthYear, YearOnly };

struct ViewKey {
  ReportView view;
  std::string_view caption;     // the viewer's caption, and the filter's while it serves the view
  std::string_view allPeriods;  // the report routine of View All
  FilterOffer filter;
};

const ViewKey& KeyOf(ReportView view);

// The report viewer under the view, its list filled through the filter
// dialog for today or for this year; the viewer is loaded, not shown. Null
// when the viewer does not exist.
Form* PrepareFilteredView(App& app, ReportView view, bool thisYear);

}  // namespace kelvaro
