// fraReceipt: the check-out window ("CHECK OUT" for a sale, "Invoice Refund"
// for a refund). The sales screen hands in the sale's amounts in cents and
// the employee who checks out, and calls the window's operations (the
// totals shown, the payment stored, FINISH, FINISH / PRINT, Exit). The
// window keeps one typed state (State) and paints its controls from it
// (draw); a stored ticket opened again is loaded into it as its row holds
// it, and is written again only when the cashier changed a figure.
//
// Split by topic: fraReceipt.cpp (layout, load, Cancel, closing),
// checkout_pay.cpp (pay types, customer, sale type, date, amount boxes,
// keys), checkout_total.cpp (Total, total2, Invoice Search),
// checkout_finish.cpp (FINISH, FINISH / PRINT and the receipts' hand-over).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "sales/checkout_calls.h"
#include "sales/refund_records.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/checkout/payment_records.h"

namespace kelvaro {

inline constexpr Color kPayTypeWhite{0xFFFFFF};
inline constexpr Color kPayTypeChosen = Color::fromRgb(255, 224, 192);

class App;

// A Bill Later whose payment's commit was not known (the link lost with the
// commit in flight, the server not to be asked): its key, and what was to
// follow it once stored (the kitchen ticket, its mark sent with the bill).
// The next PAY LATER of that ticket asks the server first; found stored, it
// stores nothing more and the follow-up runs then.
struct UnsettledBill {
  std::int64_t invoice = 0;
  WriteKey key;
  std::function<void()> whenStored;
};

class fraReceipt : public Form {
 public:
  fraReceipt();

  Frame Frame2{this, "Frame2"};
  Label Label12{this, "Label12"};
  // The ticket panel
  Frame Frame4{this, "Frame4"};
  Label Label5{this, "Label5"};
  Label lblReceipt{this, "lblReceipt"};
  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  Label Label14{this, "Label14"};
  Label lblEmployeeName{this, "lblEmployeeName"};
  CommandButton cmdSaletype{this, "cmdSaletype"};
  CommandButton cmdCustomer{this, "cmdCustomer"};
  CommandButton cmdQuickSale{this, "cmdQuickSale"};
  TextBox txtCustomer{this, "txtCustomer"};
  CheckBox Check1{this, "Check1"};
  Label lblPhone{this, "lblPhone"};
  Label lblEmployeeID{this, "lblEmployeeID"};
  Label lblSubTotal{this, "lblSubTotal"};
  TextBox txtSearch{this, "txtSearch"};
  CommandButton cmdSearch{this, "cmdSearch"};
  CommandButton cmdTotal2{this, "cmdTotal2"};
  CommandButton cmdPrint2{this, "cmdPrint2"};
  CommandButton cmdExit{this, "cmdExit"};
  // The pay-type panel
  Frame Frame1{this, "Frame1"};
  CommandButton cmdCash{this, "cmdCash"};
  CommandButton cmdCredit{this, "cmdCredit"};
  CommandButton cmdCheck{this, "cmdCheck"};
  CommandButton cmdEmpl{this, "cmdEmpl"};
  Label Label15{this, "Label15"};
  Label Label3{this, "Label3"};
  TextBox txtPayNumber{this, "txtPayNumber"};
  Label Label1{this, "Label1"};
  TextBox txtExp{this, "txtExp"};
  Label Label2{this, "Label2"};
  ComboBox cboMethod{this, "cboMethod"};
  // The amounts panel
  Frame Frame5{this, "Frame5"};
  Label Label4{this, "Label4"};
  Label lblSubTl{this, "lblSubTl"};
  Label Label8{this, "Label8"};
  Label lblTax{this, "lblTax"};
  Label Label6{this, "Label6"};
  TextBox txtDiscount{this, "txtDiscount"};
  Label Label11{this, "Label11"};
  TextBox txtDiscountA{this, "txtDiscountA"};
  Label Label7{this, "Label7"};
  TextBox txtShipping{this, "txtShipping"};
  Label Label9{this, "Label9"};
  TextBox txtReceived{this, "txtReceived"};
  Label lblDiscount{this, "lblDiscount"};
  Label lblPayment{this, "lblPayment"};
  Label Label13{this, "Label13"};
  ComboBox cboCardtype{this, "cboCardtype"};
  // The finish panel and the totals below
  Frame Frame3{this, "Frame3"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdDeleteRefund{this, "cmdDeleteRefund"};
  Label lblTotal{this, "lblTotal"};
  Label Label10{this, "Label10"};
  Label lblBalance{this, "lblBalance"};
  // The ticket's lines in receipt order, never on view; the receipts read
  // them typed, from receiptLines (row r of the grid is receiptLines[r - 1]).
  Grid flxg{this, "flxg"};
  std::vector<SaleGridLine> receiptLines;

  bool refundMode() const { return s_.refund; }
  // This window stored the sale's payment (Tota&L): the ticket stands paid.
  bool paidHere() const;
  // The window checks out a sale ("CHECK OUT") or refunds one ("Invoice Refund").
  void showMode(bool refund);
  // The ticket being checked out (0: none), shown in lblReceipt.
  std::int64_t invoice() const { return s_.invoice; }
  void showInvoice(std::int64_t invoice);
  // The sale's type as the sales screen hands it in, shown on cmdSaletype.
  void showSaleType(const std::string& saleType);
  // Shows a pay method in cboMethod without the reaction of a user's choice.
  void showMethod(const std::string& method);
  // The pay method the payment record takes (cboMethod's entry, kept typed);
  // chooseMethod picks an entry with the reaction of a choice.
  const std::string& method() const { return s_.method; }
  void chooseMethod(int entry);
  // The chosen pay type, drawn as the colour of its button.
  enum class PayType { None, Cash, Credit, Check, Employee };
  PayType payType() const { return s_.payType; }
  bool noPayType() const { return s_.payType == PayType::None; }
  // A refund marks the ticket's own pay method's button (none for a method
  // without one, "Bill Later") and shows its word.
  void markPaidMethod(const std::string& method);
  // The ticket is a quick sale (the hidden Check1 drawn from it): set, the
  // customer box reads "Quick Sale".
  bool quickSale() const { return s_.quickSale; }
  void setQuickSale(bool on);
  // Which customer button was pressed last, drawn as its colour.
  enum class CustomerChoice { None, Directory, QuickSale };
  // The operations the sales screen's hand-offs run: the totals shown
  // (total2), the payment stored (Total), FINISH, FINISH / PRINT and Exit.
  void showTotalsAsOpened() { cmdTotal2_Click(); }
  // The sale's ticket read for its payment and held in check-out at this
  // terminal while the window is open (no other terminal voids it
  // meanwhile). A ticket voided or settled at another terminal since the
  // sales screen read it is told so and the window closes; so does a read
  // that failed (its box shown). False then.
  bool openForPayment();
  // Bill Later's payment, which one press stores: the ticket as that press
  // read it (ReadTicketForPayment), which the payment's transaction checks;
  // whether the kitchen ticket's mark goes with it, decided as it is sent
  // (asking nothing: no question is asked of a payment before it is known
  // to stand); and what follows once it is stored (the kitchen question and
  // ticket), for the next storePayment.
  void payOnRead(std::shared_ptr<const PaymentTicketRead> read, std::function<bool()> kitchenMark,
                 std::function<void()> whenStored);
  bool storePayment() { return Total(); }
  // The payment an earlier press sent was found stored since (UnsettledBill):
  // the next storePayment stores nothing, and `whenStored` follows it.
  void takeSettledPayment(std::function<void()> whenStored);
  // What payOnRead gave to follow the payment stored, run once.
  void followStoredPayment();
  // A sale type chosen over the window (the sale-type chooser), stored on
  // the ticket while it stands as this window read it; else told as every
  // write changed elsewhere, and the window closed.
  SaleTypeStored storeSaleType(const std::string& saleType);
  void finish() { Command2_Click(); }
  // The unseen window closed after a write that stored nothing (its box
  // shown): the sales screen, its indicators and the Bill Later window are
  // left as they were.
  void closeUnseen();
  void finishAndPrint() { cmdPrint_Click(); }
  void exit() { cmdExit_Click(); }
  // The total (discount, charge, restocking fee) and the change worked out
  // from the figures and the typed boxes and shown, nothing written; false
  // while no invoice or pay method is in the window.
  bool showTotals();
  // The discount as an amount in cents (typed, or worked out from a typed percent).
  std::int64_t discountCents() const;

  // How the ticket's subtotal is shown as the sales screen hands it in: as
  // the wide screen writes it, as the 800 x 600 one does (an amount of its
  // own), or left as the load showed it.
  enum class SubtotalShown { Wide, Small, Kept };
  // The sale's amounts (none: nothing added up yet) become the figures and
  // are shown in the amount labels.
  void showTicketAmounts(const std::optional<SaleTotals>& totals, SubtotalShown shown);
  // The employee who checks out (their id as the sales screen shows it,
  // "" for none) is kept and shown.
  void showEmployee(const std::string& id, const std::string& name, bool manager);
  // A retail refund keeps a restocking fee: the tendered box then holds its
  // percent, and the total is what is refunded after it.
  void takeRestockingFee(const std::string& percent);

  // The texts of the window's figure and name labels, kept by the one writer
  // that draws each (lblSubTl, lblTax, lblTotal, lblBalance, lblDate,
  // lblPhone, Label7, Label9): the receipt, the payment record and the
  // messages read these, never the labels.
  enum class Shown { Subtotal, Tax, Total, Balance, Date, Phone, ChargeName, TenderName };
  void show(Shown which, std::string text);
  const std::string& shown(Shown which) const { return s_.shown[static_cast<std::size_t>(which)]; }

  // A stored ticket opened again (edit, reprint, refund, return, collect),
  // as its row holds it: check-out shows and prints these figures, refunds
  // from them and writes the row again only when the cashier changed one.
  struct OpenedTicket {
    std::int64_t subtotal = 0, tax = 0, shipping = 0, total = 0;  // as stored; tax: what was charged
    std::int64_t goods = 0;     // its lines with their tax, before the discount
    std::int64_t discount = 0;  // what the discount took off: goods and charge less the total
    std::string discountText;   // the stored percent as the discount box shows it
    std::string date;
    bool paid = false;          // money was taken for it (not billed later, never paid)
    PaymentFigures stored;      // the payment as stored, to tell a change from none
    TicketState state;          // its state as read, for the payment's check
  };
  const std::optional<OpenedTicket>& opened() const { return s_.opened; }
  // The ticket's stored payment loaded into the window (Invoice Search); false
  // when it is not found (the message is shown) or cannot be read.
  bool openStoredTicket(std::int64_t invoice);

  const CheckoutFigures& figures() const { return s_.figures; }
  std::optional<std::int64_t> employeeId() const { return s_.employeeId; }
  bool restockingFee() const { return s_.restockingFee; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_KeyPress(int& keyAscii) override;
  void Form_KeyUp(int& keyCode, int shift) override;

 private:
  // A letter key of the window: the button it presses or the box it
  // moves the focus to (checkout_pay.cpp).
  struct KeyCommand {
    char key;
    CommandButton fraReceipt::* press;
    TextBox fraReceipt::* focus;
  };
  const KeyCommand* keyCommand(int keyCode) const;
  void layoutControls();
  void bindEvents();
  // fraReceipt.cpp
  void Command3_Click();
  void cmdExit_Click();
  // checkout_refund_delete.cpp
  void cmdDeleteRefund_Click();
  // checkout_pay.cpp
  void payTypeChosen(PayType type);
  void cmdCash_Click();
  void cmdCredit_Click();
  void cmdCheck_Click();
  void cmdEmpl_Click();
  void cboMethod_Click();
  void cmdQuickSale_Click();
  void cmdCustomer_Click();
  void cmdSaletype_Click();
  void cmdDate_Click();
  void txtDiscount_Changed();
  void txtDiscountA_Changed();
  // checkout_total.cpp
  void Command1_Click() { Total(); }
  bool Total();  // false when the press stopped or failed
  // The ticket's state as this terminal read it, for the payment's and the
  // refund's check.
  std::optional<TicketState> readAs() const;
  // The box and the window's redraw of a payment that stored nothing.
  void showChangedElsewhere(const TicketStanding& found);
  // The ticket gone or no longer as this terminal read it: told, and the
  // window closed (true); false when it stands as read.
  bool tellIfChangedElsewhere(const TicketStanding& found);
  // A step of the payment (or the refund) under the error convention, a loss
  // of the database server told as whether the sale (refund) was stored.
  bool guardPayment(const char* source, const std::function<void()>& step);
  // The box's words of a payment whose commit answer was lost.
  std::string paymentNotKnownText() const;
  bool acceptTypedFigures();  // the discount, charge and tendered boxes within the money range
  void cmdTotal2_Click();
  void cmdSearch_Click();
  // checkout_finish.cpp
  void Command2_Click();
  void cmdPrint_Click();
  void cmdPrint2_Click();
  bool payTypeValid(const char* cardMessage);
  void closeOutDuePickUp();
  bool printFullPageReceipt();
  struct ReceiptData gatherReceipt(bool narrow);
  void openDrawerForCash(const std::string& payMethod);

  // The total FINISH stores from the boxes as they stand, which every press
  // that shows a total shows: the bill with the charge less the discount (a
  // typed amount first, discountCents); a refund's what it pays back.
  std::int64_t totalDue() const;
  // An opened ticket's stored discount stands while its box holds the stored
  // percent, no amount is typed and its lines are the stored ones.
  bool storedDiscountStands() const;
  // What a refund pays back: what the ticket collected; for a return, what
  // was paid for the returned lines (their share of the discount taken off).
  std::int64_t refundDue() const;
  // The tax of what a refund pays back.
  std::int64_t refundTax() const;
  // The payment as the window's figures make it.
  PaymentFigures paymentFigures() const;
  // The discount percent the payment stores and the receipt prints.
  double storedDiscountPercent() const;
  // The tax the ticket charges (its share of the discount taken off), shown.
  void drawTax();
  // Cash typed below the total is refused with a message; an empty box is exact cash.
  bool acceptTendered();
  // The discount's other figure worked out from the box that holds one: the
  // amount a percent comes to, or the percent of the bill an amount is.
  void workOutDiscount();
  // The discount boxes within 0 to 100 % and 0 up to the bill.
  bool acceptDiscountPercent();
  // The typed discount percent (0 to 100), 0 while the box holds none.
  double typedDiscountPercent() const;
  // A sale's discount box holds a figure outside those, or a discount or
  // charge box holds no amount (FINISH refuses it): no total is shown.
  bool discountPassesBill() const;
  bool acceptDiscount();
  // Shows the total and keeps it.
  void showTotal(std::int64_t cents, const char* pattern = "####.00");
  // Shows the tax (as the text given, else as an amount) and keeps it.
  void showTax(std::int64_t cents, std::optional<std::string> text = std::nullopt);
  // Shows the change (or a restocking-fee refund's amount) and keeps it.
  void showBalance(std::int64_t cents);
  // Checked out by the manager, logged in as such (an employee stored with
  // the manager's number is an employee all the same): collected at once.
  bool manager() const { return s_.manager; }

  // Check-out's own state, in one struct: its money in cents, its mode,
  // ticket and sale type, who checks out, the pay type and method, the
  // customer choice, the ticket opened again and the texts of the figure
  // labels. draw() paints the window's controls from it.
  struct State {
    CheckoutFigures figures;
    bool refund = false;
    std::int64_t invoice = 0;
    std::string saleType;  // "" for none: the button keeps its design caption
    std::optional<std::int64_t> employeeId;
    std::string employeeName;
    bool manager = false;
    // As Shown orders them; the labels' texts as designed.
    std::array<std::string, 8> shown{"", "", "0", "0", "", "", "", " Cash Tendered"};
    bool restockingFee = false;
    std::int64_t restockingFeeCents = 0;  // what the restocking fee took off the total shown
    std::optional<OpenedTicket> opened;
    PayType payType = PayType::None;
    std::string method;
    std::string cardType;  // as stored (the hidden cboCardtype drawn from it)
    CustomerChoice customerChoice = CustomerChoice::None;
    bool quickSale = false;
    std::int64_t shownTax = 0;  // the tax shown: what the ticket charges
    std::int64_t balance = 0;   // the change shown
  };
  State s_;
  void draw();
  bool closeOutAsked_ = false;  // FINISH / PRINT asked; the FINISH it presses asks no more
  bool paymentWritten_ = false;  // the print stored the payment; the FINISH it presses stores it no more
  // The ticket's count of lines as the last payment record written read it;
  // nothing when none was written.
  std::optional<std::int64_t> paidLines_;
  // What this window's own payment stored: how it left the ticket (what
  // this terminal read of it from then on), and the figures, date and lines
  // stored, so that a press again with the same figures stores nothing more
  // and one with new figures stores them over it.
  struct OwnPayment {
    TicketState state;
    PaymentFigures figures;
    std::string date;
    SalePayment::Lines lines;
    std::int64_t lineCount = 0;
  };
  std::optional<OwnPayment> own_;
  // The ticket's state as found standing, read as this window's own: lines
  // written elsewhere moved its kept total and nothing else.
  void keepStandingRead(const TicketState& found);
  // The ticket held in check-out (openForPayment) until the window closes,
  // and what was read of it then, for the first payment.
  std::optional<std::int64_t> held_;
  std::shared_ptr<const PaymentTicketRead> readAtOpen_;
  std::function<bool()> kitchenMark_;    // payOnRead's, once the payment stands on its read
  std::function<void()> whenStored_;     // payOnRead's, once the payment is stored
  bool settledStored_ = false;           // takeSettledPayment's: stored already
  bool closingUnseen_ = false;   // closeUnseen under way
  bool finishing_ = false;       // FINISH's own closing under way (it clears the sales screen itself)
};

}  // namespace kelvaro
