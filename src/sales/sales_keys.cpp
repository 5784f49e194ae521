// The sales screen's keys: eleven letters press its buttons or run View
// Current Date, whichever control holds the focus, except in the typing
// fields (the pickers, the note and the Item ID box).
#include "platform/app/app.h"
#include "core/money_entry.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

bool TypingField(const Control* focused) {
  if (!focused) return false;
  const std::string name = LCase(focused->name());
  return name.starts_with("cbo") || name == "txtnote" || name == "txtitemid";
}

// A letter typed into a numeric field is taken out again ("12D" 12); the rest
// stays as typed, for the box's own check.
void KeepNumberOnly(Control* focused) {
  if (!focused) return;
  if (auto* box = dynamic_cast<TextBox*>(focused)) {
    box->setText(WithoutLetters(box->text()));
  } else if (auto* grid = dynamic_cast<Grid*>(focused)) {
    grid->setText(WithoutLetters(grid->text()));
  }
}

}  // namespace

void SalesScreen::Form_KeyUp(int& keyCode, int shift) {
  if (keyCode == 'D' && (shift & keys::kCtrlMask)) {
    mnuDate_Click();
    return;
  }
  if (TypingField(activeControl())) return;
  struct KeyPress {
    int key;
    CommandButton* button;
  };
  const KeyPress presses[] = {{'D', &cmdSDelete}, {'C', &cmdSClear},  {'P', &cmdPrint},
                              {'R', &cmdRefund},  {'K', &cmdReceipt}, {'N', &cmdNewSale},
                              {'S', &cmdPending}, {'M', &cmdQMenu}};
  const KeyPress* press = nullptr;
  for (const KeyPress& p : presses)
    if (p.key == keyCode) press = &p;
  if (!press && keyCode != 'T' && keyCode != 'L' && keyCode != 'O') return;
  KeepNumberOnly(activeControl());
  if (press) {
    press->button->press();  // the user's own key presses its button
  } else if (keyCode == 'T') {
    mnuDate_Click();
  } else if (keyCode == 'L') {
    if (txtEmpID.visible()) {
      txtEmpID.setFocus();
    } else {
      cmdLogin.press();  // L: the user's own key
    }
  } else if (Check1.value() == 0) {
    Check1.setValue(1);
  }
}

}  // namespace kelvaro
