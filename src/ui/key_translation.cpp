// Qt key codes to the model's key codes.
#include "ui/key_translation.h"

#include <array>
#include <utility>

#include "platform/forms/keys.h"

namespace kelvaro::ui {

namespace {

// Turns a Qt key event into a key code, a shift mask and the typed text. translateKey tries the
// keypad first, then letters, digits and F-keys, whose codes run in step with Qt's, and last this
// table; a key found in none of them keeps the default code 0.
constexpr std::array<std::pair<int, int>, 30> kKeyCodes = {{
    {Qt::Key_Backspace, keys::kBack},   {Qt::Key_Tab, keys::kTab},         {Qt::Key_Backtab, keys::kTab},
    {Qt::Key_Return, keys::kReturn},    {Qt::Key_Enter, keys::kReturn},    {Qt::Key_Escape, keys::kEscape},
    {Qt::Key_Space, keys::kSpace},      {Qt::Key_PageUp, keys::kPageUp},   {Qt::Key_PageDown, keys::kPageDown},
    {Qt::Key_End, keys::kEnd},          {Qt::Key_Home, keys::kHome},       {Qt::Key_Left, keys::kLeft},
    {Qt::Key_Up, keys::kUp},            {Qt::Key_Right, keys::kRight},     {Qt::Key_Down, keys::kDown},
    {Qt::Key_Insert, keys::kInsert},    {Qt::Key_Delete, keys::kDelete},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},              {Qt::Key_Alt, 18},                 {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},             {Qt::Key_Semicolon, 186},          {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},               {Qt::Key_Minus, 189},              {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},               {Qt::Key_QuoteLeft, 192},          {Qt::Key_Apostrophe, 222},
}};

constexpr int kNumpad0 = 96;
constexpr int kMultiply = 106;
constexpr int kAdd = 107;
constexpr int kSubtract = 109;
constexpr int kDecimal = 110;
constexpr int kDivide = 111;

// Digits land on 96 to 105: Key_7 gives 96 + 7 = 103. The answer 0 sends the caller on to its
// other cases, so keypad Enter still gets its code from the table.
int keypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kNumpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return kMultiply;
    case Qt::Key_Plus: return kAdd;
    case Qt::Key_Minus: return kSubtract;
    case Qt::Key_Period: return kDecimal;
    case Qt::Key_Slash: return kDivide;
    default: return 0;
  }
}

}  // namespace

int shiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= keys::kShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= keys::kCtrlMask;
  if (modifiers & Qt::AltModifier) mask |= keys::kAltMask;
  return mask;
}

TranslatedKey translateKey(const QKeyEvent& event) {
  TranslatedKey result;
  const int key = event.key();
  result.shift = shiftMask(event.modifiers());
  // The table gives Backtab the plain Tab code, so this bit alone marks it as Shift+Tab.
  if (key == Qt::Key_Backtab) result.shift |= keys::kShiftMask;
  result.text = event.text();
  // Must come before the digit test and the table: Qt uses the same key for both places, and
  // keypad 5 would otherwise give 53 instead of 101, keypad minus 189 instead of 109.
  if ((event.modifiers() & Qt::KeypadModifier) && keypadCode(key) != 0) {
    result.keyCode = keypadCode(key);
  } else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    result.keyCode = key;  // the same codes: 'A'..'Z', '0'..'9'
  } else if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    result.keyCode = keys::kF1 + (key - Qt::Key_F1);
  } else {
    for (const auto& [qtKey, code] : kKeyCodes) {
      if (qtKey == key) result.keyCode = code;
    }
  }
  return result;
}

}  // namespace kelvaro::ui
