// The period dispatch of the filter's Filter button as one table: for each
// report key and period kind, the labels written into the report window and
// the period routine.
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/value/text.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/filter/fraFilter.h"
#include "reports/report_routines.h"

namespace kelvaro {

namespace {

enum class Kind { Date, Month, Year };

// The period texts a row writes.
enum class Text {
  DateTrimmed,  // lblDate without its blanks
  DateAsTyped,  // lblDate as it stands
  MonthText,    // "March, 2008": the month's name, ", ", Text2 as typed
  MonthNumber,  // "3"
  PeriodKey,    // "32008": the month number, then Text2 as typed
  YearAsTyped,  // Text1 as typed
  YearTrimmed,  // Text1 without its blanks
  MonthYear,    // Text2 without its blanks
  Fixed,        // the row's own text
};

struct Write {
  const char* label;
  Text text;
  const char* fixed = nullptr;
};

struct Row {
  const char* caption;
  Kind kind;
  const char* window;
  // The period routine; for the item-sales viewer "*" stands for the view
  // its controls choose (Full, Summary or ByMenu).
  const char* routine;
  std::vector<Write> before;
};

const std::vector<Row>& dispatchTable() {
  using enum Text;
  // clang-format off
  static const std::vector<Row> rows = {
      {"View : All Sales",     Kind::Date,  "fraDisplay", "ShowSalesDate",      {{"lblPeriod", DateTrimmed}}},
      {"View : All Sales",     Kind::Month, "fraDisplay", "ShowSalesMonth",     {{"lblPeriod", MonthText}}},
      {"View : All Sales",     Kind::Year,  "fraDisplay", "ShowSalesYear",      {{"lblPeriod", YearAsTyped}}},
      {"View : All Refunds",   Kind::Date,  "fraDisplay", "ShowRefundsDate",    {{"lblPeriod", DateAsTyped}}},
      {"View : All Refunds",   Kind::Month, "fraDisplay", "ShowRefundsMonth",   {{"lblPeriod", MonthText}}},
      {"View : All Refunds",   Kind::Year,  "fraDisplay", "ShowRefundsYear",    {{"lblPeriod", YearAsTyped}}},
      {"View : All Purchases", Kind::Date,  "fraDisplay", "ShowPurchasesDate",  {{"lblPeriod", DateAsTyped}}},
      {"View : All Purchases", Kind::Month, "fraDisplay", "ShowPurchasesMonth", {{"lblPeriod", MonthText}}},
      {"View : All Purchases", Kind::Year,  "fraDisplay", "ShowPurchasesYear",  {{"lblPeriod", YearAsTyped}}},
      {"View : Inventory Report", Kind::Year, "fraDisplay", "ShowInventoryReportYear", {{"lblPeriod", YearAsTyped}}},
      {"View : Monthly Sales And Expense Report", Kind::Month, "fraDisplay", "ShowMonthlyMonth", {}},
      {"View : Monthly Sales And Expense Report", Kind::Year,  "fraDisplay", "ShowMonthlyYear",  {}},
      {"View : All Item Sales", Kind::Date,  "fraDisplay2", "ShowItemSales*Date",  {{"lblPeriod", DateAsTyped}}},
      {"View : All Item Sales", Kind::Month, "fraDisplay2", "ShowItemSales*Month",
       {{"lblPeriod", MonthText}, {"lblYear", MonthYear}, {"lblMonth", MonthNumber}}},
      {"View : All Item Sales", Kind::Year,  "fraDisplay2", "ShowItemSales*Year",
       {{"lblPeriod", YearAsTyped}, {"lblYear", YearAsTyped}}},
      {"Expenses", Kind::Date,  "fraShop", "FillExpenseGridByDate",
       {{"lblDate", DateAsTyped}, {"lblFilter", Fixed, "Date"}}},
      {"Expenses", Kind::Month, "fraShop", "FillExpenseGridByMonth",
       {{"lblYear", MonthYear}, {"lblMonth", MonthNumber}, {"lblDate", MonthText}, {"lblFilter", Fixed, "Month"}}},
      {"Expenses", Kind::Year,  "fraShop", "FillExpenseGridByYear",
       {{"lblYear", YearTrimmed}, {"lblDate", YearAsTyped}, {"lblFilter", Fixed, "Year"}}},
      // The shown period before the fill, so that a fill falling back to
      // the current month leaves that month's caption.
      {"Sales Summary", Kind::Month, "fraSummary", "ShowSummaryPeriod",
       {{"lblPeriod", PeriodKey}, {"lblPeriod2", MonthText}}},
      {"Sales Summary", Kind::Year,  "fraSummary", "ShowSummaryYear",
       {{"lblPeriod", YearAsTyped}, {"lblPeriod2", YearAsTyped}}},
  };
  // clang-format on
  return rows;
}

std::string textOf(const fraFilter& f, const Write& w) {
  const std::string monthNumber = std::to_string(f.Combo1.listIndex() + 1);
  switch (w.text) {
    case Text::DateTrimmed:
      return Trim(f.lblDate.caption());
    case Text::DateAsTyped:
      return f.lblDate.caption();
    case Text::MonthText:
      return f.Combo1.text() + ", " + f.Text2.text();
    case Text::MonthNumber:
      return monthNumber;
    case Text::PeriodKey:
      return monthNumber + f.Text2.text();
    case Text::YearAsTyped:
      return f.Text1.text();
    case Text::YearTrimmed:
      return Trim(f.Text1.text());
    case Text::MonthYear:
      return Trim(f.Text2.text());
    case Text::Fixed:
      return w.fixed;
  }
  return {};
}

void write(const fraFilter& f, Form& target, const std::vector<Write>& writes) {
  for (const Write& w : writes)
    if (Control* label = target.findControl(w.label)) label->set("Caption", Variant(textOf(f, w)));
}

// The item-sales view: one menu chosen gives the by-menu view; every menu
// the full view while SUMMARY VIEW is not marked, else the summary view.
std::string itemSalesRoutine(Form& viewer, std::string routine) {
  std::string view = "ByMenu";
  Control* menus = viewer.findControl("cboMenuSelect");
  const auto* analysis = dynamic_cast<const fraDisplay2*>(&viewer);
  if (menus && Trim(menus->get("Text").toTextOrEmpty()) == "All Menus")
    view = analysis && analysis->markedView() != fraDisplay2::MarkedView::Summary ? "Full" : "Summary";
  return routine.replace(routine.find('*'), 1, view);
}

}  // namespace

bool DispatchFilter(fraFilter& f) {
  const bool chosen[] = {f.Option1.value(), f.Option2.value(), f.Option3.value()};
  const std::string caption = f.caption();
  for (const Row& row : dispatchTable()) {
    if (row.caption != caption || !chosen[static_cast<int>(row.kind)]) continue;
    Form* target = f.app().forms().get(row.window);
    if (!target) return true;  // a report window the system does not have yet
    write(f, *target, row.before);
    std::string routine = row.routine;
    if (routine.find('*') != std::string::npos) routine = itemSalesRoutine(*target, routine);
    RunReportRoutine(f.app(), routine);
    return true;
  }
  // The inventory report filters by year only: any other choice keeps the dialog open.
  return caption != "View : Inventory Report";
}

}  // namespace kelvaro
