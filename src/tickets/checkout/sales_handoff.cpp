// The sales screen's hand-offs to the check-out window: CHECK OUT, the
// hidden Bill Later, the reprint of a finished ticket's receipt, and the
// refund or return of the open ticket.
#include "tickets/checkout/sales_handoff.h"

#include <string>

#include "core/database/business_type.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/checkout_calls.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/receipts/receipt_printing.h"

namespace kelvaro {

namespace {

// The subtotal the check-out window adds the tax to: the 800 x 600 layout
// shows none and writes it as an amount of its own.
fraReceipt::SubtotalShown SubtotalOf(const CheckoutTicket& t) {
  return t.wide ? fraReceipt::SubtotalShown::Wide : fraReceipt::SubtotalShown::Small;
}
// The same where the small layout leaves the subtotal as the load showed it.
fraReceipt::SubtotalShown WideSubtotalOf(const CheckoutTicket& t) {
  return t.wide ? fraReceipt::SubtotalShown::Wide : fraReceipt::SubtotalShown::Kept;
}

void CopyTicket(const CheckoutTicket& t, fraReceipt& r) {
  r.showInvoice(t.sale.invoice);
  r.showMode(false);
  r.showTicketAmounts(t.sale.totals, SubtotalOf(t));
  r.showEmployee(t.empId, t.employee, t.manager);
}

}  // namespace

// The sales screen has shown the window over itself (CheckoutCalls::Open).
void CheckOutTicket(App& a, const CheckoutTicket& t) {
  fraReceipt& r = a.forms().get<fraReceipt>();
  const SaleOnScreen& sale = t.sale;
  if (!SettleUnsettledBill(a, sale.invoice)) return r.exit();
  if (t.wide) {
    r.Frame5.setEnabled(false);
    r.show(fraReceipt::Shown::Phone, t.phone);
    r.txtCustomer.setText(sale.customer);
  }
  CopyTicket(t, r);
  r.showSaleType(sale.saleType);
  r.setQuickSale(true);
  if (t.wide) {
    if (!sale.customerName.empty()) r.txtCustomer.setText(sale.customerName);
    r.showMethod(sale.saleType == "Employee" ? "In-House" : "Cash");
  } else {
    r.showMethod("Cash");
    if (!sale.customer.empty()) r.txtCustomer.setText(sale.customer);
  }
  r.showTotalsAsOpened();
  r.openForPayment();
}

void BillTicketLater(App& a, const CheckoutTicket& t) {
  fraReceipt& r = a.forms().get<fraReceipt>();
  CopyTicket(t, r);
  if (!t.sale.customer.empty()) r.txtCustomer.setText(t.sale.customer);
  else r.setQuickSale(true);
  r.chooseMethod(3);
  if (r.storePayment()) {
    r.followStoredPayment();
    r.finish();
    return;
  }
  // A ticket changed at another terminal was told so and shown as it stands:
  // the window is gone and there is nothing to finish. A write that failed
  // (its box shown) stored nothing: the ticket stays on the screen, and the
  // Bill Later window open, for the press to be made again.
  if (a.forms().find<fraReceipt>() == &r) r.closeUnseen();
}

void PrintFinishedTicket(App& a, const CheckoutTicket& t) {
  fraReceipt& r = a.forms().get<fraReceipt>();
  r.showTicketAmounts(t.sale.totals, WideSubtotalOf(t));
  r.finishAndPrint();
  if (fraReceipt* open = a.forms().find<fraReceipt>()) open->exit();
}

void PrefetchFinishedTicketPrint(App& a, Database& db, std::int64_t invoice, const std::string& customer,
                                 bool kitchenDue) {
  PrefetchTicketPayment(db, invoice);
  PrefetchReceiptPaperReads(db, invoice);
  if (!kitchenDue) PrefetchReceiptReads(a, db, invoice, false, customer);
}

// The sales screen has shown the window over itself (CheckoutCalls::Open),
// whose load has fetched the stored invoice (its pay method, date and
// total); the screen's amounts, employee and customer follow, and the
// pay-type button of the invoice's own pay method, as the load read it from
// the ticket row, is marked.
void RefundTicket(App& a, const CheckoutTicket& t) {
  fraReceipt& r = a.forms().get<fraReceipt>();
  // A refund keeps the stored ticket's date, customer and sale type: on both
  // layouts their panel is locked and shows the ticket's sale type.
  r.Frame4.setEnabled(false);
  if (t.wide) {
    r.Frame5.setEnabled(false);
    r.Label15.setVisible(false);
  }
  // Both layouts: without the mark FINISH / PRINT refuses the refund's receipt.
  r.markPaidMethod(Trim(r.method()));
  const SaleOnScreen& sale = t.sale;
  r.showInvoice(sale.invoice);
  r.showMode(true);
  r.showTicketAmounts(sale.totals, WideSubtotalOf(t));
  r.showEmployee(t.empId, t.employee, t.manager);
  r.showSaleType(sale.saleType);
  if (!sale.customer.empty()) r.txtCustomer.setText(sale.customer);
  else r.setQuickSale(true);
  r.Command1.setCaption("REF&UND");
  if (!t.wide && sale.refund) r.show(fraReceipt::Shown::Date, TodayText(a));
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
