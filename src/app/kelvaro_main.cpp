// The desktop program `kelvaro`. Until the system's start-up window exists
// it opens the front end's demonstration form.
#include "ui/demo_form.h"
#include "ui/desktop_program.h"

int main(int argc, char** argv) {
  return kelvaro::ui::runDesktopProgram(argc, argv, [](kelvaro::App& app) { kelvaro::ui::showDemoForm(app); });
}
