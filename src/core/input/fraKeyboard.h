// fraKeyboard: the on-screen text keyboard for names, notes, addresses and
// search words; what is typed shows in clear.
#pragma once

#include "core/input/keyboard_form.h"

namespace kelvaro {

class fraKeyboard : public KeyboardForm {
 public:
  fraKeyboard();
};

}  // namespace kelvaro
