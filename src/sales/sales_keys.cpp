// The sales screen's keys: eleven letters press its buttons or run View
// Current Date, whichever control holds the focus, except in the typing
// fields (the pickers, the note and the Item ID box).
#include "platform/app/app.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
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

// The letters that act as the screen's keys, outside the typing fields.
constexpr std::string_view kShortcutLetters = "DCPRKNSMTLO";

bool IsShortcut(int keyCode) {
  return keyCode > 0 && keyCode < 128 && kShortcutLetters.find(static_cast<char>(keyCode)) != std::string_view::npos;
}

}  // namespace

// A shortcut's letter is the shortcut's own: it is not typed into the
// focused box, whose text stays as it was ("4x2" then C keeps "4x2").
void SalesScreen::Form_KeyPress(int& keyAscii) {
  if (!TypingField(activeControl()) && IsShortcut(LetterKeyCode(keyAscii))) keyAscii = 0;
}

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
  if (!IsShortcut(keyCode)) return;
  if (auto* box = dynamic_cast<TextBox*>(activeControl()); box && BlankTrimmed(box->text()).empty())
    box->setText("0");  // a blank box reads 0 after a key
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
