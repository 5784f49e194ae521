// fraKeyboard: the text keyboard's design is the shared keyboard's.
#include "core/input/fraKeyboard.h"

namespace kelvaro {

fraKeyboard::fraKeyboard() : KeyboardForm("fraKeyboard") {}

}  // namespace kelvaro
