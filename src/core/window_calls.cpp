// Showing a window over its caller.
#include "core/window_calls.h"

#include "platform/forms/form.h"

namespace kelvaro {

Form* ShowOver(Form& caller, Form* window) {
  if (!window) return nullptr;
  window->show();
  caller.disableUnder(*window);
  return window;
}

}  // namespace kelvaro
