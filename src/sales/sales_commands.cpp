// The sales screen's side commands (pending orders, Open Menu, Select Menu,
// Search, Search Invoice, Collect, Exit) and its menu commands.
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/open_invoice.h"
#include "sales/pending_list.h"
#include "sales/report_calls.h"
#include "sales/return_lines.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

constexpr const char* kLogInFirst = "Please LOG IN Before Starting New Sale.";
constexpr const char* kLogInTitle = "Employee Must Be Logged In";
constexpr const char* kRestaurantOnly =
    "Business Type Must Be Set to 'Restaurant', (Set Business Type In Preferences Window).";

bool Restaurant(App& app) { return Trim(app.state<BusinessType>().strBusinessType) == "Restaurant"; }

}  // namespace

bool SalesScreen::requireRestaurant() {
  if (Restaurant(app())) return true;
  app().dialogs().msgBox(kRestaurantOnly);
  return false;
}

// 1024 x 768: the open-orders view beside the screen, for the logged-in
// employee. 800 x 600: the report viewer's pending listing of every employee.
void SalesScreen::cmdPending_Click() {
  if (ticketOpen()) return;
  if (!wide()) {
    Form* viewer = showAndWait("fraDisplay");
    if (!viewer) return;
    viewer->setCaption("View : All Sales");
    viewer->control("lblPend").set("Caption", std::string("Pending"));
    viewer->control<CommandButton>("cmdPending").press();
    for (const char* hidden : {"Frame1", "cmdPrint", "Command1", "cmdFilter"}) viewer->control(hidden).setVisible(false);
    viewer->control("cmdRefresh").setVisible(true);
    return;
  }
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  Form* view = app().forms().get("fraDisplay3");
  if (!view) return;
  view->setCaption("View : All Pending Sales");
  view->control("lblUser").set("Caption", lblEmployee.caption());
  app().guard("cmdPending_Click", [&] { ShowPendingOrderList(app()); });
  view->show();
}

void SalesScreen::cmdQMenu_Click() {
  if (!requireRestaurant()) return;
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  if (!ticketOpen() || lblCancel.caption() == "Complete") return;
  const bool memory = app().state<SaleInProgress>().saleMemory && cmdRest.caption() != "INV. ITEM";
  showAndWait(wide() && memory ? "fraQuick" : "fraMenuSelect");
}

void SalesScreen::cmdMenu2_Click() {
  if (!requireRestaurant()) return;
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  if (ticketOpen() && lblCancel.caption() != "Complete") showAndWait("fraMenuSelect");
}

// The screen shows a finished invoice only once one was loaded: a number
// that matches no ticket leaves it as it was.
void SalesScreen::cmdSearch_Click() {
  const std::string number = Trim(txtSInvoice.text());
  if (wide() && (number.empty() || !IsNumeric(Variant(number)))) {
    showAndWait("fraCustomers");
    return;
  }
  const std::string status = lblStatus.caption();
  lblStatus.setCaption("Finished");
  bool loaded = false;
  if (wide() && Val(lblReturn.caption()) == 2) {  // a partial return in progress: its return view
    RefreshSaleReturns(*this);
    loaded = true;
  } else {
    app().guard("cmdSearch_Click", [&] { loaded = OpenSaleInvoice(*this); });
  }
  if (!loaded) {
    lblStatus.setCaption(status);
    return;
  }
  lblCancel.setCaption("Complete");
  cmdSDelete.setEnabled(false);
  cmdSAdd.setEnabled(false);
  cmdReceipt.setEnabled(false);
  cmdRefund.setCaption(wide() ? "&Refund" : "&Return");
  lblRefund.setCaption("Refund");
}

void SalesScreen::cmdSearch2_Click() {
  Form* viewer = app().forms().get("fraDisplay");
  if (!viewer) return;
  viewer->setCaption("View : All Sales");
  viewer->control("cmdInvoiceSearch").setVisible(true);
  viewer->control<CommandButton>("cmdInvoiceSearch").press();
  disableUnder(*viewer);
}

void SalesScreen::cmdCollect_Click() {
  if (!PasswordAllows(*this, PasswordLevel::Upper, "Collect")) return;
  showAndWait("fraCollect");
  SpendApproval(app());
}

void SalesScreen::cmdClose_Click() {
  if (!ticketOpen()) unload();
}

void SalesScreen::mnuDate_Click() { showAndWait("fraTime"); }

void SalesScreen::mnuPrintWst_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  if (Form* sheet = showAndWait("fraPrintSheet")) sheet->setCaption("Physical Item Worksheet");
}

void SalesScreen::mnuMemorize_Click() {
  if (!mnuMemorize.checked()) return;
  mnuMemorize.setChecked(false);
  app().state<SaleInProgress>().saleMemory = false;
  app().dialogs().msgBox("Sale Memory Has Been Turned Off.");
}

void SalesScreen::mnuExit_Click() {
  if (!ticketOpen()) unload();
}

void SalesScreen::mnuCustomer_Click() {
  if (!ticketOpen()) showAndWait("fraCustomers");
}

void SalesScreen::mnuPlates_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  showAndWait("fraPlate");
}

// The report viewer listing today by the period filter, titled by the caption.
void SalesScreen::showPeriodReport(std::string_view caption) {
  if (ticketOpen()) return;
  auto& prepare = app().state<SalesReportCalls>().PrepareFilteredView;
  Form* viewer = prepare ? prepare(app(), "fraDisplay", std::string(caption).c_str(), false) : nullptr;
  if (!viewer) return;
  viewer->show();
  disableUnder(*viewer);
}

void SalesScreen::mnuSales_Click() {
  showPeriodReport("View : All Sales");
  if (wide() && !ticketOpen())
    if (Form* viewer = app().forms().find("fraDisplay")) viewer->control("cmdInvoiceSearch").setVisible(true);
}

void SalesScreen::mnuRefund_Click() { showPeriodReport("View : All Refunds"); }

void SalesScreen::mnuVoid_Click() {
  if (ticketOpen()) return;
  if (Form* viewer = showAndWait("fraDisplay")) viewer->setCaption("View : All Voids");
}

void SalesScreen::mnuItemSales_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  if (auto& open = app().state<SalesReportCalls>().OpenItemSalesReport) open(app(), *this);
}

void SalesScreen::mnuReport_Click() {
  if (!ticketOpen()) showAndWait("fraReport");
}

}  // namespace kelvaro
