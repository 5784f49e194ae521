// The call by which a lower area shows a window of a higher one over its own:
// the higher area sets it when it registers the window, so the lower area
// needs neither its headers nor its name.
#pragma once

#include <functional>

namespace kelvaro {

class Form;

// Shows a window over the caller and gives it (null when there is none).
using ShowWindow = std::function<Form*(Form& caller)>;

// Shows the window over the caller and disables the caller under it until it
// closes; null for no window.
Form* ShowOver(Form& caller, Form* window);

// The call, when set; null otherwise.
inline Form* ShowBy(const ShowWindow& show, Form& caller) { return show ? show(caller) : nullptr; }

}  // namespace kelvaro
