// The desktop program `kelvaro`: the system's windows and its start-up.
#include "core/startup/screen_layout.h"
#include "database_move_command.h"
#include "platform/data/row_write_reason.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "ui/desktop_options.h"
#include "ui/desktop_program.h"

namespace {

// The windows fill the screen as the layout its real pixels choose.
QSize DesignedScreen(QSize devicePixels) {
  const kelvaro::LayoutScreen designed = kelvaro::LayoutScreenFor(devicePixels.width(), devicePixels.height());
  return QSize(designed.width, designed.height);
}

// A debug build watches every connection, as a test run does: a shop table
// changed outside a row write or a named reason is told on the standard
// error and ends the program failed (the user's work goes on meanwhile).
#ifdef NDEBUG
constexpr bool kWatchRowWrites = false;
#else
constexpr bool kWatchRowWrites = true;
#endif

}  // namespace

int main(int argc, char** argv) {
  const kelvaro::ProgramRowWriteWatch watch(kWatchRowWrites);
  const kelvaro::ui::DesktopOptions options =
      kelvaro::ui::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.error.empty() && !options.help && !options.version && options.moveDatabase)
    return kelvaro::RunDatabaseMove(options.home, *options.moveDatabase);
  const int code = kelvaro::ui::runDesktopProgram(
      argc, argv,
      [](kelvaro::App& app) {
        kelvaro::PrepareSystem(app);
        kelvaro::StartUp(app);
      },
      DesignedScreen);
  return watch.first().empty() ? code : 3;
}
