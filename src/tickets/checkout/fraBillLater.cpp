// fraBillLater: layout, the suggested name, PAY NOW, PAY LATER and Cancel.
#include "tickets/checkout/fraBillLater.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/value/text.h"
#include "sales/open_invoice.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"
#include "sales/ticket_lines.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/payment_records.h"

namespace kelvaro {

fraBillLater::fraBillLater() : Form("fraBillLater") {
  setCaption("Customer Name");
  move(0, 0, 6240 + 120, 2880 + 510);
  txtCustomer.move(240, 240, 5775, 615);
  txtCustomer.setFont(Font{"MS Sans Serif", 14, true});
  txtCustomer.setText("Quick Sale");
  LimitBoxesToFields({{txtCustomer, "tblreceipt", "Customer"}});
  struct Button {
    CommandButton* button;
    Shape* shape;
    int left, top;
    const char* caption;
    Color colour;
  };
  const Button buttons[] = {
      {&cmdPend, &Shape1, 3480, 960, "PAY LATER", Color::fromRgb(255, 255, 192)},
      {&cmdPay, &Shape2, 3480, 1920, "PAY NOW", Color::fromRgb(255, 224, 192)},
      {&Command1, &Shape3, 240, 1920, "Cancel", Color::fromRgb(255, 255, 255)},
  };
  int tab = 1;
  for (const Button& b : buttons) {
    b.button->move(b.left, b.top, 2535, 735);
    b.button->setCaption(b.caption);
    b.button->setStyle(1);
    b.button->setBackColor(b.colour);
    b.button->setFont(Font{"MS Sans Serif", 12, true});
    b.button->setTabIndex(tab++);
    b.shape->move(b.left - 60, b.top - 60, 2655, 855);
  }
  txtCustomer.onClick = [this] { OpenPad(txtCustomer, Pad::TextKeyboard, PadFill::EmptyText); };
  cmdPay.onClick = [this] { cmdPay_Click(); };
  cmdPend.onClick = [this] { cmdPend_Click(); };
  Command1.onClick = [this] { unload(); };
}

void fraBillLater::Form_Load() {
  CentreOnScreen(*this);
  const std::string& name = app()->state<SaleInProgress>().customerName;
  if (!Trim(name).empty()) txtCustomer.setText(name);
}

void fraBillLater::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

bool SettleUnsettledBill(App& a, std::int64_t invoice) {
  UnsettledBill& unsettled = a.state<UnsettledBill>();
  if (unsettled.invoice == 0 || unsettled.invoice != invoice) return true;
  bool stored = false;
  std::optional<TicketState> now;
  if (!a.guard("cmdPay_Click", [&] {
        Database& db = MainDatabase(a);
        // Asked by a copy: the bill stays unsettled until the ticket is read too.
        stored = WriteKey(unsettled.key).settle(db, "Press it again once it answers.");
        if (stored) now = ReadTicketState(db, invoice);
      }))
    return false;
  const UnsettledBill bill = std::exchange(unsettled, UnsettledBill{});
  if (!stored) return true;
  if (now) KeepTicketStored(a, invoice, *now);
  if (bill.whenStored) bill.whenStored();
  return true;
}

void fraBillLater::cmdPay_Click() {
  App& a = *app();
  if (!SalesScreenLoaded(a)) return;
  if (!SettleUnsettledBill(a, a.state<SaleInProgress>().invoice)) return;
  a.guard("cmdPay_Click", [&] { RefreshSale(a); });
  CheckOutSale(a);
}

// The ticket is billed later in one write: read first (with what the
// check-out window and the kitchen ticket read of it), told at once when it
// no longer stands as the sales screen read it, or when its lines are no
// longer those the bill adds up. It is then stored as the check-out
// window's payment, whose transaction checks under its lock that it still
// stands so, with the kitchen ticket's mark when the ticket was not printed
// till now; only a bill so stored is asked "Send Ticket Items To Kitchen
// Printer ?" and printed for the kitchen. On a server: two exchanges, the
// write lock held in neither across a round trip, the indicators read after
// the commit.
void fraBillLater::cmdPend_Click() {
  App& a = *app();
  if (!SalesScreenLoaded(a)) return;
  if (Trim(txtCustomer.text()).empty()) txtCustomer.setText("Quick Sale");
  const std::string name = Trim(txtCustomer.text());
  const SaleInProgress& sale = a.state<SaleInProgress>();
  const std::int64_t invoice = sale.invoice;
  const std::optional<TicketState> readAs = SaleReadAs(a, invoice);
  if (!readAs) {
    unload();
    return;
  }
  // The bill this window sent before, its commit not known, is asked about
  // first: found stored, it is not sent again.
  UnsettledBill& unsettled = a.state<UnsettledBill>();
  std::optional<bool> sentBefore;
  std::shared_ptr<const PaymentTicketRead> read;
  auto kitchen = std::make_shared<KitchenPrint>();
  if (!a.guard("cmdPend_Click", [&] {
        Database& db = MainDatabase(a);
        // Asked by a copy: the bill stays unsettled until the reads after it are made too.
        if (unsettled.invoice == invoice)
          sentBefore = WriteKey(unsettled.key).settle(db, "Press PAY LATER again once it answers.");
        if (sale.editing()) PrefetchTicketPayment(db, invoice);  // the check-out window's load
        PrefetchTicketColumns(db, invoice, kKitchenTicketColumns);
        PrefetchSaleLines(db, invoice, LineOrder::Kitchen);
        read = ReadTicketForPayment(db, invoice, name);
        kitchen->read = ReadTicketColumns(db, invoice, kKitchenTicketColumns);
        kitchen->lines.emplace();
        ForEachSaleLine(db, invoice, LineOrder::Kitchen, [&](const std::vector<Variant>& line) {
          kitchen->lines->push_back(ReadSaleGridLine(line));
        });
      }))
    return;
  const TicketStanding found = StandingOf(*read);
  if (sentBefore) {
    const UnsettledBill bill = std::exchange(unsettled, UnsettledBill{});
    // Stored: the ticket is read as it stands, the press goes on as the
    // first one would have (its kitchen ticket, its close); the bill is not
    // sent again.
    if (*sentBefore && found.exists) {
      KeepTicketStored(a, invoice, found.state);
      fraReceipt& receipt = a.forms().get<fraReceipt>();
      receipt.show(fraReceipt::Shown::TenderName, "");
      ShowBillLaterCustomer(a, name);
      receipt.takeSettledPayment(bill.whenStored);
      a.guard("cmdPend_Click", [&] { PrefetchPickupAndDeliveryChecks(a); });
      SaveBilledLater(a);
      return;
    }
  }
  if (!found.exists || found.state != *readAs) {
    unload();
    TellTicketChangedElsewhere(a, invoice, found.exists ? std::optional<TicketState>(found.state) : std::nullopt);
    return;
  }
  // A ticket that stands closed (this till's own check-out paid it, or
  // stored it in-house) is never made pending: it is shown finished, as it
  // stands.
  if (IsClosedStatus(found.state.status)) {
    unload();
    a.guard("cmdPend_Click", [&] { OpenTicketByStatus(a, invoice); });
    return;
  }
  fraReceipt& receipt = a.forms().get<fraReceipt>();
  receipt.show(fraReceipt::Shown::TenderName, "");
  ShowBillLaterCustomer(a, name);
  // The kitchen question is asked only once the bill is known to stand:
  // stored by this press, stood so already, or found stored by its key after
  // a lost answer; a bill that lost to another terminal's write is told so
  // and asked nothing. The kitchen ticket's mark goes with the bill's commit
  // while the ticket was not printed till now and a printer can print it, so
  // the print takes no exchange of its own; a No, or a print that failed,
  // gives the mark back.
  receipt.payOnRead(
      read,
      [&a, kitchen] {
        const std::string reprint = kitchen->read ? kitchen->read->field("Reprint").toTextOrEmpty() : "";
        kitchen->marked = reprint == "No" && a.printers().count() > 0;
        return kitchen->marked;
      },
      [&a, kitchen, invoice] {
        const bool send = a.dialogs().msgBox("Send Ticket Items To Kitchen Printer ?", MsgButtons::YesNo,
                                             "Send To Kitchen") == MsgAnswer::Yes;
        if (send && PrintSaleTicket(a, *kitchen)) return;
        if (kitchen->marked) a.guard("cmdPend_Click", [&] { UnmarkTicketReprinted(MainDatabase(a), invoice); });
      });
  a.guard("cmdPend_Click", [&] { PrefetchPickupAndDeliveryChecks(a); });
  // Stored (or told it changed meanwhile), the check-out window's close
  // closes this one; a write that failed stored nothing and leaves it open
  // for the press to be made again.
  SaveBilledLater(a);
}

}  // namespace kelvaro
