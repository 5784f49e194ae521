// fraKeyboard2: the password keyboard of the password prompts. It hides what
// is typed, and its reference label shows the caller's text as one "*" per
// character.
#pragma once

#include "core/input/keyboard_form.h"

namespace kelvaro {

class fraKeyboard2 : public KeyboardForm {
 public:
  fraKeyboard2();

 protected:
  std::string referenceText(std::string_view text) const override;
};

}  // namespace kelvaro
