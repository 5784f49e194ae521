// fraReceipt: Total (the payment record, or the refund row), total2 (the
// totals shown without a write) and Invoice Search.
#include <utility>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/payment_record.h"

namespace kelvaro {

namespace {

bool Blank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

std::int64_t fraReceipt::discountCents() const {
  return !Blank(txtDiscountA.text()) ? AmountCents(txtDiscountA.text()) : figures_.discountWorkedOut;
}

std::int64_t fraReceipt::percentDiscountedTotal() const {
  return figures_.bill(AmountCents(txtShipping.text())) - PercentOfCents(figures_.ticketTotal, Val(txtDiscount.text()));
}

void fraReceipt::show(Shown which, std::string text) {
  Label* const labels[] = {&lblSubTl, &lblTax, &lblTotal, &lblBalance, &lblDate, &lblPhone, &Label7, &Label9};
  const auto index = static_cast<std::size_t>(which);
  labels[index]->setCaption(text);
  shown_[index] = std::move(text);
}

void fraReceipt::showTotal(std::int64_t cents, const char* pattern) {
  figures_.total = cents;
  show(Shown::Total, CentsText(cents, pattern));
}

// The total (discount, charge, restocking fee) and the change on the window.
bool fraReceipt::showTotals() {
  if (invoice_ == 0 || cboMethod.text().empty()) return false;
  showTotal(figures_.bill(AmountCents(txtShipping.text())) - discountCents());
  const std::string method = Trim(cboMethod.text());
  if (restockingFee_) {
    showTotal(PercentOfCents(figures_.total, 100 - Val(txtReceived.text())));
    Label10.setCaption(UCase(method) + " REFUND : ");
    show(Shown::Balance, shown(Shown::Total));
  } else {
    const std::int64_t received = AmountCents(txtReceived.text());
    show(Shown::Balance, LCase(method) == "cash" && received > figures_.total
                             ? CentsText(received - figures_.total, "####.00")
                             : "0");
  }
  return true;
}

void fraReceipt::showTicketAmounts(const std::optional<SaleTotals>& totals, SubtotalShown shown) {
  const SaleTotals amounts = totals.value_or(SaleTotals{});
  figures_.ticketTotal = amounts.total;
  figures_.tax = amounts.tax;
  lblSubTotal.setCaption(TotalText(totals));
  show(Shown::Tax, TaxText(totals));
  if (shown == SubtotalShown::Kept) return;
  figures_.subtotal = amounts.subtotal();
  show(Shown::Subtotal,
       shown == SubtotalShown::Wide ? SubtotalText(totals) : CentsText(amounts.subtotal(), "####.00"));
}

void fraReceipt::showMode(bool refund) {
  refund_ = refund;
  setCaption(refund ? "Invoice Refund" : "CHECK OUT");
}

void fraReceipt::showInvoice(std::int64_t invoice) {
  invoice_ = invoice;
  lblReceipt.setCaption(invoice == 0 ? std::string() : std::to_string(invoice));
}

void fraReceipt::showSaleType(const std::string& saleType) {
  saleType_ = saleType;
  cmdSaletype.setCaption(saleType);
}

void fraReceipt::showEmployee(const std::string& id, const std::string& name) {
  employeeId_ = id.empty() ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(Val(id)));
  lblEmployeeID.setCaption(id);
  employeeName_ = name;
  lblEmployeeName.setCaption(name);
}

void fraReceipt::takeRestockingFee(const std::string& percent) {
  restockingFee_ = true;
  show(Shown::TenderName, "Restocking Fee (%)");
  txtReceived.setText(percent);
  const double fee = LeadingNumber(percent);
  if (fee != 0) showTotal(PercentOfCents(figures_.total, 100 - fee), "##.00");
}

// The typed figures, each a money amount (named as its label shows it); the first
// refused one shows its message and takes the focus.
bool fraReceipt::acceptTypedFigures() {
  const std::string charge = Trim(shown(Shown::ChargeName)), tendered = Trim(shown(Shown::TenderName));
  const std::string_view chargeName = charge.empty() ? std::string_view("Shipping") : std::string_view(charge);
  const EntryText number = EntryText::WholeNumber;
  return AcceptMoneyEntries(*app(), {{&txtDiscount, "Discount (%)", MoneySign::NotNegative, number},
                                     {&txtDiscountA, "Discount Amnt.", MoneySign::NotNegative, number},
                                     {&txtShipping, chargeName, MoneySign::NotNegative, number},
                                     {&txtReceived, tendered, MoneySign::NotNegative, number}});
}

// Total: the window's figures stored as the ticket's payment record, or as
// the invoice's refund.
bool fraReceipt::Total() {
  App& a = *app();
  const std::int64_t invoice = invoice_;
  if (invoice == 0 || cboMethod.text().empty()) return false;
  if (visible() && !acceptTypedFigures()) return false;
  if (Blank(txtCustomer.text())) txtCustomer.setText("Quick Sale");
  const SaleInProgress& sale = a.state<SaleInProgress>();
  const bool edit = sale.editing();
  const std::string salesType = Trim(sale.saleType);
  showTotals();
  const double discountPercent = Blank(txtDiscount.text()) && !Blank(txtDiscountA.text())
                                     ? static_cast<double>(figures_.discountWorkedOut) / 100.0
                                     : Val(txtDiscount.text());
  const auto amount = [](std::int64_t cents) { return static_cast<double>(cents) / 100.0; };
  const PaymentFigures figures{txtCustomer.text(),
                               cboMethod.text(),
                               cboCardtype.text(),
                               txtPayNumber.text(),
                               txtExp.text(),
                               amount(figures_.subtotal),
                               discountPercent,
                               amount(ChargedTaxCents(figures_.subtotal, figures_.tax, discountCents())),
                               amount(AmountCents(txtShipping.text())),
                               amount(figures_.total)};
  if (refundMode()) {
    Frame3.setEnabled(true);
    RefundPayment r;
    r.invoice = invoice;
    r.date = TodayText(a);
    r.time = Format(Variant(a.clock().now()), "Long Time");
    r.phone = Trim(shown(Shown::Phone));
    r.figures = figures;
    if (sale.billLater) r.figures.total = sale.totalAmount();
    r.empId = employeeId_.value_or(0);
    r.employee = employeeName_;
    r.saleType = sale.saleType;
    r.rfType.assign(1, sale.returnPicking ? 'P' : ' ');
    r.collected = manager();
    r.cancelDelivery = salesType == "Delivery";
    bool added = false;
    if (!guardPayment("Command1_Click", [&] { added = AddRefund(MainDatabase(a), r); })) return false;
    if (!added) {
      a.dialogs().msgBox("This Invoice Has Already Been Refunded");
      return false;
    }
    // The refund is stored: the press says so in one box, and a loss of the
    // server as it goes on (its receipt) is shown by the next action.
    const App::QuietConnectionLoss told(a);
    EndReturnPicking(a);
    a.dialogs().msgBox("Invoice Refund Complete.");
    cmdPrint.press();
    if (Form* returns = a.forms().find("fraReturns")) returns->unload();
    a.changed("tblrefund");
    return true;
  }
  if (visible() && noPayType()) {
    a.dialogs().msgBox("Please Select a Payment Type To Continue");
    return false;
  }
  SalePayment p;
  p.invoice = invoice;
  p.date = shown(Shown::Date);
  p.figures = figures;
  // A check-out stamps its time; a delayed order keeps the time it was taken
  // for, and a stored ticket opened again (to refund, reprint or look at)
  // keeps the time of its own check-out.
  if (!a.state<SaleInProgress>().delayed && !restoringOpened_)
    p.time = Format(Variant(a.clock().now()), "Long Time");
  const bool dispatching = salesType == "Delivery Dispatch";
  // The load's store of an opened ticket runs before any employee is handed
  // in: it keeps the ticket's own employee.
  if (!dispatching && employeeId_) p.employee = std::pair{*employeeId_, employeeName_};
  p.collected = manager();
  // A ticket stored as a delivery: its status follows payment and billing.
  p.ifDelivery = SalePayment::DeliveryRule{dispatching ? StatusScope::None : StatusScope::DeliveryMethods,
                                           !dispatching && !edit ? std::optional<std::string>("No") : std::nullopt};
  p.contactOf = Trim(txtCustomer.text());
  paidLines_.reset();
  if (!guardPayment("Command1_Click", [&] { paidLines_ = WriteSalePayment(MainDatabase(a), p); })) return false;
  return true;
}

// The cashier is told what became of the sale: a commit the server was asked
// about and stored is no failure; one it could not be asked about may have
// been stored; any other loss stored nothing (the transaction's writes went
// with it).
bool fraReceipt::guardPayment(const char* source, const std::function<void()>& step) {
  const std::string what = refundMode() ? "refund" : "sale";
  return app()->guard(source, [&] {
    try {
      step();
    } catch (const CommitNotKnown& e) {
      throw RuntimeError(err::kConnectionFailed,
                         "The connection to the database server was lost before it said whether the " + what +
                             " was stored; look the ticket up once the server answers again.",
                         e.source());
    } catch (const RuntimeError& e) {
      if (e.number() != err::kConnectionFailed) throw;
      throw RuntimeError(err::kConnectionFailed,
                         "The connection to the database server was lost; the " + what + " was not stored.",
                         e.source());
    }
  });
}

// The totals and the change as the window opens or a pay type is chosen;
// the payment record waits for Total.
void fraReceipt::cmdTotal2_Click() {
  if (invoice_ == 0 || cboMethod.text().empty()) return;
  showTotal(percentDiscountedTotal());
  const std::int64_t received = AmountCents(txtReceived.text());
  show(Shown::Balance, Trim(cboMethod.text()) == "Cash" && received != 0
                           ? CentsText(received - figures_.total, "####.00")
                           : "0");
}

void fraReceipt::showMethod(const std::string& method) {
  const int entry = cboMethod.findItem(method);
  if (entry < 0) return;
  auto reaction = std::exchange(cboMethod.onClick, nullptr);
  cboMethod.setListIndex(entry);
  cboMethod.onClick = std::move(reaction);
}

void fraReceipt::cmdSearch_Click() {
  App& a = *app();
  const std::int64_t invoice = CLng(Variant(Val(txtSearch.text())));
  if (invoice == 0) return;
  a.guard("cmdSearch_Click", [&] {
    const std::optional<std::vector<Variant>> found = ReadTicketPayment(MainDatabase(a), invoice);
    if (!found) {
      a.dialogs().msgBox("Invoice Not Found !", MsgButtons::OK, "Searching for Invoice");
      return;
    }
    const std::vector<Variant>& row = *found;
    showInvoice(invoice);
    show(Shown::Date, row[1].toTextOrEmpty());
    txtCustomer.setText(row[2].toTextOrEmpty());
    showMethod(row[3].toTextOrEmpty());
    cboCardtype.setText(row[4].toTextOrEmpty());
    txtPayNumber.setText(row[5].toTextOrEmpty());
    txtExp.setText(row[6].toTextOrEmpty());
    // The stored amounts are shown as stored and kept in cents.
    figures_.subtotal = AmountCents(row[7].toTextOrEmpty());
    figures_.tax = AmountCents(row[8].toTextOrEmpty());
    figures_.total = AmountCents(row[11].toTextOrEmpty());
    show(Shown::Subtotal, row[7].toTextOrEmpty());
    show(Shown::Tax, row[8].toTextOrEmpty());
    txtDiscount.setText(row[9].toTextOrEmpty());
    txtShipping.setText(row[10].toTextOrEmpty());
    show(Shown::Total, row[11].toTextOrEmpty());
  });
}

}  // namespace kelvaro
