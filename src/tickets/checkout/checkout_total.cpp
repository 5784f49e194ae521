// fraReceipt: Total (the payment record, or the refund row), total2 (the
// totals shown without a write) and Invoice Search.
#include <utility>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/open_invoice.h"
#include "sales/return_lines.h"
#include "sales/sale_calls.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/payment_records.h"
#include "tickets/receipts/receipt_printing.h"

namespace kelvaro {

namespace {

bool Blank(const std::string& text) { return Trim(text).empty(); }

// A box's amount where FINISH took it or the figures shown already say it
// refuses it (discountPassesBill): 0 for a refused text.
std::int64_t TakenCents(const std::string& text) { return EntryCents(text).value_or(0); }

}  // namespace

bool fraReceipt::storedDiscountStands() const {
  return s_.opened && Blank(txtDiscountA.text()) && txtDiscount.text() == s_.opened->discountText &&
         s_.figures.ticketTotal == s_.opened->goods;
}

std::int64_t fraReceipt::discountCents() const {
  if (!Blank(txtDiscountA.text())) return TakenCents(txtDiscountA.text());
  return storedDiscountStands() ? s_.opened->discount : s_.figures.discountWorkedOut;
}

std::int64_t fraReceipt::totalDue() const {
  return s_.refund && s_.opened ? refundDue() : s_.figures.bill(TakenCents(txtShipping.text())) - discountCents();
}

std::int64_t fraReceipt::refundDue() const {
  if (!app()->state<SaleInProgress>().returnPicking) return s_.opened->total;
  // The returned lines' amounts, less their share of what the discount took
  // off the ticket's lines, rounded half away from zero.
  const std::int64_t returned = s_.figures.ticketTotal;
  if (s_.opened->goods <= 0 || s_.opened->discount <= 0) return returned;
  const std::int64_t scaled = 2 * s_.opened->discount * returned;
  return returned - (scaled + (scaled < 0 ? -s_.opened->goods : s_.opened->goods)) / (2 * s_.opened->goods);
}

std::int64_t fraReceipt::refundTax() const {
  if (!app()->state<SaleInProgress>().returnPicking) return s_.opened->tax;
  const std::int64_t returnedTax = s_.figures.tax;
  return ChargedTaxCents(s_.figures.ticketTotal - returnedTax, returnedTax, s_.figures.ticketTotal - refundDue());
}

void fraReceipt::drawTax() {
  if (s_.refund && s_.opened) {
    showTax(refundTax());
    return;
  }
  if (discountPassesBill()) {  // no share of a discount FINISH refuses
    showTax(s_.figures.tax);
    return;
  }
  const std::int64_t discount = discountCents();
  if (discount == 0) return;
  showTax(ChargedTaxCents(s_.figures.subtotal, s_.figures.tax, discount));
}

void fraReceipt::show(Shown which, std::string text) {
  s_.shown[static_cast<std::size_t>(which)] = std::move(text);
  draw();
}

void fraReceipt::showTax(std::int64_t cents, std::optional<std::string> text) {
  s_.shownTax = cents;
  show(Shown::Tax, text ? std::move(*text) : CentsText(cents, "####.00"));
}

void fraReceipt::showBalance(std::int64_t cents) {
  s_.balance = cents;
  show(Shown::Balance, cents == 0 ? std::string("0") : CentsText(cents, "####.00"));
}

void fraReceipt::showTotal(std::int64_t cents, const char* pattern) {
  s_.figures.total = cents;
  show(Shown::Total, CentsText(cents, pattern));
  drawTax();
}

// The total (discount, charge, restocking fee) and the change on the window.
bool fraReceipt::showTotals() {
  if (s_.invoice == 0 || s_.method.empty()) return false;
  showTotal(totalDue());
  if (discountPassesBill()) {
    // While a box holds a figure FINISH refuses (150 %, more than the bill,
    // a charge or an amount that is no plain one), no total from it and no
    // change from it are shown.
    show(Shown::Total, std::string());
    s_.balance = 0;
    show(Shown::Balance, std::string());
    return true;
  }
  const std::string method = Trim(s_.method);
  if (s_.restockingFee) {
    // A fee that is no percent shows no refund; FINISH names its box.
    const std::optional<double> fee = PercentEntry(txtReceived.text());
    if (!fee) {
      s_.restockingFeeCents = 0;
      show(Shown::Total, std::string());
      return true;
    }
    const std::int64_t due = s_.figures.total;
    showTotal(PercentOfCents(due, 100 - *fee));
    s_.restockingFeeCents = due - s_.figures.total;
    Label10.setCaption(UCase(method) + " REFUND : ");
    showBalance(s_.figures.total);
  } else {
    // Cash tendered that FINISH refuses ("1e3", "8,25") shows no change.
    const std::optional<std::int64_t> received = EntryCents(txtReceived.text());
    if (!received) {
      s_.balance = 0;
      show(Shown::Balance, std::string());
      return true;
    }
    showBalance(LCase(method) == "cash" && *received > s_.figures.total ? *received - s_.figures.total : 0);
  }
  return true;
}

void fraReceipt::showTicketAmounts(const std::optional<SaleTotals>& totals, SubtotalShown shown) {
  const SaleTotals amounts = totals.value_or(SaleTotals{});
  s_.figures.ticketTotal = amounts.total;
  s_.figures.tax = amounts.tax;
  lblSubTotal.setCaption(TotalText(totals));
  showTax(amounts.tax, TaxText(totals));
  // An opened ticket whose lines changed takes its stored percent off the new lines.
  if (s_.opened && !storedDiscountStands() && Blank(txtDiscountA.text()))
    s_.figures.discountWorkedOut = PercentOfCents(s_.figures.ticketTotal, typedDiscountPercent());
  if (shown != SubtotalShown::Kept) {
    s_.figures.subtotal = amounts.subtotal();
    show(Shown::Subtotal,
         shown == SubtotalShown::Wide ? SubtotalText(totals) : CentsText(amounts.subtotal(), "####.00"));
  }
  drawTax();
}

void fraReceipt::showMode(bool refund) {
  s_.refund = refund;
  draw();
}

void fraReceipt::showInvoice(std::int64_t invoice) {
  s_.invoice = invoice;
  draw();
}

void fraReceipt::showSaleType(const std::string& saleType) {
  s_.saleType = saleType;
  draw();
}

void fraReceipt::showEmployee(const std::string& id, const std::string& name, bool manager) {
  s_.employeeId = id.empty() ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(Val(id)));
  s_.employeeName = name;
  s_.manager = manager;
  draw();
}

void fraReceipt::takeRestockingFee(const std::string& percent) {
  s_.restockingFee = true;
  show(Shown::TenderName, "Restocking Fee (%)");
  txtReceived.setText(percent);
  const std::optional<double> fee = PercentEntry(percent);
  if (!fee || *fee == 0) return;
  const std::int64_t due = s_.figures.total;
  showTotal(PercentOfCents(due, 100 - *fee), "##.00");
  s_.restockingFeeCents = due - s_.figures.total;
}

// The typed figures, each a money amount (named as its label shows it); the first
// refused one shows its message and takes the focus.
bool fraReceipt::acceptTypedFigures() {
  const std::string charge = Trim(shown(Shown::ChargeName)), tendered = Trim(shown(Shown::TenderName));
  const std::string_view chargeName = charge.empty() ? std::string_view("Shipping") : std::string_view(charge);
  // The restocking fee is a percent of the refund, the tendered cash money.
  return acceptDiscountPercent() &&
         AcceptMoneyEntries(*app(), {{&txtDiscount, "Discount (%)"},
                                     {&txtDiscountA, "Discount Amnt."},
                                     {&txtShipping, chargeName}}) &&
         (s_.restockingFee ? AcceptPercentEntries(*app(), {{&txtReceived, tendered}})
                           : AcceptMoneyEntries(*app(), {{&txtReceived, tendered}})) &&
         acceptDiscount();
}

// A discount never passes the bill: a percent of 0 to 100, an amount of at
// most the bill with its charge.
namespace {

bool RefuseDiscount(App& app, TextBox& box, const std::string& message) {
  app.dialogs().msgBox(message, MsgButtons::OK, "Money Amount");
  box.setFocus();
  return false;
}

bool AmountWithin(std::int64_t cents, std::int64_t bill) { return cents >= 0 && cents <= bill; }

}  // namespace

bool fraReceipt::discountPassesBill() const {
  if (s_.refund) return false;
  const std::optional<std::int64_t> charge = EntryCents(txtShipping.text());
  if (!charge) return true;
  if (!Blank(txtDiscountA.text())) {
    const std::optional<std::int64_t> amount = EntryCents(txtDiscountA.text());
    return !amount || !AmountWithin(*amount, s_.figures.bill(*charge));
  }
  return !Blank(txtDiscount.text()) && !PercentEntry(txtDiscount.text());
}

double fraReceipt::typedDiscountPercent() const { return PercentEntry(txtDiscount.text()).value_or(0); }

bool fraReceipt::acceptDiscountPercent() {
  if (Blank(txtDiscount.text())) return true;
  if (PercentEntry(txtDiscount.text())) return true;
  return RefuseDiscount(*app(), txtDiscount, "Discount (%) must be between 0 and 100.");
}

bool fraReceipt::acceptDiscount() {
  const std::int64_t bill = s_.figures.bill(TakenCents(txtShipping.text()));
  if (Blank(txtDiscountA.text()) || TakenCents(txtDiscountA.text()) <= bill) return true;
  return RefuseDiscount(*app(), txtDiscountA,
                        "Discount Amnt. must be between 0.00 and " + CentsText(bill, "###0.00") + ".");
}

bool fraReceipt::acceptTendered() {
  if (s_.restockingFee || Trim(s_.method) != "Cash" || Blank(txtReceived.text())) return true;
  if (TakenCents(txtReceived.text()) >= s_.figures.total) return true;
  app()->dialogs().msgBox("The cash tendered (" + CentsText(TakenCents(txtReceived.text()), "###0.00") +
                              ") is less than the total (" + CentsText(s_.figures.total, "###0.00") +
                              "): the sale stays open. Leave the box empty for exact cash.",
                          MsgButtons::OK, "Check-Out");
  txtReceived.setFocus();
  return false;
}

// The amount typed decides, as it does the Total (discountCents): its
// percent of the bill, whatever the percent box still holds ("0").
double fraReceipt::storedDiscountPercent() const {
  return !Blank(txtDiscountA.text()) ? static_cast<double>(s_.figures.discountWorkedOut) / 100.0
                                     : typedDiscountPercent();
}

PaymentFigures fraReceipt::paymentFigures() const {
  const double discountPercent = storedDiscountPercent();
  const auto amount = [](std::int64_t cents) { return static_cast<double>(cents) / 100.0; };
  return PaymentFigures{txtCustomer.text(),
                        s_.method,
                        s_.cardType,
                        txtPayNumber.text(),
                        txtExp.text(),
                        amount(s_.figures.subtotal),
                        discountPercent,
                        amount(ChargedTaxCents(s_.figures.subtotal, s_.figures.tax, discountCents())),
                        amount(TakenCents(txtShipping.text())),
                        amount(s_.figures.total)};
}

namespace {

// Two payments alike to the cent, their texts as typed.
bool SamePayment(const PaymentFigures& a, const PaymentFigures& b) {
  const auto cents = [](double amount) { return HeldCents(amount); };
  return a.customer == b.customer && a.payMethod == b.payMethod && a.cardType == b.cardType &&
         a.payNumber == b.payNumber && a.payExp == b.payExp && cents(a.subtotal) == cents(b.subtotal) &&
         cents(a.discount) == cents(b.discount) && cents(a.tax) == cents(b.tax) &&
         cents(a.shipping) == cents(b.shipping) && cents(a.total) == cents(b.total);
}

}  // namespace

// The ticket's state as this terminal read it: as this window's own payment
// left it, else as this window opened it, else as the sales screen showing
// it read it; none when none did.
std::optional<TicketState> fraReceipt::readAs() const {
  if (own_) return own_->state;
  if (s_.opened) return s_.opened->state;
  const SaleInProgress& sale = app()->state<SaleInProgress>();
  if (sale.invoice == s_.invoice) return sale.readAs;
  return std::nullopt;
}

// Total: the window's figures stored as the ticket's payment record, or as
// the invoice's refund.
bool fraReceipt::Total() {
  App& a = *app();
  const std::int64_t invoice = s_.invoice;
  if (invoice == 0 || s_.method.empty()) return false;
  if (visible() && !acceptTypedFigures()) return false;
  if (Blank(txtCustomer.text())) txtCustomer.setText("Quick Sale");
  const SaleInProgress& sale = a.state<SaleInProgress>();
  const bool edit = sale.editing();
  const std::string salesType = Trim(sale.saleType);
  // The total follows the boxes as they are, however their text came.
  workOutDiscount();
  showTotals();
  PaymentFigures figures = paymentFigures();
  if (refundMode()) {
    // A ticket never paid (billed later) has nothing to pay back; its way out is the void.
    if (s_.opened && !s_.opened->paid) {
      a.dialogs().msgBox("This Invoice Was Never Paid: There Is Nothing To Refund.");
      return false;
    }
    // A refund stores the ticket's own figures; a return what it pays back
    // for the returned lines, their share of the discount already off: its
    // subtotal and charged tax add up to its total, without the charge.
    if (s_.opened) {
      const bool ret = sale.returnPicking;
      const auto amount = [](std::int64_t cents) { return static_cast<double>(cents) / 100.0; };
      figures.subtotal = amount(ret ? s_.figures.total - refundTax() : s_.opened->subtotal);
      figures.tax = amount(refundTax());
      figures.shipping = amount(ret ? 0 : s_.opened->shipping);
      if (ret) figures.discount = 0;
    }
    Frame3.setEnabled(true);
    RefundPayment r;
    r.invoice = invoice;
    r.date = TodayText(a);
    r.time = Format(Variant(a.clock().now()), "Long Time");
    r.phone = Trim(shown(Shown::Phone));
    r.figures = figures;
    if (sale.billLater) r.figures.total = sale.totalAmount();
    r.empId = s_.employeeId.value_or(0);
    r.employee = s_.employeeName;
    r.saleType = sale.saleType;
    r.rfType.assign(1, sale.returnPicking ? 'P' : ' ');
    r.collected = manager();
    r.cancelDelivery = salesType == "Delivery";
    if (!manager()) r.onDuty = s_.employeeId;
    // A partial return pays for the lines this terminal picked, as its
    // return view read them.
    if (sale.returnPicking) {
      r.returnedLines = sale.returnMarks;
      r.returnView = sale.returnRead;
    }
    // Stored only while the ticket stands as this terminal read it, and
    // while no other terminal refunded it meanwhile.
    const std::optional<TicketState> asRead = readAs();
    RefundOutcome outcome;
    // On a server the refund paper's first reads go with the refund's commit,
    // a return's lines given back among them (read after the commit: its marks).
    if (!guardPayment("Command1_Click", [&] {
          Database& db = MainDatabase(a);
          PrefetchReceiptPaperReads(db, invoice);
          if (sale.returnPicking) PrefetchReturnViewLines(db, invoice);
          outcome = AddRefund(db, r, asRead);
        }))
      return false;
    if (outcome.kind == RefundOutcome::Kind::Refunded) {
      a.dialogs().msgBox("This Invoice Has Already Been Refunded");
      return false;
    }
    if (outcome.kind == RefundOutcome::Kind::Changed) {
      unload();
      TellTicketChangedElsewhere(a, invoice, outcome.now);
      // A partial return goes on over its return view as the lines now
      // stand, nothing picked.
      if (a.state<SaleInProgress>().returnPicking) RefreshSaleReturns(a);
      return false;
    }
    if (outcome.kind == RefundOutcome::Kind::OffDuty) {
      unload();
      RefuseOffDutySale(a);
      return false;
    }
    // The refund is stored: the press says so in one box, and a loss of the
    // server as it goes on (its receipt) is shown by the next action.
    const App::QuietConnectionLoss told(a);
    // What this window stored becomes what it and the sales screen read.
    if (outcome.now) {
      if (s_.opened) s_.opened->state = *outcome.now;
      KeepTicketStored(a, invoice, *outcome.now);
    }
    EndReturnPicking(a);
    a.dialogs().msgBox("Invoice Refund Complete.");
    cmdPrint_Click();
    if (Form* returns = a.forms().find("fraReturns")) returns->unload();
    a.changed("tblrefund");
    return true;
  }
  if (visible() && noPayType()) {
    a.dialogs().msgBox("Please Select a Payment Type To Continue");
    return false;
  }
  // No check or card payment is stored without the number FINISH asks for.
  if (visible() && !payTypeValid("Please Input Credit Card Authorization /Approval Number To Continue..")) return false;
  if (visible() && !acceptTendered()) return false;
  // Found stored since its commit was not known: nothing more to store.
  if (std::exchange(settledStored_, false)) {
    readAtOpen_.reset();
    kitchenMark_ = nullptr;
    paidLines_.reset();
    return true;
  }
  // An opened ticket the cashier changed nothing of keeps its row as it is,
  // its collected mark included.
  if (s_.opened && SamePayment(figures, s_.opened->stored) &&
      shown(Shown::Date) == s_.opened->date) {
    paidLines_.reset();
    return true;
  }
  const SalePayment::Lines lines{s_.figures.ticketTotal, s_.figures.tax};
  // Pressed again over this window's own payment with the same figures:
  // stored already, nothing more to store.
  if (own_ && SamePayment(figures, own_->figures) && shown(Shown::Date) == own_->date &&
      lines == own_->lines) {
    paidLines_ = own_->lineCount;
    return true;
  }
  SalePayment p;
  p.invoice = invoice;
  p.date = shown(Shown::Date);
  p.figures = figures;
  // A check-out stamps its time; a delayed order keeps the time it was taken
  // for, and a stored ticket opened again (to refund, reprint or look at)
  // keeps the time of its own check-out.
  if (!a.state<SaleInProgress>().delayed) p.time = Format(Variant(a.clock().now()), "Long Time");
  const bool dispatching = salesType == "Delivery Dispatch";
  if (!dispatching && s_.employeeId) p.employee = std::pair{*s_.employeeId, s_.employeeName};
  p.collected = manager();
  if (!dispatching && !manager()) p.onDuty = s_.employeeId;
  // A ticket stored as a delivery: its status follows payment and billing.
  p.ifDelivery = SalePayment::DeliveryRule{dispatching ? StatusScope::None : StatusScope::DeliveryMethods,
                                           !dispatching && !edit ? std::optional<std::string>("No") : std::nullopt};
  p.contactOf = Trim(txtCustomer.text());
  // Stored only while the ticket stands as this terminal read it, over the
  // lines these figures were worked out from.
  p.asRead = readAs();
  p.lines = lines;
  p.readAtOpen = std::exchange(readAtOpen_, nullptr);  // once: a payment refused reads again
  // The kitchen ticket's mark, for a payment that stands on what its press
  // read.
  if (const std::function<bool()> mark = std::exchange(kitchenMark_, nullptr); mark && StandsOnRead(p))
    p.kitchenMark = mark();
  paidLines_.reset();
  TicketStanding found;
  // A bill with a follow-up keeps its key, asked by its next press.
  WriteKey key;
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!guardPayment("Command1_Click", [&] {
        WritePlan plan;
        plan.write = [&](Database& db) {
          paidLines_ = WriteSalePayment(db, p, &found);
          return WriteOutcome::Stored;
        };
        if (whenStored_) plan.key = &key;
        outcome = RunWrite(MainDatabase(a), plan);
      }))
    return false;
  if (outcome == WriteOutcome::NotKnown) {
    a.state<UnsettledBill>() = UnsettledBill{invoice, key, whenStored_};
    a.reportError(err::kConnectionFailed, paymentNotKnownText(), key.told()->source());
    return false;
  }
  if (!paidLines_) {
    if (found.offDuty) {
      // Closed out at another terminal: nothing stored, the ticket stays
      // pending, and the employee is logged out of the sales screen.
      unload();
      RefuseOffDutySale(a);
      return false;
    }
    showChangedElsewhere(found);
    return false;
  }
  // What this terminal stored is what it read: here, and on the sales
  // screen that shows the ticket.
  own_ = OwnPayment{found.state, figures, p.date, lines, *paidLines_};
  KeepTicketStored(a, invoice, found.state);
  if (p.employee) KeepServerStored(a, invoice, p.employee->second);
  return true;
}

SaleTypeStored fraReceipt::storeSaleType(const std::string& saleType) {
  App& a = *app();
  using Kind = SaleTypeStored::Kind;
  const std::int64_t invoice = s_.invoice;
  if (invoice == 0) return {Kind::Stored, 0};
  const std::optional<TicketState> asRead = readAs();
  std::optional<std::int64_t> ticket;
  std::optional<TicketState> now;
  if (!a.guard("Command1_Click", [&] {
        Database& db = MainDatabase(a);
        if (asRead) ticket = SetTicketSaleType(a, invoice, saleType, *asRead);
        if (!ticket) now = ReadTicketState(db, invoice);
      }))
    return {Kind::Failed, 0};
  if (ticket) return {Kind::Stored, *ticket};
  unload();
  TellTicketChangedElsewhere(a, invoice, now);
  return {Kind::Refused, 0};
}

// A payment that stored nothing: the ticket was voided, paid or changed at
// another terminal, or its stored lines are not the ones this window added
// up (changed elsewhere, or a read of this terminal's own that failed). The
// cashier is told in a box of its own; the ticket is then shown as it now
// stands: gone, reopened on the sales screen, or its stored lines' amounts
// here, to be checked out again.
void fraReceipt::showChangedElsewhere(const TicketStanding& found) {
  App& a = *app();
  if (tellIfChangedElsewhere(found)) return;
  // Lines written elsewhere moved its kept total: the window reads it so.
  keepStandingRead(found.state);
  a.dialogs().msgBox("This ticket's stored lines are not the ones this window added up: nothing was stored. Its "
                     "stored lines come to " + CentsText(found.lines.total, "###0.00") + "; check it out again.",
                     MsgButtons::OK, "Ticket Changed");
  if (s_.opened) s_.opened->goods = found.lines.total;
  showTicketAmounts(SaleTotals{found.lines.total, found.lines.tax}, SubtotalShown::Small);
  showTotals();
}

void fraReceipt::keepStandingRead(const TicketState& found) {
  const std::optional<TicketState> read = readAs();
  if (!read || *read == found) return;
  if (own_) own_->state = found;
  if (s_.opened) s_.opened->state = found;
  KeepTicketStored(*app(), s_.invoice, found);
}

bool fraReceipt::tellIfChangedElsewhere(const TicketStanding& found) {
  App& a = *app();
  const std::int64_t invoice = s_.invoice;
  const TicketState read = readAs().value_or(found.state);
  // Lines written elsewhere are told by the lines (showChangedElsewhere).
  if (found.exists && (read == found.state || MovedOnlyByLines(found.state, read))) return false;
  if (!found.exists)
    if (Form* pad = a.forms().find("fraQuick")) pad->unload();
  unload();
  TellTicketChangedElsewhere(a, invoice, found.exists ? std::optional<TicketState>(found.state) : std::nullopt);
  return true;
}

// The hold is asked for before the read (and in its exchange on a server):
// a void under way at another terminal ends first, and the read finds the
// ticket gone.
bool fraReceipt::openForPayment() {
  App& a = *app();
  const std::int64_t invoice = s_.invoice;
  if (invoice == 0) return true;  // no ticket yet: nothing to hold
  held_ = invoice;
  std::shared_ptr<const PaymentTicketRead> read;
  if (!a.guard("cmdReceipt_Click",
               [&] { read = ReadPaymentTicket(MainDatabase(a), invoice, Trim(txtCustomer.text())); })) {
    unload();
    return false;
  }
  if (tellIfChangedElsewhere(StandingOf(*read))) return false;
  readAtOpen_ = std::move(read);
  return true;
}

// The cashier is told what became of the sale: a commit the server was asked
// about and stored is no failure; one it could not be asked about may have
// been stored; any other loss stored nothing (the transaction's writes went
// with it).
std::string fraReceipt::paymentNotKnownText() const {
  return std::string("The connection to the database server was lost before it said whether the ") +
         (refundMode() ? "refund" : "sale") + " was stored; look the ticket up once the server answers again.";
}

bool fraReceipt::guardPayment(const char* source, const std::function<void()>& step) {
  const std::string what = refundMode() ? "refund" : "sale";
  return app()->guard(source, [&] {
    try {
      step();
    } catch (const CommitNotKnown& e) {
      throw RuntimeError(err::kConnectionFailed, paymentNotKnownText(), e.source());
    } catch (const RuntimeError& e) {
      if (e.number() != err::kConnectionFailed) throw;
      throw RuntimeError(err::kConnectionFailed,
                         "The connection to the database server was lost; the " + what + " was not stored.",
                         e.source());
    }
  });
}

void fraReceipt::payOnRead(std::shared_ptr<const PaymentTicketRead> read, std::function<bool()> kitchenMark,
                           std::function<void()> whenStored) {
  readAtOpen_ = std::move(read);
  kitchenMark_ = std::move(kitchenMark);
  whenStored_ = std::move(whenStored);
}

void fraReceipt::takeSettledPayment(std::function<void()> whenStored) {
  settledStored_ = true;
  whenStored_ = std::move(whenStored);
}

void fraReceipt::followStoredPayment() {
  if (std::function<void()> follow = std::exchange(whenStored_, nullptr)) follow();
}

// The totals and the change as the window opens or a pay type is chosen;
// the payment record waits for Total.
void fraReceipt::cmdTotal2_Click() {
  if (s_.invoice == 0 || s_.method.empty()) return;
  showTotal(totalDue());
  if (discountPassesBill()) {  // as showTotals: no figure FINISH refuses
    show(Shown::Total, std::string());
    s_.balance = 0;
    show(Shown::Balance, std::string());
    return;
  }
  const std::optional<std::int64_t> received = EntryCents(txtReceived.text());
  if (!received) {
    s_.balance = 0;
    show(Shown::Balance, std::string());
    return;
  }
  showBalance(Trim(s_.method) == "Cash" && *received != 0 ? *received - s_.figures.total : 0);
}

void fraReceipt::showMethod(const std::string& method) {
  const int entry = cboMethod.findItem(method);
  if (entry < 0) return;
  auto reaction = std::exchange(cboMethod.onClick, nullptr);
  cboMethod.setListIndex(entry);
  cboMethod.onClick = std::move(reaction);
  s_.method = cboMethod.list(entry);
}

void fraReceipt::cmdSearch_Click() {
  const std::int64_t invoice = WholeNumberEntry(txtSearch.text()).value_or(0);
  if (invoice != 0) openStoredTicket(invoice);
}

bool fraReceipt::openStoredTicket(std::int64_t invoice) {
  App& a = *app();
  std::optional<QueryRow> found;
  if (!a.guard("cmdSearch_Click", [&] { found = ReadTicketPayment(MainDatabase(a), invoice); })) return false;
  if (!found) {
    a.dialogs().msgBox("Invoice Not Found !", MsgButtons::OK, "Searching for Invoice");
    return false;
  }
  const QueryRow& row = *found;
  const auto text = [&](const char* field) { return row.field(field).toTextOrEmpty(); };
  const auto cents = [&](const char* field) { return StoredCents(row.field(field)); };
  showInvoice(invoice);
  show(Shown::Date, text("Date"));
  txtCustomer.setText(text("Customer"));
  showMethod(text("PayMethod"));
  s_.cardType = text("Cardtype");
  txtPayNumber.setText(text("paynumber"));
  txtExp.setText(text("PayExp"));
  txtDiscount.setText(text("Discount"));
  txtShipping.setText(text("Shipping"));
  OpenedTicket t;
  t.subtotal = cents("Subtotal");
  t.tax = cents("Tax");
  t.shipping = cents("Shipping");
  t.total = cents("Total");
  t.goods = row.field("LinesTotal").isNull() ? t.subtotal + t.tax : row.field("LinesTotal").toInt64();
  t.discount = std::max<std::int64_t>(t.goods + t.shipping - t.total, 0);
  t.discountText = txtDiscount.text();
  t.date = text("Date");
  const std::string status = Trim(text("Status"));
  t.paid = !status.empty() && status != "Pending";
  t.state = TicketStateOf(row);
  // The figures the row holds, as the window would write them again.
  s_.figures.subtotal = t.subtotal;
  s_.figures.tax = row.field("LinesTax").isNull() ? t.tax : row.field("LinesTax").toInt64();
  s_.figures.ticketTotal = t.goods;
  s_.figures.discountWorkedOut = 0;
  t.stored = PaymentFigures{text("Customer"), s_.method, text("Cardtype"), text("paynumber"), text("PayExp"),
                            static_cast<double>(t.subtotal) / 100.0, Val(text("Discount")),
                            static_cast<double>(t.tax) / 100.0, static_cast<double>(t.shipping) / 100.0,
                            static_cast<double>(t.total) / 100.0};
  s_.opened = std::move(t);
  // The stored amounts are shown as stored.
  show(Shown::Subtotal, text("Subtotal"));
  showTax(s_.opened->tax, text("Tax"));
  s_.figures.total = s_.opened->total;
  show(Shown::Total, text("Total"));
  return true;
}

}  // namespace kelvaro
