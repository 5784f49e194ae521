// The desktop program `kelvaro`: the system's windows and its start-up.
#include "core/startup/screen_layout.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "ui/desktop_program.h"

namespace {

// The windows fill the screen as the layout its real pixels choose.
QSize DesignedScreen(QSize devicePixels) {
  const kelvaro::LayoutScreen designed = kelvaro::LayoutScreenFor(devicePixels.width(), devicePixels.height());
  return QSize(designed.width, designed.height);
}

}  // namespace

int main(int argc, char** argv) {
  return kelvaro::ui::runDesktopProgram(
      argc, argv,
      [](kelvaro::App& app) {
        kelvaro::PrepareSystem(app);
        kelvaro::StartUp(app);
      },
      DesignedScreen);
}
