// The refund button: Bill Later while a sale is taken; otherwise the refund
// of a stored ticket, after the upper password, through the return type
// window (a line picked, 1024 x 768) or straight to check-out in refund
// mode, whole or, during a partial return, for the marked lines. The hidden
// Return (cmdRefund2) is COMPLETE RETURN's hand-off.
#include "core/database/open_database.h"
#include "core/menu/menu_guard.h"
#include "core/staffmenu/staff_state.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/checkout_calls.h"
#include "sales/open_invoice.h"
#include "sales/return_lines.h"
#include "sales/sales_screen.h"
#include "sales/ticket_window_calls.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

constexpr const char* kLogInTitle = "Employee Must Be Logged In";

}  // namespace

void SalesScreen::cmdRefund_Click() {
  App& a = app();
  if (sale().billLater) {
    if (!wide()) {
      const std::int64_t invoice = state().invoice;
      cmdLater2_Click();
      cmdSubmenu.setVisible(false);
      sayKeptPending(invoice);
      return;
    }
    if (flxg.rowSel() == 0) {
      // Bill later goes by a picked line: say so rather than do nothing.
      if (flxg.rows() > 1)
        a.dialogs().msgBox("Please Select An Item On The Ticket, Then Press Bill Later.", MsgButtons::OK,
                           "Bill Later");
      return;
    }
    ShowBy(a.state<TicketWindowCalls>().BillLater, *this);
    return;
  }
  const bool newTicket = sale().isNew();
  if (!wide() && newTicket) {
    cmdSubmenu.setVisible(false);
    return;
  }
  if (!loggedIn()) {
    a.dialogs().msgBox(wide() ? "Please LOG IN Before Refunding Sale Item." : "Please LOG IN Before Starting New Sale.",
                       MsgButtons::OK, kLogInTitle);
    if (!wide()) cmdSubmenu.setVisible(false);
    return;
  }
  // The upper password guards refunds on both layouts.
  std::string& refundApproved = a.state<StaffState>().strRefundApproved;
  if (refundApproved != "Yes" && !PasswordAllows(*this, PasswordLevel::Upper, "Refund")) return;
  refundApproved = "No";
  SpendApproval(a);
  if (newTicket) {
    cmdSubmenu.setVisible(false);
    return;
  }
  if (wide() && flxg.rowSel() > 0 && sale().editing() && !state().marks.partialReturn &&
      !state().marks.deletesRefund()) {
    if (const auto& returns = a.state<TicketWindowCalls>().Returns)
      returns(*this, Trim(sale().saleType) == "Delivery");
    return;
  }
  const auto invoice = state().invoice;
  if (invoice == 0) return;
  if (wide() && state().returnPicking && state().marks.partialReturn) {
    if (state().returnMarks.empty()) {
      a.dialogs().msgBox("No Item Has Been Selected For Return");
      return;
    }
  }
  handRefundToCheckout();
}

// The small layout keeps a ticket for later with no window of its own: once
// it is stored pending, a box says so and where it is found again.
void SalesScreen::sayKeptPending(std::int64_t invoice) {
  if (invoice == 0) return;
  std::string status;
  if (!app().guard("cmdRefund_Click",
                   [&] { status = TicketFieldText(MainDatabase(app()), invoice, TicketField::Status); }))
    return;
  if (Trim(status) != "Pending") return;
  app().dialogs().msgBox("Ticket # " + std::to_string(invoice) + " Is Kept Pending (Bill Later). It Is Found Again In " +
                             std::string(kSmallLayoutPendingPlace) + ".",
                         MsgButtons::OK, "Bill Later");
}

// COMPLETE RETURN: the whole invoice to check-out in refund mode.
void SalesScreen::cmdRefund2_Click() {
  if (sale().billLater) {
    if (flxg.rowSel() != 0) ShowBy(app().state<TicketWindowCalls>().BillLater, *this);
    return;
  }
  if (sale().isNew()) {
    cmdSubmenu.setVisible(false);
    return;
  }
  if (!loggedIn()) {
    app().dialogs().msgBox("Please LOG IN Before Starting New Sale.", MsgButtons::OK, kLogInTitle);
    cmdSubmenu.setVisible(false);
    return;
  }
  if (state().invoice == 0) return;
  handRefundToCheckout();
}

// Check-out opens in refund mode for the open ticket (the check-out window
// copies the screen's amounts, employee and customer); the item options go.
void SalesScreen::handRefundToCheckout() {
  const CheckoutCalls& calls = app().state<CheckoutCalls>();
  if (calls.Refund && ShowBy(calls.Open, *this)) calls.Refund(app(), checkoutTicket());
  clearItemOptions();
}

}  // namespace kelvaro
