// The sales screen's hand-offs to the check-out window: CHECK OUT, the
// hidden Bill Later and Print, which reprints a finished ticket's receipt or prints the
// kitchen ticket.
#include "core/printer_check.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/checkout_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

// Both layouts apply the log-in and manager rule.
void SalesScreen::cmdReceipt_Click() {
  App& a = app();
  if (!loggedIn()) {
    a.dialogs().msgBox("Please LOG IN Before Starting New Sale.", MsgButtons::OK, "Employee Must Be Logged In");
    return;
  }
  if (state().invoice == 0) return;
  const std::string employee = Trim(loggedInName());
  // Only the manager's log-in, never an employee's name, checks out another's ticket.
  if (Trim(state().header.server) != employee && !manager_) {
    a.dialogs().msgBox("Only A Manager Can Complete Check Out Previuosly Started By Employee.");
    return;
  }
  const CheckoutCalls& calls = a.state<CheckoutCalls>();
  if (calls.CheckOut) {
    if (Form* r = ShowBy(calls.Open, *this)) {
      // The order pad takes no presses while the ticket is at check-out.
      if (Form* pad = a.forms().find("fraQuick")) pad->disableUnder(*r);
      calls.CheckOut(a, checkoutTicket());
    }
  }
  Label6.setVisible(false);
  cboCombo.clear();
  cboCombo.setText("");
  cboCombo.setVisible(false);
  Frame2.setVisible(false);
}

// Saves the ticket as billed later through the check-out window, unseen.
void SalesScreen::cmdLater2_Click() {
  if (state().invoice == 0) return;
  if (auto& billLater = app().state<CheckoutCalls>().BillLater) billLater(app(), checkoutTicket());
}

bool SalesScreen::printTicket(const KitchenPrint& how) {
  App& a = app();
  if (!PrinterInstalled(a)) return false;
  if (wide()) ChooseReceiptPrinter(a);
  const bool finished = !state().header.customer.empty() && !cmdReceipt.enabled() &&
                        !a.state<SaleInProgress>().voidTicket;
  if (!finished) return printKitchenTicket(how);
  if (auto& print = a.state<CheckoutCalls>().PrintFinished) print(a, checkoutTicket());
  return false;
}

CheckoutTicket SalesScreen::checkoutTicket() const {
  return {sale(), wide(), employee_ ? std::to_string(*employee_) : std::string(), employeeName_, manager_,
          customerPhone_};
}

}  // namespace kelvaro
