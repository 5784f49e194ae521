// The sales screen's hand-offs to the check-out window: CHECK OUT, the
// hidden Bill Later and Print, which reprints a finished ticket's receipt or prints the
// kitchen ticket.
#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sales_screen.h"
#include "sales/sales_state.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {

namespace {

// The subtotal the check-out window adds the tax to: the 800 x 600 layout
// has no subtotal label and works it out from its total and tax.
std::string SubtotalOf(SalesScreen& s) {
  if (s.wide()) return s.lblSubTotal.caption();
  return MoneyText(Variant(Val(s.lblTotalSales.caption()) - Val(s.lblTotalTax.caption())));
}

void CopyTicket(SalesScreen& s, fraReceipt& r) {
  r.lblReceipt.setCaption(s.txtSInvoice.text());
  r.setCaption("CHECK OUT");
  r.lblSubTl.setCaption(SubtotalOf(s));
  r.lblSubTotal.setCaption(s.lblTotalSales.caption());
  r.lblTax.setCaption(s.lblTotalTax.caption());
  r.lblEmployeeName.setCaption(s.lblEmployee.caption());
  r.lblEmployeeID.setCaption(s.lblEmpID.caption());
}

}  // namespace

// Both layouts apply the log-in and manager rule.
void SalesScreen::cmdReceipt_Click() {
  App& a = app();
  if (lblEmployee.caption().empty()) {
    a.dialogs().msgBox("Please LOG IN Before Starting New Sale.", MsgButtons::OK, "Employee Must Be Logged In");
    return;
  }
  if (Val(txtSInvoice.text()) == 0) return;
  const std::string employee = Trim(lblEmployee.caption());
  if (Trim(lblServer.caption()) != employee && employee != "Manager") {
    a.dialogs().msgBox("Only A Manager Can Complete Check Out Previuosly Started By Employee.");
    return;
  }
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.show();
  disableUnder(r);
  // The order pad takes no presses while the ticket is at check-out.
  if (Form* pad = a.forms().find("fraQuick")) pad->disableUnder(r);
  if (wide()) {
    r.Frame5.setEnabled(false);
    r.lblPhone.setCaption(lblPhone.caption());
    r.txtCustomer.setText(lblCustomer.caption());
  }
  CopyTicket(*this, r);
  if (wide()) r.cmdSaletype.setCaption(lblSaleType.caption());
  r.Check1.setValue(1);
  if (wide()) {
    if (!lblCustomer2.caption().empty()) r.txtCustomer.setText(lblCustomer2.caption());
    r.showMethod(lblSaleType.caption() == "Employee" ? "In-House" : "Cash");
  } else {
    r.showMethod("Cash");
    if (!lblCustomer.caption().empty()) r.txtCustomer.setText(lblCustomer.caption());
  }
  r.cmdTotal2.press();
  Label6.setVisible(false);
  cboCombo.clear();
  cboCombo.setText("");
  cboCombo.setVisible(false);
  Frame2.setVisible(false);
}

// Saves the ticket as billed later through the check-out window, unseen.
void SalesScreen::cmdLater2_Click() {
  if (Val(txtSInvoice.text()) == 0) return;
  fraReceipt& r = app().forms().get<fraReceipt>();
  CopyTicket(*this, r);
  if (!lblCustomer.caption().empty()) r.txtCustomer.setText(lblCustomer.caption());
  else r.Check1.setValue(1);
  r.cboMethod.setListIndex(3);
  r.Command1.press();
  r.Command2.press();
}

void SalesScreen::cmdPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  if (wide()) ChooseReceiptPrinter(a);
  const bool finished = !lblCustomer.caption().empty() && !cmdReceipt.enabled() &&
                        a.state<SalesState>().strVoidTicket != "Yes";
  if (!finished) {
    cmdPrint2.press();
    return;
  }
  fraReceipt& r = a.forms().get<fraReceipt>();
  if (wide()) r.lblSubTl.setCaption(lblSubTotal.caption());
  r.lblSubTotal.setCaption(lblTotalSales.caption());
  r.lblTax.setCaption(lblTotalTax.caption());
  r.cmdPrint.press();
  if (fraReceipt* open = a.forms().find<fraReceipt>()) open->cmdExit.press();
}

}  // namespace kelvaro
