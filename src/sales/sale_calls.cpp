// The other areas' calls on the sales screen in use.
#include "sales/sale_calls.h"

#include <optional>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/queued_write.h"
#include "sales/open_invoice.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/return_lines.h"
#include "sales/sale_lines_grid.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"
#include "sales/ticket_records.h"

namespace kelvaro {

// Turns the requests of other windows, given as plain values such as an invoice number, into key
// presses and state changes on the sales screen. CurrentSales serves the calls that may bring the
// screen up, LoadedSales those that act only on one already there; either can yield null, and the
// call then does nothing or returns false. The ticket on the screen is recognised by the invoice
// in the shared SaleInProgress, which the screen's draw fills. Line writes take their state from
// SaleReadAs, are stopped by RefuseUnreadTicket when there is none, and turn to
// TellIfTicketChanged when nothing was stored.
bool SalesScreenLoaded(App& app) { return LoadedSales(app) != nullptr; }

bool ShowSalesOver(App& app, Form& caller) {
  SalesScreen* s = CurrentSales(app);
  if (!s) return false;
  s->show();
  // Reached only once a screen exists: on a false return the caller has not been disabled, so it
  // stays usable.
  caller.disableUnder(*s);
  return true;
}

namespace {

// The ticket of that number searched for as the screen's search does.
void Search(SalesScreen& s, std::int64_t invoice,
            SalesScreen::SearchedFor purpose = SalesScreen::SearchedFor::Opening) {
  s.searchTicket(std::to_string(invoice), purpose);
}

}  // namespace

bool EditTicket(App& app, std::int64_t invoice) {
  SalesScreen* s = CurrentSales(app);
  if (!s) return false;
  Search(*s, invoice);
  s->show();
  // True means that a screen took the request, not that the search found the ticket.
  return true;
}

void OpenRefundedTicket(App& app, std::int64_t invoice, bool partial) {
  SalesScreen* s = CurrentSales(app);
  if (!s) return;
  // The finished mark and its key go on before either opening runs, and the two keys are disabled
  // after it, so they end disabled whatever the opening did to them.
  MarkFinishedTicket(*s, invoice, kDeleteRefundKey, FinishedAs::Sale);
  if (partial)
    OpenReturnInvoice(*s, invoice);
  else
    OpenRefundInvoice(*s, invoice);
  s->cmdSDelete.setEnabled(false);
  s->cmdSAdd.setEnabled(false);
}

void OpenVoidedTicket(App& app, std::int64_t invoice) {
  SalesScreen* s = CurrentSales(app);
  if (!s) return;
  // Closes the order windows of the ticket shown before and drops its read state and return marks,
  // ahead of the voided ticket's own opening.
  ShowInvoice(*s, invoice);
  OpenVoidInvoice(*s, invoice);
  for (CommandButton* b : {&s->cmdSDelete, &s->cmdSAdd, &s->cmdReceipt, &s->cmdRefund}) b->setEnabled(false);
}

// The caption is set on the label alone: it is no part of the screen's state, so draw neither
// repaints nor clears it.
void ShowTicketPayment(App& app, const std::string& payment) {
  if (SalesScreen* s = CurrentSales(app)) s->lblPayment.setCaption(payment);
}

void OpenOrderPad(App& app) {
  if (SalesScreen* s = CurrentSales(app)) s->cmdQMenu_Click();
}

void PrintDispatchedTicket(App& app, std::int64_t invoice) {
  SalesScreen* s = CurrentSales(app);
  if (!s) return;
  // Held until the function returns, so it covers the reads of both the search and the print.
  const PrefetchOnce once(app.dbMain);
  Search(*s, invoice, SalesScreen::SearchedFor::Printing);
  // Set between the search and the print, so that this sale type is the one in the header when
  // Print starts.
  ShowHeader(*s, HeaderText::SaleType, "Delivery Dispatch");
  s->cmdPrint_Click();
}

void PrefetchDispatchedTicket(App& app, Database& db, std::int64_t invoice) {
  if (LoadedSales(app)) PrefetchSaleInvoice(db, invoice);
}

namespace {

// The key may be absent from the layout, so isNull is asked before enabled. The press and its
// prefetch share this test, so no read is asked ahead for a key that would not take the press.
bool TakesDeliveryCheck(const SalesScreen* s) { return s && !s->cmdChkDelivery.isNull() && s->cmdChkDelivery.enabled(); }

}  // namespace

void PressDeliveryCheck(App& app) {
  SalesScreen* s = CurrentSales(app);
  if (TakesDeliveryCheck(s)) s->cmdChkDelivery_Click();
}

void PrefetchDeliveryCheck(App& app) {
  if (TakesDeliveryCheck(LoadedSales(app))) PrefetchDeliveryChecks(app);
}

bool PrintSaleTicket(App& app, const KitchenPrint& how) {
  SalesScreen* s = LoadedSales(app);
  return s && s->printTicket(how);
}

void PrintKitchenTicket(App& app) {
  if (SalesScreen* s = LoadedSales(app)) s->cmdPrint2_Click();
}

void ReprintKitchenTicket(App& app, std::int64_t invoice) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  Search(*s, invoice, SalesScreen::SearchedFor::Printing);
  s->cmdPrint2_Click();
  s->cmdSClear_Click();
}

// The kitchen ticket prints from the screen, so it prints (and the screen
// is cleared) only while the screen still shows that ticket.
void PrintVoidTicketAndClear(App& app, std::int64_t invoice) {
  SalesScreen* s = LoadedSales(app);
  // Compares with the shared sale, not with anything the caller remembers: if the cashier has
  // moved on from ticket 512 to 513, a call for 512 neither prints nor clears.
  if (!s || s->sale().invoice != invoice) return;
  bool& voidTicket = app.state<SaleInProgress>().voidTicket;
  // The flag is up only around the print; left set, it would still read "Yes" through
  // strVoidTicket for the next ticket.
  voidTicket = true;
  s->cmdPrint2_Click();
  voidTicket = false;
  s->cmdSClear_Click();
  s->cmdSClear_Click();
}

void CheckOutSale(App& app) {
  // Calling the click handler directly bypasses the button, so its disabled state has to be tested
  // here. After OpenVoidedTicket, for one, Receipt is disabled and this does nothing.
  if (SalesScreen* s = LoadedSales(app); s && s->cmdReceipt.enabled()) s->cmdReceipt_Click();
}

void RefuseOffDutySale(App& app) {
  if (SalesScreen* s = LoadedSales(app)) s->refuseOffDuty();
}

void ShowBillLaterCustomer(App& app, const std::string& customer) {
  if (SalesScreen* s = LoadedSales(app)) ShowHeader(*s, HeaderText::Customer, customer);
}

void KeepTicketStored(App& app, std::int64_t invoice, const TicketState& stored) {
  SalesScreen* s = LoadedSales(app);
  // The test for 0 matters because an empty screen also has invoice 0 and would otherwise match a
  // call that names no ticket.
  if (s && invoice != 0 && s->sale().invoice == invoice) ShowTicketReadAs(*s, stored);
}

void KeepServerStored(App& app, std::int64_t invoice, const std::string& employee) {
  SalesScreen* s = LoadedSales(app);
  if (s && invoice != 0 && s->sale().invoice == invoice) ShowHeader(*s, HeaderText::Server, employee);
}

void SaveBilledLater(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  s->cmdLater2_Click();
  s->cmdSubmenu.setVisible(false);
}

void ShowChosenCustomer(App& app, const std::string& customer) {
  if (SalesScreen* s = LoadedSales(app)) ShowHeader(*s, HeaderText::CustomerName, customer);
}

void ShowCustomerPhone(App& app, const std::string& phone) {
  if (SalesScreen* s = LoadedSales(app)) s->showCustomerPhone(phone);
}

// Kept in a member as well as on the label, and outside the state that draw paints from, so a
// redraw leaves the phone as it is.
void SalesScreen::showCustomerPhone(const std::string& phone) {
  customerPhone_ = phone;
  lblPhone.setCaption(phone);
}

void HideSubmenuKey(App& app) {
  if (SalesScreen* s = LoadedSales(app)) s->cmdSubmenu.setVisible(false);
}

void ReturnWholeTicket(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  // Cleared first and on both layouts, so a partial return begun earlier does not stay marked when
  // the whole ticket goes to check-out.
  ShowPartialReturn(*s, false);
  if (s->wide()) s->cmdRefund2_Click();  // COMPLETE RETURN is the 1024 x 768 layout's
}

void PickReturnLines(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  ShowPartialReturn(*s, true);
  // Must come before the refresh: it empties the return marks and the rows read, and
  // RefreshSaleReturns then stores the rows the refund pays for. In the reverse order those rows
  // would be lost.
  ShowReturnPicking(*s, true);
  RefreshSaleReturns(*s);
}

void EndReturnPicking(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  ShowPartialReturn(*s, false);
  // Also drops the picked lines and the rows read for them, so nothing of this refund carries over
  // into the next picking.
  ShowReturnPicking(*s, false);
}

void CloseOrderWindows(App& app) {
  // The windows over the pad first.
  for (const char* name : {"fraSubmenu", "fraCEdit", "fraCSubmenu", "fraPizza", "fraQuick"})
    if (Form* window = app.forms().find(name); window && window->isLoaded()) window->unload();
}

void ClearSalesScreen(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s) return;
  s->cboSItem.setText("");
  // With 0 the order windows of an open ticket close and the read state goes, so SaleReadAs has
  // nothing to give for the old number. It precedes RefreshSale, which then reads for an empty
  // screen.
  ShowInvoice(*s, 0);
  s->txtItemID.setText("");
  ShowSaleMode(*s, SaleMode::None);
  for (TextBox* box : {&s->txtsUnitCost, &s->txtsQuantity}) box->setText("");
  s->showEntryMode(SalesScreen::EntryMode::Add);
  ShowReturnKey(*s, "&Return");
  s->txtNote.setText("");
  for (HeaderText field : {HeaderText::Server, HeaderText::SaleType, HeaderText::Date}) ShowHeader(*s, field, "");
  s->lblTime.setCaption("");
  s->showStock(std::nullopt);
  // The result is not looked at: the keys and menus below are enabled again even when the read
  // fails.
  app.guard("Command2_Click", [&] { RefreshSale(*s); });
  for (CommandButton* button : {&s->cmdSDelete, &s->cmdSAdd, &s->cmdReceipt}) button->setEnabled(true);
  s->mnuFile.setEnabled(true);
  s->mnuReports.setEnabled(true);
}

// Does less than ClearSalesScreen: the header texts, the time, the return key and the enabled
// state of the keys stay. A new sale is left untouched by the early return.
void ClearEditedSale(App& app) {
  SalesScreen* s = LoadedSales(app);
  if (!s || s->sale().isNew()) return;
  ShowInvoice(*s, 0);
  for (TextBox* box : {&s->txtsUnitCost, &s->txtsQuantity, &s->txtNote}) box->setText("");
  s->cboSItem.setText("");
  ShowSaleMode(*s, SaleMode::None);
  s->showStock(std::nullopt);
  s->showEntryMode(SalesScreen::EntryMode::Add);
  s->mnuFile.setEnabled(true);
  s->mnuReports.setEnabled(true);
  app.guard("Command3_Click", [&] { RefreshSale(*s); });
}

void LogOutOfSales(App& app, std::int64_t empId) {
  SalesScreen* s = LoadedSales(app);  // either layout
  if (s != nullptr && s->isLoaded()) s->closedOutHere(empId);
}

std::optional<TicketState> SaleReadAs(App& app, std::int64_t invoice) {
  const SaleInProgress& sale = app.state<SaleInProgress>();
  // A window still holding ticket 498 while the screen shows 512 gets none, and so cannot write
  // with the state of the wrong ticket.
  if (invoice == 0 || sale.invoice != invoice) return std::nullopt;
  return sale.readAs;
}

bool RefuseUnreadTicket(App& app, std::int64_t invoice, const std::optional<TicketState>& readAs,
                        const std::function<void()>& closeWindow) {
  // Invoice 0 passes, since there is no stored ticket whose state could have been read.
  if (invoice == 0 || readAs) return false;
  if (closeWindow) closeWindow();
  app.dialogs().msgBox("This ticket is not open on the sales screen: nothing was stored.", MsgButtons::OK,
                       "Sales Screen");
  return true;
}

bool TellIfTicketChanged(App& app, std::int64_t invoice, const std::optional<TicketState>& readAs,
                         const std::function<void()>& beforeTelling) {
  if (!readAs) return false;
  std::optional<TicketState> now;
  // A failed read says nothing about the ticket, so it counts as "not changed" and the caller goes
  // on with its own failure.
  if (!app.guard("TellIfTicketChanged", [&] { now = ReadTicketState(MainDatabase(app), invoice); })) return false;
  // Other tills' lines are no change of the ticket a line write rests on.
  if (StandsForLines(now, *readAs)) return false;
  // Runs before the box and before the screen turns to the ticket's new state, so the window is
  // gone by then.
  if (beforeTelling) beforeTelling();
  TellTicketChangedElsewhere(app, invoice, now);
  return true;
}

void TellLineChangedElsewhere(App& app) {
  app.dialogs().msgBox("This line was changed at another terminal: nothing was stored. It is shown as it now stands.",
                       MsgButtons::OK, "Ticket Changed");
}

void TellTicketChangedElsewhere(App& app, std::int64_t invoice, const std::optional<TicketState>& now) {
  // The order pad belonged to the sale as this terminal read it: it closes
  // with it, and writes no line on the ticket as it now stands.
  if (Form* pad = app.forms().find("fraQuick")) pad->unload();
  // None here means that no ticket was found any more, so there is nothing to reopen and the
  // screen is emptied after the box.
  if (!now) {
    app.dialogs().msgBox("This ticket was voided at another terminal: nothing was stored.", MsgButtons::OK,
                         "Ticket Changed");
    ClearSalesScreen(app);
    return;
  }
  // An empty status reads "open" and an empty pay method is left out with its comma: Paid, Cash
  // and 1250 cents give "(Paid, Cash, 12.50)", neither of the two gives "(open, 12.50)".
  app.dialogs().msgBox("This ticket was changed at another terminal (" +
                           (now->status.empty() ? std::string("open") : now->status) +
                           (now->payMethod.empty() ? std::string() : ", " + now->payMethod) + ", " +
                           CentsText(now->totalCents, "###0.00") + "): nothing was stored. It is shown as it now stands.",
                       MsgButtons::OK, "Ticket Changed");
  // Its status decides: a ticket paid elsewhere opens finished (Return,
  // Reprint), taking no line and no check-out.
  OpenTicketByStatus(app, invoice);
}

}  // namespace kelvaro
