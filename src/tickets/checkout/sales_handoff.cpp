// The sales screen's hand-offs to the check-out window: CHECK OUT, the
// hidden Bill Later, the reprint of a finished ticket's receipt, and the
// refund or return of the open ticket.
#include "tickets/checkout/sales_handoff.h"

#include <string>

#include "core/database/business_type.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/sales_screen.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {

namespace {

// The amounts of the ticket on the screen, in cents.
const std::optional<SaleTotals>& TotalsOf(SalesScreen& s) { return s.sale().totals; }

// The subtotal the check-out window adds the tax to: the 800 x 600 layout
// shows none and writes it as an amount of its own.
fraReceipt::SubtotalShown SubtotalOf(SalesScreen& s) {
  return s.wide() ? fraReceipt::SubtotalShown::Wide : fraReceipt::SubtotalShown::Small;
}
// The same where the small layout leaves the subtotal as the load showed it.
fraReceipt::SubtotalShown WideSubtotalOf(SalesScreen& s) {
  return s.wide() ? fraReceipt::SubtotalShown::Wide : fraReceipt::SubtotalShown::Kept;
}

void CopyTicket(SalesScreen& s, fraReceipt& r) {
  r.showInvoice(s.sale().invoice);
  r.showMode(false);
  r.showTicketAmounts(TotalsOf(s), SubtotalOf(s));
  r.showEmployee(s.lblEmpID.caption(), s.lblEmployee.caption());
}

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

void CheckOutTicket(SalesScreen& s) {
  App& a = s.app();
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.show();
  s.disableUnder(r);
  // The order pad takes no presses while the ticket is at check-out.
  if (Form* pad = a.forms().find("fraQuick")) pad->disableUnder(r);
  const SaleInProgress& sale = s.sale();
  if (s.wide()) {
    r.Frame5.setEnabled(false);
    r.lblPhone.setCaption(s.lblPhone.caption());
    r.txtCustomer.setText(sale.customer);
  }
  CopyTicket(s, r);
  if (s.wide()) r.showSaleType(sale.saleType);
  r.Check1.setValue(1);
  if (s.wide()) {
    if (!sale.customerName.empty()) r.txtCustomer.setText(sale.customerName);
    r.showMethod(sale.saleType == "Employee" ? "In-House" : "Cash");
  } else {
    r.showMethod("Cash");
    if (!sale.customer.empty()) r.txtCustomer.setText(sale.customer);
  }
  r.cmdTotal2.press();
}

void BillTicketLater(SalesScreen& s) {
  fraReceipt& r = s.app().forms().get<fraReceipt>();
  CopyTicket(s, r);
  if (!s.sale().customer.empty()) r.txtCustomer.setText(s.sale().customer);
  else r.Check1.setValue(1);
  r.cboMethod.setListIndex(3);
  r.Command1.press();
  r.Command2.press();
}

void PrintFinishedTicket(SalesScreen& s) {
  App& a = s.app();
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.showTicketAmounts(TotalsOf(s), WideSubtotalOf(s));
  r.cmdPrint.press();
  if (fraReceipt* open = a.forms().find<fraReceipt>()) open->cmdExit.press();
}

// The check-out window's load has fetched the stored invoice (its pay
// method, date and total); the screen's amounts, employee and customer
// follow, and the pay-type button of the invoice's own pay method, as the
// load read it from the ticket row, is marked.
void RefundTicket(SalesScreen& s) {
  App& a = s.app();
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.show();
  s.disableUnder(r);
  if (s.wide()) {
    r.Frame4.setEnabled(false);
    r.Frame5.setEnabled(false);
    r.Label15.setVisible(false);
  }
  // Both layouts: without the mark FINISH / PRINT refuses the refund's receipt.
  r.lblPayment.setCaption(Trim(r.cboMethod.text()));
  if (CommandButton* paid = PayButtonOf(r, Trim(r.lblPayment.caption()))) paid->setBackColor(kPayTypeChosen);
  const SaleInProgress& sale = s.sale();
  r.showInvoice(sale.invoice);
  r.showMode(true);
  r.showTicketAmounts(TotalsOf(s), WideSubtotalOf(s));
  r.showEmployee(s.lblEmpID.caption(), s.lblEmployee.caption());
  if (s.wide()) r.showSaleType(sale.saleType);
  if (!sale.customer.empty()) r.txtCustomer.setText(sale.customer);
  else r.Check1.setValue(1);
  r.Command1.setCaption("REF&UND");
  if (!s.wide() && sale.refund) r.lblDate.setCaption(TodayText(a));
  r.cmdDeleteRefund.setVisible(true);
  r.cboMethod.setEnabled(false);
  r.Frame1.setEnabled(false);
  // The total shown is the one REF&UND stores: for a partial return the
  // marked lines', not the whole ticket's the load showed.
  r.showTotals();
  if (Trim(a.state<BusinessType>().strBusinessType) != "Retail") return;
  r.takeRestockingFee(a.state<CoreSettings>().strRestockFee);
}

}  // namespace kelvaro
