// The calculator: tried by name through the shell service, in the order of
// the desktops that ship them.
#include "core/calculator.h"

#include "platform/app/app.h"

namespace kelvaro {

void StartCalculator(App& app) {
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
    try {
      app.shell().start(program);
      return;
    } catch (const RuntimeError&) {
    }
  }
  app.dialogs().msgBox("No calculator program was found on this computer (gnome-calculator, kcalc, "
                       "galculator or xcalc).",
                       MsgButtons::OK, "Calculator", MsgIcon::Information);
}

}  // namespace kelvaro
