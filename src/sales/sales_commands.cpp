// The sales screen's side commands (pending orders, Open Menu, Select Menu,
// Search, Search Invoice, Collect, Exit) and its menu commands.
#include "core/menu/menu_guard.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/back_office_calls.h"
#include "sales/open_invoice.h"
#include "sales/report_calls.h"
#include "sales/sale_calls.h"
#include "sales/return_lines.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_window_calls.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

constexpr const char* kLogInFirst = "Please LOG IN Before Starting New Sale.";
constexpr const char* kLogInTitle = "Employee Must Be Logged In";
constexpr const char* kFinishTicketFirst = "Please Finish The Ticket On The Screen Before Opening Pending Sales.";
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
  if (ticketOpen()) {
    app().dialogs().msgBox(kFinishTicketFirst, MsgButtons::OK, kTicketOpenTitle);
    return;
  }
  if (!wide()) {
    if (const auto& show = app().state<SalesReportCalls>().ShowPendingSales) show(*this);
    return;
  }
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  if (const auto& show = app().state<TicketWindowCalls>().OpenOrders) show(app(), loggedInName(), manager_);
}

void SalesScreen::cmdQMenu_Click() {
  if (!requireRestaurant()) return;
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  if (!ticketOpen() || atHand_.ticketEnd == TicketEnd::Complete) return;
  const bool memory = app().state<SaleInProgress>().saleMemory && itemSource_ != ItemSource::Inventory;
  showAndWait(wide() && memory ? "fraQuick" : "fraMenuSelect");
}

void SalesScreen::showTicketEnd(TicketEnd end) {
  atHand_.ticketEnd = end;
  lblCancel.setCaption(end == TicketEnd::Complete ? "Complete" : end == TicketEnd::Cancelled ? "True" : "");
}

void SalesScreen::showTicketStatus(TicketStatus status) {
  ticketStatus_ = status;
  lblStatus.setCaption(status == TicketStatus::Pending    ? "Pending"
                       : status == TicketStatus::Finished ? "Finished"
                                                          : "");
}

void SalesScreen::cmdMenu2_Click() {
  if (!requireRestaurant()) return;
  if (!loggedIn()) {
    app().dialogs().msgBox(kLogInFirst, MsgButtons::OK, kLogInTitle);
    return;
  }
  if (ticketOpen() && atHand_.ticketEnd != TicketEnd::Complete) showAndWait("fraMenuSelect");
}

// The screen shows a finished invoice only once one was loaded: a number
// that matches no ticket leaves it as it was.
void SalesScreen::cmdSearch_Click() { searchTicket(Trim(txtSInvoice.text())); }

// A wide screen takes a box that holds no plain number (PlainDecimal: not
// "1e1" or "8,25") for a customer's search; a plain number that is no
// invoice's (WholeNumberEntry: digits only, so not "3.5" or "-5") is looked
// for and not found. The small screen's Search Invoice with its box empty
// asks for a number and leaves the screen as it is.
void SalesScreen::searchTicket(const std::string& number, SearchedFor purpose) {
  const std::optional<std::int64_t> invoice = WholeNumberEntry(number);
  if (wide() && !invoice && !PlainDecimal(number)) {
    ShowBy(app().state<TicketWindowCalls>().Customers, *this);
    return;
  }
  if (!wide() && number.empty()) {
    app().dialogs().msgBox(kInvoiceNotValid);
    txtSInvoice.setFocus();
    return;
  }
  // The sale the order windows write onto leaves the screen, whatever the
  // search finds.
  CloseOrderWindows(app());
  const TicketStatus status = ticketStatus_;
  showTicketStatus(TicketStatus::Finished);
  bool loaded = false;
  if (wide() && state().marks.partialReturn && invoice) {  // a partial return in progress: its return view
    ShowInvoice(*this, *invoice);
    RefreshSaleReturns(*this);
    loaded = true;
  } else {
    app().guard("cmdSearch_Click", [&] {
      loaded = purpose == SearchedFor::Opening ? OpenSearchedInvoice(*this, number) : OpenSaleInvoice(*this, number);
    });
  }
  if (!loaded) {
    showTicketStatus(status);
    return;
  }
  // A ticket never finished (its till ended before check-out) was opened
  // pending, to be finished here; every other one stays as it was stored.
  if (ticketStatus_ == TicketStatus::Pending) return;
  showTicketEnd(TicketEnd::Complete);
  cmdSDelete.setEnabled(false);
  cmdSAdd.setEnabled(false);
  cmdReceipt.setEnabled(false);
  ShowReturnKey(*this, wide() ? "&Refund" : "&Return");
  ShowFinishedAs(*this, FinishedAs::Refund);
}

void SalesScreen::cmdSearch2_Click() {
  if (const auto& search = app().state<SalesReportCalls>().SearchInvoice) search(*this);
}

// The close-out asks its own level, as the menu item editor does.
void SalesScreen::cmdCollect_Click() { ShowBy(app().state<TicketWindowCalls>().CloseOut, *this); }

void SalesScreen::cmdClose_Click() {
  if (!ticketOpen()) unload();
}

void SalesScreen::mnuDate_Click() { showAndWait("fraTime"); }

void SalesScreen::mnuPrintWst_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  ShowBy(app().state<BackOfficeWindowCalls>().CountSheet, *this);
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
  if (!ticketOpen()) ShowBy(app().state<TicketWindowCalls>().Customers, *this);
}

void SalesScreen::mnuPlates_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  ShowBy(app().state<BackOfficeWindowCalls>().MenuItems, *this);
}

// The report viewer listing today by the period filter.
void SalesScreen::showPeriodReport(SalesListing listing) {
  if (ticketOpen()) return;
  auto& prepare = app().state<SalesReportCalls>().PrepareTodaysListing;
  Form* viewer = prepare ? prepare(app(), listing) : nullptr;
  if (!viewer) return;
  viewer->show();
  disableUnder(*viewer);
}

void SalesScreen::mnuSales_Click() {
  showPeriodReport(SalesListing::AllSales);
  if (wide() && !ticketOpen())
    if (const auto& offer = app().state<SalesReportCalls>().OfferInvoiceSearch) offer(app());
}

void SalesScreen::mnuRefund_Click() { showPeriodReport(SalesListing::AllRefunds); }

void SalesScreen::mnuVoid_Click() {
  if (ticketOpen()) return;
  if (const auto& show = app().state<SalesReportCalls>().ShowVoids) show(*this);
}

void SalesScreen::mnuItemSales_Click() {
  if (ticketOpen() || !requireRestaurant()) return;
  if (auto& open = app().state<SalesReportCalls>().OpenItemSalesReport) open(app(), *this);
}

void SalesScreen::mnuReport_Click() {
  if (ticketOpen()) return;
  if (const auto& show = app().state<SalesReportCalls>().ShowDailySummary) show(*this);
}

}  // namespace kelvaro
