// The refund button: Bill Later while a sale is taken; otherwise the refund
// of a stored ticket, after the upper password, through the return type
// window (a line picked, 1024 x 768) or straight to check-out in refund
// mode, whole or, during a partial return, for the marked lines. The hidden
// Return (cmdRefund2) is COMPLETE RETURN's hand-off.
#include "core/database/open_database.h"
#include "core/menu/menu_guard.h"
#include "core/settings.h"
#include "core/staffmenu/staff_state.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/business_type.h"
#include "sales/return_lines.h"
#include "sales/sales_screen.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

constexpr const char* kLogInTitle = "Employee Must Be Logged In";

// The pay-type button that shows the refunded ticket's pay method.
CommandButton* PayButtonOf(fraReceipt& r, const std::string& method) {
  struct Mark {
    const char* method;
    CommandButton fraReceipt::*button;
  };
  constexpr Mark kMarks[] = {{"Cash", &fraReceipt::cmdCash},
                             {"Credit Card", &fraReceipt::cmdCredit},
                             {"Check", &fraReceipt::cmdCheck},
                             {"In-House", &fraReceipt::cmdEmpl}};
  for (const Mark& m : kMarks)
    if (method == m.method) return &(r.*m.button);
  return nullptr;
}

}  // namespace

void SalesScreen::cmdRefund_Click() {
  App& a = app();
  if (cmdRefund.caption() == "Bill Late&R") {
    if (!wide()) {
      cmdLater2.press();
      cmdSubmenu.setVisible(false);
      return;
    }
    if (flxg.rowSel() == 0) {
      // Bill later goes by a picked line: say so rather than do nothing.
      if (flxg.rows() > 1)
        a.dialogs().msgBox("Please Select An Item On The Ticket, Then Press Bill Later.", MsgButtons::OK,
                           "Bill Later");
      return;
    }
    showAndWait("fraBillLater");
    return;
  }
  const bool newTicket = Has(Label41.caption(), "NEW");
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
  if (wide() && flxg.rowSel() > 0 && Has(Label41.caption(), "EDIT") && Val(lblReturn.caption()) == 1 &&
      cmdRefund.caption() != "Delete Refund") {
    Form* returns = showAndWait("fraReturns");
    if (returns && Trim(lblSaleType.caption()) == "Delivery") returns->control("cmdPartialReturn").setEnabled(false);
    return;
  }
  const auto invoice = static_cast<std::int64_t>(Val(txtSInvoice.text()));
  if (invoice == 0) return;
  if (wide() && cmdSelectReturn.visible() && Val(lblReturn.caption()) == 2) {
    bool marked = false;
    a.guard("cmdRefund_Click", [&] { marked = HasReturnMark(MainDatabase(a), invoice); });
    if (!marked) {
      a.dialogs().msgBox("No Item Has Been Selected For Return");
      return;
    }
  }
  handRefundToCheckout();
}

// COMPLETE RETURN: the whole invoice to check-out in refund mode.
void SalesScreen::cmdRefund2_Click() {
  if (cmdRefund.caption() == "Bill Late&R") {
    if (flxg.rowSel() != 0) showAndWait("fraBillLater");
    return;
  }
  if (Has(Label41.caption(), "NEW")) {
    cmdSubmenu.setVisible(false);
    return;
  }
  if (!loggedIn()) {
    app().dialogs().msgBox("Please LOG IN Before Starting New Sale.", MsgButtons::OK, kLogInTitle);
    cmdSubmenu.setVisible(false);
    return;
  }
  if (static_cast<std::int64_t>(Val(txtSInvoice.text())) == 0) return;
  handRefundToCheckout();
}

// The check-out window's load has fetched the stored invoice (its pay
// method, date and total); the screen's amounts, employee and customer
// follow, and the pay-type button of the invoice's own pay method, as the
// load read it from the ticket row, is marked.
void SalesScreen::handRefundToCheckout() {
  App& a = app();
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.show();
  disableUnder(r);
  if (wide()) {
    r.Frame4.setEnabled(false);
    r.Frame5.setEnabled(false);
    r.Label15.setVisible(false);
  }
  // Both layouts: without the mark FINISH / PRINT refuses the refund's receipt.
  r.lblPayment.setCaption(Trim(r.cboMethod.text()));
  if (CommandButton* paid = PayButtonOf(r, Trim(r.lblPayment.caption()))) paid->setBackColor(kPayTypeChosen);
  r.lblReceipt.setCaption(txtSInvoice.text());
  r.setCaption("Invoice Refund");
  if (wide()) r.lblSubTl.setCaption(lblSubTotal.caption());
  r.lblSubTotal.setCaption(lblTotalSales.caption());
  r.lblTax.setCaption(lblTotalTax.caption());
  r.lblEmployeeName.setCaption(lblEmployee.caption());
  r.lblEmployeeID.setCaption(lblEmpID.caption());
  if (wide()) r.cmdSaletype.setCaption(lblSaleType.caption());
  if (!lblCustomer.caption().empty()) r.txtCustomer.setText(lblCustomer.caption());
  else r.Check1.setValue(1);
  r.Command1.setCaption("REF&UND");
  if (!wide() && lblRefund.caption() == "Refund") r.lblDate.setCaption(TodayText(a));
  r.cmdDeleteRefund.setVisible(true);
  r.cboMethod.setEnabled(false);
  clearItemOptions();
  r.Frame1.setEnabled(false);
  // The total shown is the one REF&UND stores: for a partial return the
  // marked lines', not the whole ticket's the load showed.
  r.showTotals();
  if (Trim(a.state<BusinessType>().strBusinessType) != "Retail") return;
  const std::string& fee = a.state<CoreSettings>().strRestockFee;
  r.Label9.setCaption("Restocking Fee (%)");
  r.txtReceived.setText(fee);
  const double percent = LeadingNumber(fee);
  if (percent != 0)
    r.lblTotal.setCaption(Format(Variant((100 - percent) * (Val(r.lblTotal.caption()) / 100)), "##.00"));
}

}  // namespace kelvaro
