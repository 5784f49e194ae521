// The period dispatch of the filter's Filter button as one table: for each
// served report and period kind, the labels written into the report window and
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
  FilterPurpose purpose;
  Kind kind;
  const char* window;
  // The period routine; for the item-sales viewer "*" stands for the view
  // its controls choose (Full, Summary or ByMenu).
  const char* routine;
  std::vector<Write> before;
};

const std::vector<Row>& dispatchTable() {
  using enum Text;
  constexpr ReportView kSales = ReportView::AllSales, kRefunds = ReportView::AllRefunds,
                       kPurchases = ReportView::AllPurchases, kInventory = ReportView::InventoryReport,
                       kMonthly = ReportView::MonthlySalesAndExpense;
  constexpr FilteredReport kItemSales = FilteredReport::ItemSales, kExpenses = FilteredReport::Expenses,
                           kSummary = FilteredReport::SalesSummary;
  // clang-format off
  static const std::vector<Row> rows = {
      {kSales,     Kind::Date,  "fraDisplay", "ShowSalesDate",      {{"lblPeriod", DateTrimmed}}},
      {kSales,     Kind::Month, "fraDisplay", "ShowSalesMonth",     {{"lblPeriod", MonthText}}},
      {kSales,     Kind::Year,  "fraDisplay", "ShowSalesYear",      {{"lblPeriod", YearAsTyped}}},
      {kRefunds,   Kind::Date,  "fraDisplay", "ShowRefundsDate",    {{"lblPeriod", DateAsTyped}}},
      {kRefunds,   Kind::Month, "fraDisplay", "ShowRefundsMonth",   {{"lblPeriod", MonthText}}},
      {kRefunds,   Kind::Year,  "fraDisplay", "ShowRefundsYear",    {{"lblPeriod", YearAsTyped}}},
      {kPurchases, Kind::Date,  "fraDisplay", "ShowPurchasesDate",  {{"lblPeriod", DateAsTyped}}},
      {kPurchases, Kind::Month, "fraDisplay", "ShowPurchasesMonth", {{"lblPeriod", MonthText}}},
      {kPurchases, Kind::Year,  "fraDisplay", "ShowPurchasesYear",  {{"lblPeriod", YearAsTyped}}},
      {kInventory, Kind::Year, "fraDisplay", "ShowInventoryReportYear", {{"lblPeriod", YearAsTyped}}},
      {kMonthly, Kind::Month, "fraDisplay", "ShowMonthlyMonth", {}},
      {kMonthly, Kind::Year,  "fraDisplay", "ShowMonthlyYear",  {}},
      {kItemSales, Kind::Date,  "fraDisplay2", "ShowItemSales*Date",  {{"lblPeriod", DateAsTyped}}},
      {kItemSales, Kind::Month, "fraDisplay2", "ShowItemSales*Month",
       {{"lblPeriod", MonthText}, {"lblYear", MonthYear}, {"lblMonth", MonthNumber}}},
      {kItemSales, Kind::Year,  "fraDisplay2", "ShowItemSales*Year",
       {{"lblPeriod", YearAsTyped}, {"lblYear", YearAsTyped}}},
      {kExpenses, Kind::Date,  "fraShop", "FillExpenseGridByDate",
       {{"lblDate", DateAsTyped}, {"lblFilter", Fixed, "Date"}}},
      {kExpenses, Kind::Month, "fraShop", "FillExpenseGridByMonth",
       {{"lblYear", MonthYear}, {"lblMonth", MonthNumber}, {"lblDate", MonthText}, {"lblFilter", Fixed, "Month"}}},
      {kExpenses, Kind::Year,  "fraShop", "FillExpenseGridByYear",
       {{"lblYear", YearTrimmed}, {"lblDate", YearAsTyped}, {"lblFilter", Fixed, "Year"}}},
      // The shown period before the fill, so that a fill falling back to
      // the current month leaves that month's caption.
      {kSummary, Kind::Month, "fraSummary", "ShowSummaryPeriod",
       {{"lblPeriod", PeriodKey}, {"lblPeriod2", MonthText}}},
      {kSummary, Kind::Year,  "fraSummary", "ShowSummaryYear",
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
  for (const Row& row : dispatchTable()) {
    if (f.purpose() != row.purpose || !chosen[static_cast<int>(row.kind)]) continue;
    Form* target = f.app().forms().get(row.window);
    if (!target) return true;  // a report window the system does not have yet
    write(f, *target, row.before);
    std::string routine = row.routine;
    if (routine.find('*') != std::string::npos) routine = itemSalesRoutine(*target, routine);
    RunReportRoutine(f.app(), routine);
    return true;
  }
  // The inventory report filters by year only: any other choice keeps the dialog open.
  return f.purpose() != FilterPurpose{ReportView::InventoryReport};
}

}  // namespace kelvaro
