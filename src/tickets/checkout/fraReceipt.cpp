// fraReceipt: the window's design, its load, Cancel, Exit and the closing.
#include "tickets/checkout/fraReceipt.h"
#include "core/money_entry.h"

#include <initializer_list>
#include <utility>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/sale_in_progress.h"
#include "sales/open_invoice.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// One row of the layout table. The position is in twips, measured inside the container. A null
// caption leaves the control's own text alone, while an empty one clears it. A row with shown
// false still places the control but keeps it out of view.
struct Placed {
  Control* control;
  Control* container;
  int left, top, width, height;
  const char* caption;
  bool shown;
};

constexpr Color kPaleGreen = Color::fromBgr(0xC0FFC0);
// The digits read blue, green, red: C0 of blue with full green and full red gives pale yellow.
// Taken as red, green, blue, the same digits would be a pale cyan.
constexpr Color kPaleYellow = Color::fromBgr(0xC0FFFF);
constexpr Color kLightGrey{0xE0E0E0};

}  // namespace

// The design texts are set before bindEvents runs, so nothing it attaches can react to them.
fraReceipt::fraReceipt() : Form("fraReceipt") {
  layoutControls();
  bindEvents();
}

void fraReceipt::layoutControls() {
  setCaption("CHECK OUT");
  // The panel with every control, centred on the screen by the load.
  move(0, 0, 10455 + 120, 9075 + 510);
  // 60 on the left, 10335 of frame and 60 on the right make up the 10455 the form's width starts
  // from. Frame2 is placed here because the table below only uses it as a container.
  Frame2.move(60, 0, 10335, 9015);
  // Each frame's row stands before the rows of the controls inside it, and the row order is also
  // the tab order. Widths are worked out per frame: in Frame4 the two customer buttons run from
  // 120 to 2120 and from 2215 to 4215, ending where the 4095 wide rows end. flxg and Frame5 share
  // one rectangle, so only one of them can be on view.
  const Placed placed[] = {
      {&Label12, &Frame2, 120, 240, 9855, 375, "SALE CLOSEOUT", true},
      {&Frame4, &Frame2, 120, 840, 4335, 6375, nullptr, true},
      {&Label5, &Frame4, 120, 240, 4095, 300, "Invoice Number", true},
      {&lblReceipt, &Frame4, 120, 540, 4095, 375, "", true},
      // The buttons a finger taps are 660 twips tall or more: at least 40 px
      // where the window is drawn smaller on an 800 x 600 screen.
      {&cmdDate, &Frame4, 120, 1020, 1215, 660, "DATE", true},
      {&lblDate, &Frame4, 1440, 1020, 2775, 660, "", true},
      {&Label14, &Frame4, 120, 1800, 4095, 300, "Employee Name", true},
      {&lblEmployeeName, &Frame4, 120, 2100, 4095, 375, "", true},
      {&cmdSaletype, &Frame4, 120, 2580, 4095, 660, "SaleType", true},
      {&cmdCustomer, &Frame4, 120, 3360, 2000, 660, "Select Custmr", true},
      {&cmdQuickSale, &Frame4, 2215, 3360, 2000, 660, "Clear Custmr", true},
      {&txtCustomer, &Frame4, 120, 4140, 4095, 450, "Quick Sale", true},
      {&Check1, &Frame4, 120, 4680, 1500, 300, "Quick Sale", false},
      {&lblPhone, &Frame4, 1680, 4680, 1500, 300, "", false},
      {&lblEmployeeID, &Frame4, 120, 5040, 1000, 300, "", false},
      {&lblSubTotal, &Frame4, 1200, 5040, 1000, 300, "", false},
      {&txtSearch, &Frame4, 2280, 5040, 1000, 300, "", false},
      {&cmdSearch, &Frame4, 120, 5400, 1000, 300, "Invoice Search", false},
      {&cmdTotal2, &Frame4, 1200, 5400, 1000, 300, "total2", false},
      {&cmdPrint2, &Frame4, 2280, 5400, 1000, 300, "Print2", false},
      {&cmdExit, &Frame4, 3360, 5400, 855, 300, "Exit", false},
      {&Frame1, &Frame2, 4680, 840, 5415, 2535, nullptr, true},
      {&cmdCash, &Frame1, 120, 240, 1635, 735, "C&ASH", true},
      {&cmdCredit, &Frame1, 1860, 240, 1635, 735, "C&REDIT C.", true},
      {&cmdCheck, &Frame1, 3600, 240, 1635, 735, "C&HECK", true},
      {&cmdEmpl, &Frame1, 120, 1080, 1635, 660, "EMPLOYEE MEAL", true},
      {&Label15, &Frame1, 1860, 1080, 3375, 375, "SELECT PAY TYPE TO CONTINUE", true},
      // The number's title takes from its box the room its bold text needs.
      {&Label3, &Frame1, 1860, 1560, 1815, 300, "Authorization No.", false},
      {&txtPayNumber, &Frame1, 3720, 1500, 1515, 375, "", false},
      {&Label1, &Frame1, 1860, 1980, 1815, 300, "Check No.", false},
      {&txtExp, &Frame1, 3720, 1920, 1515, 375, "", false},
      {&Label2, &Frame1, 120, 1800, 1635, 300, "Payment Method", false},
      {&cboMethod, &Frame1, 120, 2100, 1635, 315, nullptr, false},
      {&flxg, &Frame2, 4680, 3360, 5415, 3855, nullptr, false},
      {&Frame5, &Frame2, 4680, 3360, 5415, 3855, nullptr, true},
      {&Label4, &Frame5, 120, 240, 2895, 450, "Subtotal", true},
      {&lblSubTl, &Frame5, 3120, 240, 2175, 450, "", true},
      {&Label8, &Frame5, 120, 840, 2895, 450, "Tax", true},
      {&lblTax, &Frame5, 3120, 840, 2175, 450, "", true},
      {&Label6, &Frame5, 120, 1440, 2895, 450, "Discount (%)", true},
      {&txtDiscount, &Frame5, 3120, 1440, 2175, 450, "", true},
      {&Label11, &Frame5, 120, 2040, 2895, 450, "Discount Amnt.", true},
      {&txtDiscountA, &Frame5, 3120, 2040, 2175, 450, "", true},
      {&Label7, &Frame5, 120, 2640, 2895, 450, "", true},
      {&txtShipping, &Frame5, 3120, 2640, 2175, 450, "", true},
      {&Label9, &Frame5, 120, 3240, 2895, 450, " Cash Tendered", true},
      {&txtReceived, &Frame5, 3120, 3240, 2175, 450, "", true},
      {&lblDiscount, &Frame5, 120, 3720, 900, 100, "", false},
      {&lblPayment, &Frame5, 1080, 3720, 900, 100, "", false},
      {&Label13, &Frame5, 2040, 3720, 900, 100, "Credit Card Type", false},
      {&cboCardtype, &Frame5, 3000, 3720, 900, 100, nullptr, false},
      {&Frame3, &Frame2, 1320, 7800, 3255, 1095, nullptr, true},
      {&Command2, &Frame3, 120, 240, 1455, 735, "FINISH", true},
      {&cmdPrint, &Frame3, 1680, 240, 1455, 735, "FINISH / PRINT", true},
      {&Command3, &Frame2, 120, 7800, 1095, 1095, "Cancel", true},
      {&Command1, &Frame2, 4680, 7320, 1455, 660, "Tota&L", true},
      {&cmdDeleteRefund, &Frame2, 4680, 8100, 1455, 660, "Delete Refund", false},
      {&lblTotal, &Frame2, 6240, 7320, 3855, 660, "0", true},
      {&Label10, &Frame2, 6240, 8100, 1695, 660, "Cash Balance", true},
      {&lblBalance, &Frame2, 8040, 8100, 2055, 660, "0", true},
  };
  // Counted over all rows, hidden ones too, so a row added in the middle moves every later control
  // one place on in the tab order.
  int tabIndex = 0;
  for (const Placed& p : placed) {
    p.control->setContainer(p.container);
    p.control->move(p.left, p.top, p.width, p.height);
    // Every control gets size 10 here, so the larger sizes of Label12, lblTotal and lblBalance
    // have to be set after this loop.
    p.control->setFont(Font{"MS Sans Serif", 10, true});
    p.control->setTabIndex(tabIndex++);
    p.control->setVisible(p.shown);
    if (!p.caption) continue;
    // The text setter differs by control type, so the type is found at run time. A caption given
    // to a type not tried here, such as a frame, would be dropped without a message.
    if (auto* button = dynamic_cast<CommandButton*>(p.control)) button->setCaption(p.caption);
    else if (auto* label = dynamic_cast<Label*>(p.control)) label->setCaption(p.caption);
    else if (auto* box = dynamic_cast<TextBox*>(p.control)) box->setText(p.caption);
    else if (auto* check = dynamic_cast<CheckBox*>(p.control)) check->setCaption(p.caption);
  }
  // chooseMethod picks an entry by its number, so a change to the order of these words changes
  // what its callers choose.
  for (const char* method : {"Cash", "Credit Card", "Check", "Bill Later", "In-House"}) cboMethod.addItem(method);
  cboMethod.setStyle(2);
  for (const char* card : {"MASTER CD", "VISA", "AMEX", "DINERS", "JB"}) cboCardtype.addItem(card);
  Label12.setAlignment(2);
  Label12.setFontSize(14);
  for (Label* centred : {&lblReceipt, &lblDate}) centred->setAlignment(2);
  for (Label* right : {&lblSubTl, &lblTax, &lblTotal, &lblBalance}) right->setAlignment(1);
  for (CommandButton* button : {&cmdCash, &cmdCredit, &cmdCheck, &cmdEmpl, &cmdCustomer, &cmdQuickSale, &cmdDate,
                                &Command1, &cmdPrint, &Command2}) {
    button->setStyle(1);
    // White is also the colour of a pay type that is not chosen. cmdDate and Command1 are in this
    // list too, so their own colours must be set after the loop.
    button->setBackColor(kPayTypeWhite);
  }
  cmdDate.setBackColor(kLightGrey);
  Command1.setBackColor(kPaleYellow);
  for (TextBox* box : {&txtCustomer, &txtPayNumber, &txtExp, &txtDiscount, &txtDiscountA, &txtShipping, &txtReceived})
    box->setBackColor(kPaleGreen);
  txtCustomer.setForeColor(Color::fromBgr(0xFF0000));
  Label15.setForeColor(Color::fromBgr(0x0000FF));
  Label9.setForeColor(Color::fromBgr(0x0000FF));
  lblTotal.setFontSize(20);
  lblTotal.setBackColor(Color::fromBgr(0x000000));
  lblTotal.setForeColor(Color::fromBgr(0x00FF00));
  lblBalance.setFontSize(16);
  lblBalance.setBackColor(Color::fromBgr(0xFFFFFF));
  lblBalance.setForeColor(Color::fromBgr(0x0000FF));
  // FINISH and FINISH / PRINT both sit in this frame, so neither can be pressed until it is
  // enabled.
  Frame3.setEnabled(false);
  // The customer is stamped onto the ticket and its lines (fields alike);
  // the discounts, charge and cash are numbers.
  LimitBoxesToFields({{txtCustomer, "tblreceipt", "Customer"},
                      {txtPayNumber, "tblreceipt", "paynumber"},
                      {txtExp, "tblreceipt", "PayExp"}});
}


// The load fills the defaults; the caller's settings follow it.
void fraReceipt::Form_Load() {
  App& a = *app();
  CentreOnScreen(*this);
  const CoreSettings& settings = a.state<CoreSettings>();
  const SaleInProgress& sale = a.state<SaleInProgress>();
  show(Shown::ChargeName, settings.strChargeLabel + " Charge");
  const bool delivery = Trim(sale.saleType) == "Delivery";
  // The charge is filled in only when the shop's charge is labelled "Delivery" and the sale is a
  // delivery. A setting that holds no amount then shows as zero; in the other cases the box stays
  // empty.
  txtShipping.setText(settings.strChargeLabel == "Delivery" && delivery
                          ? MoneyText(Variant(TypedAmount(settings.strDeliveryCharge).value_or(0)))
                          : std::string());
  // The result is not looked at: a reload that fails does not stop the rest of the load.
  a.guard("Form_Load", [&] { ReloadSettings(a); });
  const std::string chosen = Trim(sale.chosenCustomer);
  if (!chosen.empty()) txtCustomer.setText(chosen);
  if (!sale.customer.empty()) txtCustomer.setText(sale.customer);
  else setQuickSale(true);
  show(Shown::Date, sale.hasLines ? sale.date : TodayText(a));
  showTotal(totalDue());
  // A stored ticket opened again is loaded as its row holds it; nothing is
  // written until the cashier changes something.
  if (sale.editing()) {
    // The stored ticket comes after the defaults, so its figures replace them. With invoice 0 only
    // the search box is filled and no row is read.
    txtSearch.setText(sale.invoiceText);
    if (sale.invoice != 0) openStoredTicket(sale.invoice);
  }
  // The form sees a key before the box that has the focus does, which the window's letter keys
  // depend on.
  setKeyPreview(true);
}

// Only a payment this window stored counts. A ticket opened again that was paid earlier gives
// false, and so does a refund.
bool fraReceipt::paidHere() const { return own_.has_value() && !refundMode(); }

// Cancel writes nothing; an edited invoice leaves the sales screen cleared.
// A sale whose payment this window stored (Tota&L) is paid, whichever way
// the window is left but FINISH (Cancel, Exit, the close box): it is shown
// as it now stands, finished, and the order pad closes with it (Form_Unload).
void fraReceipt::Command3_Click() {
  // After a stored payment the clearing is left out, because Form_Unload then opens the ticket by
  // its status.
  if (!refundMode() && !paidHere()) ClearEditedSale(*app());
  unload();
}

// Unlike Cancel, this does not clear an edited sale from the sales screen.
void fraReceipt::cmdExit_Click() { unload(); }

// cancel is left as it came, so the window does not refuse to close.
void fraReceipt::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraReceipt::Form_Unload(int& /*cancel*/) {
  App& a = *app();
  // A paid ticket no void can take: its hold goes with the next exchange.
  // The database is not opened again for it: a connection made anew holds
  // nothing.
  readAtOpen_.reset();
  // Callbacks that no payment used up are dropped, so they cannot follow another ticket's payment
  // later, and what they captured is released.
  kitchenMark_ = nullptr;
  whenStored_ = nullptr;
  // Taking the value out of held_ means a second unload lets go of nothing. Without a payment
  // record written, the hold is released at once, so another terminal need not wait for this one's
  // next exchange.
  if (const std::optional<std::int64_t> held = std::exchange(held_, std::nullopt); held && a.dbMain)
    a.dbMain->letGoOfTicket(*held, paidLines_ ? Database::LetGo::WithNextExchange : Database::LetGo::Now);
  // closeUnseen ends here: the hold and the callbacks are gone, but the Bill Later window and the
  // sales screen are not touched.
  if (std::exchange(closingUnseen_, false)) return;
  // The exchange stands first so that finishing_ is reset on every close that gets here, paid or
  // not. With finishing_ set the result is false even for a paid ticket, since FINISH clears the
  // sales screen itself.
  const bool leftPaid = !std::exchange(finishing_, false) && paidHere();
  const std::int64_t invoice = s_.invoice;
  // This can run while fraBillLater's cmdPend_Click is still under way, which is why its
  // SaveBilledLater call comes last there.
  if (Form* billLater = a.forms().find("fraBillLater")) billLater->unload();
  if (leftPaid) {
    if (Form* pad = a.forms().find("fraQuick")) pad->unload();
    a.guard("Command3_Click", [&] { OpenTicketByStatus(a, invoice); });
  }
  if (SalesScreenLoaded(a)) {
    HideSubmenuKey(a);
    // On the way from PAY LATER, cmdPend_Click has already asked for these reads ahead of the
    // close.
    a.guard("cmdChkPickup_Click", [&] { CheckPickupAndDeliveryOrders(a); });
  }
}

void fraReceipt::closeUnseen() {
  // Form_Unload normally takes the flag back itself. The reset after unload covers an unload that
  // did not get that far; a flag left set would cut the next ordinary close short.
  closingUnseen_ = true;
  unload();
  closingUnseen_ = false;
}

}  // namespace kelvaro
