// fraReceipt: the pay-type buttons, the pay method, the customer, sale type
// and date buttons, the amount boxes and the window's keys.
#include <initializer_list>
#include <vector>

#include "core/input/fraCalendar.h"
#include "core/input/pad_caller.h"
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

// What a pay-type button shows, hides and empties besides its colour.
struct PayType {
  CommandButton* button;
  const char* word;  // lblPayment
  int method;        // cboMethod entry
  std::vector<Control*> shows, hides, empties;
};

std::string SalesServer(App& app) { return Trim(app.state<SaleInProgress>().server); }

}  // namespace

void fraReceipt::bindEvents() {
  cmdCash.onClick = [this] { cmdCash_Click(); };
  cmdCredit.onClick = [this] { cmdCredit_Click(); };
  cmdCheck.onClick = [this] { cmdCheck_Click(); };
  cmdEmpl.onClick = [this] { cmdEmpl_Click(); };
  cboMethod.onClick = [this] { cboMethod_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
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

// A press of the chosen button does nothing; another one becomes the chosen
// pay type, opens the amounts and the finish buttons and totals the ticket.
void fraReceipt::payTypeChosen(CommandButton& button) {
  const std::vector<Control*> numbers{&Label3, &txtPayNumber, &Label1, &txtExp};
  const PayType kPayTypes[] = {
      {&cmdCash, "Cash", 0, {}, numbers, {&cboCardtype, &txtPayNumber, &txtExp}},
      {&cmdCredit, "Credit", 1, {&Label3, &txtPayNumber}, {&Label1, &txtExp}, {}},
      {&cmdCheck, "Check", 2, {&Label1, &txtExp}, {&Label3, &txtPayNumber}, {&cboCardtype, &txtExp}},
      {&cmdEmpl, "Employee", 4, {}, numbers, {}},
  };
  if (button.backColor() != kPayTypeWhite) return;
  button.setBackColor(kPayTypeChosen);
  Label15.setVisible(false);
  for (const PayType& type : kPayTypes) {
    if (type.button != &button) continue;
    lblPayment.setCaption(type.word);
    Frame3.setEnabled(true);
    Frame5.setEnabled(true);
    const bool employeeMeal = &button == &cmdEmpl;
    if (employeeMeal) {
      cboMethod.setListIndex(type.method);
      Check1.setValue(0);
      txtCustomer.setText(SalesServer(*app()));
    }
    for (Control* shown : type.shows) shown->setVisible(true);
    for (Control* hidden : type.hides) hidden->setVisible(false);
    for (const PayType& other : kPayTypes)
      if (other.button != &button) other.button->setBackColor(kPayTypeWhite);
    if (!employeeMeal) cboMethod.setListIndex(type.method);
    for (Control* emptied : type.empties) {
      if (auto* box = dynamic_cast<TextBox*>(emptied)) box->setText("");
      else if (auto* list = dynamic_cast<ComboBox*>(emptied)) list->setText("");
    }
  }
  cmdTotal2.press();
}

void fraReceipt::cmdCash_Click() { payTypeChosen(cmdCash); }
void fraReceipt::cmdCredit_Click() { payTypeChosen(cmdCredit); }
void fraReceipt::cmdCheck_Click() { payTypeChosen(cmdCheck); }
void fraReceipt::cmdEmpl_Click() { payTypeChosen(cmdEmpl); }

void fraReceipt::cboMethod_Click() {
  if (cboMethod.text() == "In-House") {
    Check1.setValue(0);
    txtCustomer.setText(SalesServer(*app()));
    return;
  }
  // A customer chosen in the directory (Select Custmr pressed, no quick
  // sale since) stays: a pay type pressed after the choice does not put the
  // ticket's own name back.
  if (cmdCustomer.backColor() != kPayTypeWhite && !Check1.isChecked()) return;
  const SaleInProgress& sale = app()->state<SaleInProgress>();
  if (!sale.customer.empty()) txtCustomer.setText(sale.customer);
  else Check1.setValue(1);
}

void fraReceipt::Check1_Click() {
  if (Check1.isChecked()) txtCustomer.setText("Quick Sale");
}

void fraReceipt::cmdQuickSale_Click() {
  if (cmdQuickSale.backColor() != kPayTypeWhite || Check1.isChecked()) return;
  cmdQuickSale.setBackColor(kPayTypeChosen);
  cmdCustomer.setBackColor(kPayTypeWhite);
  Check1.setValue(1);
}

void fraReceipt::cmdCustomer_Click() {
  if (cmdCustomer.backColor() != kPayTypeWhite) return;
  cmdCustomer.setBackColor(kPayTypeChosen);
  cmdQuickSale.setBackColor(kPayTypeWhite);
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
    const std::int64_t bill = figures_.bill(AmountCents(txtShipping.text()));
    if (bill != 0)
      figures_.discountWorkedOut = HeldCents(100.0 / (static_cast<double>(bill) / 100.0) * Val(txtDiscountA.text()));
  } else if (!storedDiscountStands()) {
    figures_.discountWorkedOut = PercentOfCents(figures_.ticketTotal, Val(txtDiscount.text()));
  }
}

void fraReceipt::txtDiscount_Changed() {
  txtDiscountA.setText("");
  workOutDiscount();
  lblDiscount.setCaption(CentsText(figures_.discountWorkedOut, "####.00"));
  showTotals();
}

void fraReceipt::txtDiscountA_Changed() {
  txtDiscount.setText("");
  workOutDiscount();
  lblDiscount.setCaption(CentsText(figures_.discountWorkedOut, "####.00"));
  showTotals();
}

// The window sees every key release first: Enter moves on; outside the
// customer box a letter runs its command, the letter taken out of the box.
void fraReceipt::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
  Control* focused = activeControl();
  if (focused == &txtCustomer) return;
  struct KeyCommand {
    char key;
    CommandButton* press;
    TextBox* focus;
  };
  const KeyCommand kKeys[] = {
      {'C', &Command3, nullptr},     {'P', &cmdPrint, nullptr},  {'F', &Command2, nullptr},
      {'A', &cmdCash, nullptr},      {'R', &cmdCredit, nullptr}, {'H', &cmdCheck, nullptr},
      {'N', nullptr, &txtPayNumber}, {'T', nullptr, &txtDiscount}, {'G', nullptr, &txtShipping},
      {'X', nullptr, &txtExp},       {'S', nullptr, &txtReceived}, {'L', &Command1, nullptr},
      {'U', &Command1, nullptr},     {'D', &cmdDeleteRefund, nullptr},
  };
  for (const KeyCommand& k : kKeys) {
    if (keyCode != k.key) continue;
    if (auto* box = dynamic_cast<TextBox*>(focused)) box->setText(NumberToText(Val(box->text())));
    if (k.press) k.press->press();
    else if (k.focus->canFocus()) k.focus->setFocus();
    return;
  }
}

}  // namespace kelvaro
