// fraReceipt: FINISH, FINISH / PRINT, the narrow receipt's run and the
// gathering of what a receipt prints.
#include <optional>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_calls.h"
#include "sales/ticket_lines.h"
#include "sales/refund_records.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/payment_records.h"
#include "tickets/checkout/sales_handoff.h"
#include "tickets/receipts/receipt_layouts.h"
#include "tickets/receipts/receipt_printing.h"

namespace kelvaro {

namespace {

// A loss of the server after the payment was stored says so: the sale stands.
constexpr const char* kSaleStored = "The sale was stored before the connection was lost.";

void CloseOrderPad(App& app) {
  if (Form* pad = app.forms().find("fraQuick")) pad->unload();
}

}  // namespace

bool fraReceipt::payTypeValid(const char* cardMessage) {
  const char* message = nullptr;
  if (noPayType()) message = "Please Select Payment Type To Continue..";
  else if (s_.payType == PayType::Credit) message = Trim(txtPayNumber.text()).empty() ? cardMessage : nullptr;
  else if (s_.payType == PayType::Check && Trim(txtExp.text()).empty())
    message = "Please Input Check Number To Continue..";
  if (message) app()->dialogs().msgBox(message);
  return message == nullptr;
}

// Asked once a check-out: FINISH / PRINT asks before printing and the FINISH
// it then presses does not ask again; a refund closes out nothing.
void fraReceipt::closeOutDuePickUp() {
  App& a = *app();
  if (closeOutAsked_ || refundMode() || s_.saleType != "Pick-Up") return;
  closeOutAsked_ = true;
  const std::optional<DateTime> date = ParseDateTime(shown(Shown::Date));
  if (!date || DayNumber(*date) > DayNumber(a.clock().now())) return;
  if (a.dialogs().msgBox("Would You Like To Close Out This Ticket ?", MsgButtons::YesNo, "Ticket Close Out") !=
      MsgAnswer::Yes)
    return;
  a.guard("Ticket Close Out",
          [&] { CloseOutPickup(MainDatabase(a), s_.invoice); });
}

void fraReceipt::Command2_Click() {
  App& a = *app();
  std::optional<App::ConnectionLossNote> stored;
  bool completed = false;  // the cashier was told so
  if (!refundMode() && visible()) {
    if (!payTypeValid("Please Input Credit Card Authorization /Approval Number To Continue..")) return;
    closeOutDuePickUp();
    closeOutAsked_ = false;
    // On a server the sales screen's checks as this window closes go with
    // the payment's commit (the print that stored the payment asked for them).
    if (!paymentWritten_) guardPayment("Command2_Click", [&] {
      MainDatabase(a);
      PrefetchPickupAndDeliveryChecks(a);
    });
    if (!paymentWritten_ && !Total()) return;
    stored.emplace(a, kSaleStored);
    // The lines as the payment's own transaction counted them.
    bool hasLines = paidLines_.value_or(0) > 0;
    if (!paidLines_)
      a.guard("Command2_Click", [&] {
        hasLines = TicketHasLines(MainDatabase(a), s_.invoice);
      });
    // One box for one press: a loss the press met after the payment was
    // stored has said so already.
    completed = hasLines && !a.connectionLossShown();
    if (completed) a.dialogs().msgBox("CHECK-OUT COMPLETED, THANK YOU", MsgButtons::OK, "Check-Out");
  }
  // Told the sale is stored, the cashier is not told of a loss of the
  // server as the screen is cleared: the next action shows the state.
  std::optional<App::QuietConnectionLoss> told;
  if (completed) told.emplace(a);
  ClearSalesScreen(a);
  CloseOrderPad(a);
  finishing_ = true;
  unload();
}

void fraReceipt::cmdPrint_Click() {
  App& a = *app();
  const bool shown = visible();
  // A refund's receipt asks for no number: the refund pays back as the ticket was paid.
  if (shown && !refundMode() && !payTypeValid("Please Input Credit Card Auth. or Approval Number To Continue.."))
    return;
  closeOutAsked_ = false;
  closeOutDuePickUp();
  // The payment record is written before anything prints, and not at all
  // when nothing can print.
  if (a.printers().count() == 0) {
    PrinterInstalled(a);
    return;
  }
  const std::int64_t invoice = s_.invoice;
  const bool paying = shown && !refundMode();
  // On a server the reads that follow go with the payment's commit: asked
  // for once the step's settings are read, which they would go with else.
  const auto opening = [&] { PrefetchReceiptPaperReads(MainDatabase(a), invoice); };
  if (!(paying ? guardPayment("cmdPrint_Click", opening) : a.guard("cmdPrint_Click", opening))) return;
  if (paying && !Total()) return;
  std::optional<App::ConnectionLossNote> stored;
  if (paying) stored.emplace(a, kSaleStored);
  std::string reprint;
  a.guard("cmdPrint_Click", [&] {
    receiptLines = LoadReceiptItems(a, flxg, invoice);
    Database& db = MainDatabase(a);
    reprint = TicketFieldText(db, invoice, TicketField::Reprint);
    // The receipt's own reads go with the kitchen ticket's mark.
    PrefetchReceiptReads(a, db, invoice, refundMode(), txtCustomer.text());
  });
  // A refund sends nothing to the kitchen.
  if (reprint != "Yes" && !refundMode())
    PrintKitchenTicket(a);
  if (!a.guard("cmdPrint_Click", [&] { ReloadSettings(a); })) return;
  // The payment stored above is the one the FINISH pressed below keeps.
  paymentWritten_ = paying;
  // The FINISH below unloads the window, which may already be gone when this
  // ends: the mark is cleared only on a window still loaded.
  struct Written {
    App& app;
    fraReceipt* form;
    ~Written() {
      if (app.forms().find<fraReceipt>() == form) form->paymentWritten_ = false;
    }
  } written{a, this};
  if (a.state<CoreSettings>().strUseReceiptPrinter == "Yes") {
    cmdPrint2_Click();
    return;
  }
  if (!printFullPageReceipt()) return;
  SelectPrinter(a, a.state<CoreSettings>().strMainPrinter);
  CloseOrderPad(a);
  Command2_Click();
}

void PrefetchReceiptReads(App& a, Database& db, std::int64_t invoice, bool refund, const std::string& customer) {
  if (refund) PrefetchRefundPayMethod(db, invoice);
  else PrefetchTicketPayMethod(db, invoice);
  if (Trim(customer) != "Quick Sale") PrefetchCustomerByName(db, customer);
  PrefetchInvoiceNote(db);
  PrefetchPickupAndDeliveryChecks(a);
}

void fraReceipt::openDrawerForCash(const std::string& payMethod) {
  if (app()->state<CoreSettings>().strCheckDrawer == "Y" && Trim(payMethod) == "Cash" && visible())
    OpenCashDrawer(*app());
}

bool fraReceipt::printFullPageReceipt() {
  App& a = *app();
  ChooseReceiptPrinter(a);
  if (!PrinterInstalled(a)) return false;
  const ReceiptData receipt = gatherReceipt(false);
  openDrawerForCash(receipt.payMethod);
  return a.guard("cmdPrint_Click", [&] {
    Printer& p = a.printers().printer();
    PrintFullPageBody(p, receipt, [&] { PrintInvoiceNote(a); });
    p.endDoc();
  });
}

// The narrow receipt on the receipt printer, then FINISH.
void fraReceipt::cmdPrint2_Click() {
  App& a = *app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  const ReceiptData receipt = gatherReceipt(true);
  openDrawerForCash(receipt.payMethod);
  if (!a.guard("cmdPrint2_Click", [&] {
        Printer& p = a.printers().printer();
        PrintNarrowBody(p, receipt, [&] { PrintInvoiceNote(a); });
        p.endDoc();
      }))
    return;
  SelectPrinter(a, a.state<CoreSettings>().strMainPrinter);
  Command2_Click();
}

// What the receipt prints: the window, its grid, the sales screen, the
// settings, and the ticket's rows (the pay method, pay number and discount
// as stored).
ReceiptData fraReceipt::gatherReceipt(bool narrow) {
  App& a = *app();
  const CoreSettings& s = a.state<CoreSettings>();
  ReceiptData r;
  r.refund = refundMode();
  r.invoice = s_.invoice;
  r.date = ParseDateTime(shown(Shown::Date));
  r.time = a.clock().now();
  r.customerText = txtCustomer.text();
  // The narrow receipt's subtotal is the ticket's total less its tax.
  r.subtotal = narrow ? s_.figures.ticketTotal - s_.figures.tax : s_.figures.subtotal;
  r.tax = s_.shownTax;
  r.total = s_.figures.total;
  r.discount = storedDiscountPercent();
  r.discountAsAmount = r.refund;
  if (s_.restockingFee) r.restockingFee = s_.restockingFeeCents;
  r.shipping = EntryCents(txtShipping.text()).value_or(0);
  r.chargeLabel = shown(Shown::ChargeName);
  r.payMethod = s_.method;
  r.received = txtReceived.text();
  r.balance = s_.balance;
  const SaleInProgress& sale = a.state<SaleInProgress>();
  r.saleType = sale.saleType;
  r.server = sale.server;
  r.businessName = s.strBusinessName;
  r.businessPhone = s.strBusinessPhone;
  r.businessAddress = {s.strAddress1, s.strAddress2, s.strAddress3, s.strAddress4};
  r.currency = s.strCurrencySymbol;
  r.retail = Trim(a.state<BusinessType>().strBusinessType) == "Retail";
  const auto item = [&](const SaleGridLine& l) {
    r.items.push_back({l.item, l.unitPrice, l.quantity, l.totalCents, l.taxCents, l.taxed});
  };
  for (const SaleGridLine& l : receiptLines) item(l);
  const std::int64_t invoice = s_.invoice;
  a.guard("cmdPrint_Click", [&] {
    Database& db = MainDatabase(a);
    const auto payment = [&](const std::vector<Variant>& row) {
      if (const std::string method = row[0].toTextOrEmpty(); !method.empty()) r.payMethod = method;
      r.payNumber = row[1].toTextOrEmpty();
      if (!row[2].isNull() && !row[2].isEmpty()) r.discount = Val(row[2].toTextOrEmpty());
    };
    bool returned = false;  // a return of the marked lines
    if (r.refund) {
      r.ticket = TicketFieldText(db, invoice, TicketField::Ticket);
      ForRefundPayMethod(db, invoice, [&](const std::vector<Variant>& row) {
        payment(row);
        returned = Trim(row[3].toTextOrEmpty()) == "P";
      });
    } else {
      // The ticket row gives its number with its payment.
      ForTicketPayMethod(db, invoice, [&](const std::vector<Variant>& row) {
        payment(row);
        r.ticket = row[3].toTextOrEmpty();
      });
    }
    if (Trim(r.customerText) != "Quick Sale") r.customer = FindCustomerByName(db, r.customerText);
    // A return's paper lists the lines given back and pays back no charge.
    if (returned) {
      r.shipping = 0;
      r.items.clear();
      for (const SaleGridLine& l : ReadReturnViewLineRows(db, invoice))
        if (l.marked()) item(l);
    }
  });
  return r;
}

}  // namespace kelvaro
