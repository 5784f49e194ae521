// fraKeyboard2: the shared keyboard with its entry and reference masked.
#include "core/input/fraKeyboard2.h"

#include "core/input/pad_caller.h"

namespace kelvaro {

fraKeyboard2::fraKeyboard2() : KeyboardForm("fraKeyboard2") { txtView.setPasswordChar("*"); }

void fraKeyboard2::showReference(std::string_view text) { lblView.setCaption(MaskedText(text)); }

}  // namespace kelvaro
