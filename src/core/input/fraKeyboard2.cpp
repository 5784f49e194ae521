// fraKeyboard2: the shared keyboard with its entry and reference masked.
#include "core/input/fraKeyboard2.h"

#include "core/input/pad_caller.h"

namespace kelvaro {

fraKeyboard2::fraKeyboard2() : KeyboardForm("fraKeyboard2") { txtView.setPasswordChar("*"); }

std::string fraKeyboard2::referenceText(std::string_view text) const { return MaskedText(text); }

}  // namespace kelvaro
