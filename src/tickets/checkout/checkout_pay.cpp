// fraReceipt: the pay-type buttons, the pay method, the customer, sale type
// and date buttons, the amount boxes and the window's keys.
#include <initializer_list>
#include <vector>

#include "core/input/fraCalendar.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/forms/keys.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraSaleType.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

namespace {

// What a pay type shows, hides and empties besides its button's colour.
struct PayTypeDef {
  fraReceipt::PayType type;
  CommandButton fraReceipt::*button;
  const char* word;    // lblPayment
  int method;          // cboMethod entry
  const char* paidBy;  // the stored pay method a refund marks it for
};
constexpr PayTypeDef kPayTypes[] = {
    {fraReceipt::PayType::Cash, &fraReceipt::cmdCash, "Cash", 0, "Cash"},
    {fraReceipt::PayType::Credit, &fraReceipt::cmdCredit, "Credit", 1, "Credit Card"},
    {fraReceipt::PayType::Check, &fraReceipt::cmdCheck, "Check", 2, "Check"},
    {fraReceipt::PayType::Employee, &fraReceipt::cmdEmpl, "Employee", 4, "In-House"},
};

std::string SalesServer(App& app) { return Trim(app.state<SaleInProgress>().server); }

}  // namespace

void fraReceipt::bindEvents() {
  cmdCash.onClick = [this] { cmdCash_Click(); };
  cmdCredit.onClick = [this] { cmdCredit_Click(); };
  cmdCheck.onClick = [this] { cmdCheck_Click(); };
  cmdEmpl.onClick = [this] { cmdEmpl_Click(); };
  // The list's own choice is the pay method; chooseMethod makes it by code.
  cboMethod.onClick = [this] {
    s_.method = cboMethod.list(cboMethod.listIndex());
    cboMethod_Click();
  };
  cmdQuickSale.onClick = [this] { cmdQuickSale_Click(); };
  cmdCustomer.onClick = [this] { cmdCustomer_Click(); };
  cmdSaletype.onClick = [this] { cmdSaletype_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  txtCustomer.onClick = [this] { OpenPad(txtCustomer, Pad::TextKeyboard, PadFill::EmptyText); };
  for (TextBox* box : {&txtDiscount, &txtDiscountA, &txtShipping, &txtReceived, &txtPayNumber, &txtExp})
    box->onClick = [box] { OpenPad(*box, Pad::NumberPad); };
  txtDiscount.onGotFocus = [this] { txtDiscount_Changed(); };
  txtDiscount.onKeyUp = [this](int&, int) { txtDiscount_Changed(); };
  txtDiscountA.onGotFocus = [this] { txtDiscountA_Changed(); };
  txtDiscountA.onKeyUp = [this](int&, int) { txtDiscountA_Changed(); };
  // The amount boxes show the new total and change; the record waits for
  // Total, which FINISH presses.
  for (TextBox* box : {&txtShipping, &txtReceived}) {
    box->onGotFocus = [this] { showTotals(); };
    box->onKeyUp = [this](int&, int) { showTotals(); };
  }
  Command1.onClick = [this] { Command1_Click(); };
  cmdTotal2.onClick = [this] { cmdTotal2_Click(); };
  cmdSearch.onClick = [this] { cmdSearch_Click(); };
  cmdDeleteRefund.onClick = [this] { cmdDeleteRefund_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdPrint2.onClick = [this] { cmdPrint2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
}

// The window's mode, ticket, sale type, employee, chosen buttons, quick-sale
// box and figure labels, painted from the state.
void fraReceipt::draw() {
  setCaption(s_.refund ? "Invoice Refund" : "CHECK OUT");
  lblReceipt.setCaption(s_.invoice == 0 ? std::string() : std::to_string(s_.invoice));
  cmdSaletype.setCaption(s_.saleType.empty() ? "SaleType" : s_.saleType);
  lblEmployeeID.setCaption(s_.employeeId ? std::to_string(*s_.employeeId) : std::string());
  lblEmployeeName.setCaption(s_.employeeName);
  for (const PayTypeDef& d : kPayTypes)
    (this->*d.button).setBackColor(d.type == s_.payType ? kPayTypeChosen : kPayTypeWhite);
  cmdCustomer.setBackColor(s_.customerChoice == CustomerChoice::Directory ? kPayTypeChosen : kPayTypeWhite);
  cmdQuickSale.setBackColor(s_.customerChoice == CustomerChoice::QuickSale ? kPayTypeChosen : kPayTypeWhite);
  Check1.setValue(s_.quickSale ? 1 : 0);
  cboCardtype.setText(s_.cardType);
  Label* const labels[] = {&lblSubTl, &lblTax, &lblTotal, &lblBalance, &lblDate, &lblPhone, &Label7, &Label9};
  for (std::size_t i = 0; i < s_.shown.size(); ++i) labels[i]->setCaption(s_.shown[i]);
}

// A press of the chosen pay type does nothing; another one becomes the
// chosen pay type, opens the amounts and the finish buttons and totals the ticket.
void fraReceipt::payTypeChosen(PayType type) {
  if (s_.payType == type) return;
  s_.payType = type;
  draw();
  Label15.setVisible(false);
  const PayTypeDef* chosen = nullptr;
  for (const PayTypeDef& d : kPayTypes)
    if (d.type == type) chosen = &d;
  lblPayment.setCaption(chosen->word);
  Frame3.setEnabled(true);
  Frame5.setEnabled(true);
  const bool cash = type == PayType::Cash, card = type == PayType::Credit, check = type == PayType::Check;
  if (type == PayType::Employee) {
    chooseMethod(chosen->method);
    setQuickSale(false);
    txtCustomer.setText(SalesServer(*app()));
  }
  // A card shows its authorisation number, a check its number; the others neither.
  for (Control* c : std::initializer_list<Control*>{&Label3, &txtPayNumber}) c->setVisible(card);
  for (Control* c : std::initializer_list<Control*>{&Label1, &txtExp}) c->setVisible(check);
  if (type != PayType::Employee) chooseMethod(chosen->method);
  if (cash || check) s_.cardType.clear();
  if (cash) txtPayNumber.setText("");
  if (cash || check) txtExp.setText("");
  cmdTotal2_Click();
}

void fraReceipt::chooseMethod(int entry) {
  cboMethod.setListIndex(entry);
  s_.method = cboMethod.list(entry);
}

void fraReceipt::markPaidMethod(const std::string& method) {
  lblPayment.setCaption(method);
  s_.payType = PayType::None;
  for (const PayTypeDef& d : kPayTypes)
    if (method == d.paidBy) s_.payType = d.type;
  draw();
}

void fraReceipt::setQuickSale(bool on) {
  const bool changed = on != s_.quickSale;
  s_.quickSale = on;
  draw();
  // A quick sale's box names it: ticked now, or ticked already over an empty
  // box (a refund of a ticket stored without a customer).
  if (on && (changed || Trim(txtCustomer.text()).empty())) txtCustomer.setText("Quick Sale");
}

void fraReceipt::cmdCash_Click() { payTypeChosen(PayType::Cash); }
void fraReceipt::cmdCredit_Click() { payTypeChosen(PayType::Credit); }
void fraReceipt::cmdCheck_Click() { payTypeChosen(PayType::Check); }
void fraReceipt::cmdEmpl_Click() { payTypeChosen(PayType::Employee); }

void fraReceipt::cboMethod_Click() {
  if (s_.method == "In-House") {
    setQuickSale(false);
    txtCustomer.setText(SalesServer(*app()));
    return;
  }
  // A customer chosen in the directory (Select Custmr pressed, no quick
  // sale since) stays: a pay type pressed after the choice does not put the
  // ticket's own name back.
  if (s_.customerChoice == CustomerChoice::Directory && !s_.quickSale) return;
  const SaleInProgress& sale = app()->state<SaleInProgress>();
  if (!sale.customer.empty()) txtCustomer.setText(sale.customer);
  else setQuickSale(true);
}

void fraReceipt::cmdQuickSale_Click() {
  if (s_.customerChoice == CustomerChoice::QuickSale || s_.quickSale) return;
  s_.customerChoice = CustomerChoice::QuickSale;
  draw();
  setQuickSale(true);
}

void fraReceipt::cmdCustomer_Click() {
  if (s_.customerChoice == CustomerChoice::Directory) return;
  s_.customerChoice = CustomerChoice::Directory;
  draw();
  fraCustomers& directory = app()->forms().get<fraCustomers>();
  directory.show();
  disableUnder(directory);
  directory.setCaption("Selct Customer");
  directory.Frame1.setVisible(false);
  directory.cmdSelect.setVisible(true);
}

void fraReceipt::cmdSaletype_Click() {
  fraSaleType& chooser = app()->forms().get<fraSaleType>();
  chooser.show();
  disableUnder(chooser);
  chooser.setPurpose(fraSaleType::Purpose::EditSaleType);
  chooser.Frame2.setEnabled(false);
}

void fraReceipt::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::CheckOut});
}

// A typed percent works out its amount, a typed amount its percent of the
// bill (a bill of 0 keeps the figure worked out before); the hidden
// lblDiscount shows the figure.
void fraReceipt::workOutDiscount() {
  if (!Trim(txtDiscountA.text()).empty()) {
    // Boxes FINISH refuses work out nothing: the figure stays as it was.
    const std::optional<std::int64_t> charge = EntryCents(txtShipping.text());
    const std::optional<std::int64_t> amount = EntryCents(txtDiscountA.text());
    const std::int64_t bill = charge ? s_.figures.bill(*charge) : 0;
    if (bill != 0 && amount)
      s_.figures.discountWorkedOut =
          HeldCents(100.0 / (static_cast<double>(bill) / 100.0) * (static_cast<double>(*amount) / 100.0));
  } else if (!storedDiscountStands()) {
    s_.figures.discountWorkedOut = PercentOfCents(s_.figures.ticketTotal, typedDiscountPercent());
  }
}

void fraReceipt::txtDiscount_Changed() {
  txtDiscountA.setText("");
  workOutDiscount();
  lblDiscount.setCaption(CentsText(s_.figures.discountWorkedOut, "####.00"));
  showTotals();
}

void fraReceipt::txtDiscountA_Changed() {
  txtDiscount.setText("");
  workOutDiscount();
  lblDiscount.setCaption(CentsText(s_.figures.discountWorkedOut, "####.00"));
  showTotals();
}

// The window's letter keys outside the customer box: each presses a
// command or moves the focus to a box.
const fraReceipt::KeyCommand* fraReceipt::keyCommand(int keyCode) const {
  static constexpr KeyCommand kKeys[] = {
      {'C', &fraReceipt::Command3, nullptr},       {'P', &fraReceipt::cmdPrint, nullptr},
      {'F', &fraReceipt::Command2, nullptr},       {'A', &fraReceipt::cmdCash, nullptr},
      {'R', &fraReceipt::cmdCredit, nullptr},      {'H', &fraReceipt::cmdCheck, nullptr},
      {'N', nullptr, &fraReceipt::txtPayNumber},   {'T', nullptr, &fraReceipt::txtDiscount},
      {'G', nullptr, &fraReceipt::txtShipping},    {'X', nullptr, &fraReceipt::txtExp},
      {'S', nullptr, &fraReceipt::txtReceived},    {'L', &fraReceipt::Command1, nullptr},
      {'U', &fraReceipt::Command1, nullptr},       {'D', &fraReceipt::cmdDeleteRefund, nullptr},
  };
  if (activeControl() == &txtCustomer) return nullptr;
  for (const KeyCommand& k : kKeys)
    if (keyCode == k.key) return &k;
  return nullptr;
}

// A command's letter is the command's own: it is not typed into the focused
// box, whose text stays as it was.
void fraReceipt::Form_KeyPress(int& keyAscii) {
  if (keyCommand(LetterKeyCode(keyAscii)) != nullptr) keyAscii = 0;
}

// The window sees every key release first: Enter moves on; a letter runs
// its command.
void fraReceipt::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
  const KeyCommand* k = keyCommand(keyCode);
  if (k == nullptr) return;
  if (auto* box = dynamic_cast<TextBox*>(activeControl()); box && BlankTrimmed(box->text()).empty())
    box->setText("0");  // a blank box reads 0 after a key
  if (k->press) (this->*k->press).press();  // the user's own key presses its button
  else if ((this->*k->focus).canFocus()) (this->*k->focus).setFocus();
}

}  // namespace kelvaro
