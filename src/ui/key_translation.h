// Qt key events as the model's key codes (the original's KeyDown codes) and
// shift masks.
#pragma once

#include <QKeyEvent>

namespace kelvaro::ui {

struct TranslatedKey {
  int keyCode = 0;  // 0: a key the model has no code for
  int shift = 0;    // keys::kShiftMask | kCtrlMask | kAltMask
  QString text;     // the text the key types ("" for arrows, F-keys, ...)
};

TranslatedKey translateKey(const QKeyEvent& event);

// The modifiers of a mouse or key event as a shift mask.
int shiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace kelvaro::ui
