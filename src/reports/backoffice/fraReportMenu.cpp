// fraReportMenu: the buttons, the report sequence as one table, the Profit
// sequence and the close.
#include "reports/backoffice/fraReportMenu.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/menu/menu_guard.h"
#include "core/dialog_close.h"
#include "reports/summary/monthly_report.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "reports/analysis/item_sales_loaders.h"
#include "reports/backoffice/backoffice_state.h"
#include "reports/filter/fraFilter.h"
#include "reports/inventory_calls.h"
#include "reports/viewer/view_keys.h"
#include "sales/back_office_calls.h"
#include "core/database/business_type.h"

namespace kelvaro {

namespace {

enum class Period { Today, ThisYear };

// One report button: the step before the viewer loads, the viewer and its
// view key, the period the filter gets, the step after the viewer shows.
struct ReportButton {
  std::string_view button;
  void (*before)(App&);
  const char* viewer;
  ReportView view;
  Period period;
  void (*after)(App&, Form& viewer);
};

// The inventory window in use saves its month's figures; loaded hidden when
// it was not open, it stays loaded.
void SaveInventoryFigures(App& app) {
  if (const auto& save = app.state<InventoryCalls>().SaveMonthFigures) save(app);
}

void ShowInvoiceSearch(App&, Form& viewer) { viewer.control("cmdInvoiceSearch").setVisible(true); }
void ListPending(App&, Form& viewer) { viewer.control<CommandButton>("cmdPending").press(); }
void HideTotals(App&, Form& viewer) { viewer.control("Frame1").setVisible(false); }
void YearAsPeriod(App& app, Form& viewer) {
  viewer.control("lblPeriod").set("Caption", Variant(std::to_string(Year(app.clock().now()))));
}

constexpr ReportButton kReports[] = {
    {"cmdInventory", nullptr, "fraDisplay", ReportView::AllPurchases, Period::Today, nullptr},
    {"cmdSales", nullptr, "fraDisplay", ReportView::AllSales, Period::Today, ShowInvoiceSearch},
    {"cmdPending", nullptr, "fraDisplay", ReportView::AllSales, Period::Today, ListPending},
    {"cmdRefund", nullptr, "fraDisplay", ReportView::AllRefunds, Period::Today, HideTotals},
    {"cmdSchedule", SaveMonthlyReport, "fraDisplay", ReportView::MonthlySalesAndExpense, Period::ThisYear,
     YearAsPeriod},
    {"cmdMonthly", SaveInventoryFigures, "fraDisplay", ReportView::InventoryReport, Period::ThisYear, nullptr},
};

// The windows the plain buttons open; a guarded one only for a restaurant.
// A window of this area or below is named; one of a higher area is shown by
// the call that area sets.
struct WindowButton {
  std::string_view button;
  const char* window;
  ShowWindow BackOfficeWindowCalls::*higher;
  bool restaurantOnly;
};

constexpr WindowButton kWindows[] = {
    {"cmdSummary", "fraReport", nullptr, false},
    {"cmdStore", "fraShop", nullptr, false},
    {"cmdPaycheck", "fraPayroll", nullptr, false},
    {"cmdLabor", "fraLabor", nullptr, false},
    {"cmdTimecard", "fraSchedule", nullptr, false},
    {"cmdCloseOut", "fraCollect", nullptr, false},
    {"cmdYear2Date", "fraY2Date", nullptr, false},
    {"cmdRecipe", nullptr, &BackOfficeWindowCalls::Recipes, true},
    {"Command1", nullptr, &BackOfficeWindowCalls::MealPlanner, true},
    {"cmdMenuItems", nullptr, &BackOfficeWindowCalls::MenuItems, true},
    {"cmdCustomer", "fraCustomers", nullptr, false},
    {"cmdSupplier", nullptr, &BackOfficeWindowCalls::Suppliers, false},
};

}  // namespace

fraReportMenu::fraReportMenu() : Form("fraReportMenu") {
  layoutControls();
  for (const WindowButton& w : kWindows) {
    control<CommandButton>(w.button).onClick = [this, w] {
      if (w.restaurantOnly && !restaurantOnly()) return;
      if (w.window) openWindow(w.window);
      else ShowBy(app().state<BackOfficeWindowCalls>().*w.higher, *this);
    };
  }
  for (const ReportButton& r : kReports)
    control<CommandButton>(r.button).onClick = [this, button = r.button] { runReport(button); };
  cmdItemSales.onClick = [this] {
    if (restaurantOnly()) app().guard("cmdItemSales_Click", [&] { OpenItemSalesReport(app(), *this); });
  };
  cmdProfit.onClick = [this] { cmdProfit_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
}

void fraReportMenu::openWindow(std::string_view name) { OpenGuardedOver(*this, name); }

bool fraReportMenu::restaurantOnly() {
  if (Trim(app().state<BusinessType>().strBusinessType) == "Restaurant") return true;
  app().dialogs().msgBox("Business Type Must Be Set to 'Restaurant', (Set Business Type In Preferences Window).");
  return false;
}

void fraReportMenu::runReport(std::string_view button) {
  const ReportButton* report = nullptr;
  for (const ReportButton& r : kReports)
    if (r.button == button) report = &r;
  Form* shown = nullptr;
  const bool done = app().guard(std::string(button) + "_Click", [&] {
    if (report->before) report->before(app());
    Form* viewer = PrepareFilteredView(app(), report->view, report->period == Period::ThisYear);
    if (!viewer) return;
    viewer->show();
    shown = viewer;
    disableUnder(*viewer);
    if (report->after) report->after(app(), *viewer);
  });
  // A failed step leaves no hidden calculator behind.
  if (!done) {
    if (Form* filter = app().forms().find("fraFilter"); filter && !filter->visible()) filter->unload();
    if (Form* viewer = app().forms().find(report->viewer); viewer && viewer != shown && !viewer->visible())
      viewer->unload();
  }
}

// The month's totals saved, then the summary window filled with the current
// month. The filter stays loaded and hidden with its "Sales Summary" settings,
// which the summary's Filter Period shows again.
void fraReportMenu::cmdProfit_Click() {
  const bool done = app().guard("cmdProfit_Click", [&] {
    SaveMonthlyReport(app());
    app().forms().get("fraDisplay");
    if (auto* filter = dynamic_cast<fraFilter*>(app().forms().get("fraFilter"))) {
      filter->serve(FilteredReport::SalesSummary);
      filter->control<OptionButton>("Option2").setValue(true);
      filter->control<TextBox>("Text2").setText(std::to_string(Year(app().clock().now())));
      filter->control<CommandButton>("Command2").press();
    }
    if (Form* viewer = app().forms().find("fraDisplay")) viewer->unload();
    Form* summary = app().forms().get("fraSummary");
    if (!summary) return;
    summary->show();
    disableUnder(*summary);
    app().state<BackOfficeState>().strDisabledFormCaption = caption();
  });
  if (!done)
    if (Form* viewer = app().forms().find("fraDisplay"); viewer && !viewer->visible()) viewer->unload();
}

void fraReportMenu::cmdExit_Click() { unload(); }

// Never refused: what its opening disabled enabled, the database opened and closed.
// Like the main menu, the back-office menu stands in the middle of the screen.
void fraReportMenu::Form_Load() { CentreOnScreen(*this); }

void fraReportMenu::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
