// The desktop program `kelvaro`: the system's windows and its start-up.
#include "core/startup/startup.h"
#include "core/system_forms.h"
#include "ui/desktop_program.h"

int main(int argc, char** argv) {
  return kelvaro::ui::runDesktopProgram(argc, argv, [](kelvaro::App& app) {
    kelvaro::PrepareSystem(app);
    kelvaro::StartUp(app);
  });
}
