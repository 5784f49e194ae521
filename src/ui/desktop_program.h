// The desktop program: reads the command line, checks for a display, builds
// the App on the program folder with the Qt services and the renderer, runs
// the start routine, and runs the event loop until the last form unloads.
#pragma once

#include <functional>
#include <optional>

#include "platform/system/program_folder.h"
#include "ui/scale.h"

namespace kelvaro {
class App;
}

namespace kelvaro::ui {

// What the program opens first (the start-up window).
using StartRoutine = std::function<void(App&)>;

struct DesktopOptions;

// The program folder of --home, else of the environment. One that cannot be
// used is said on stderr and, once the program has a display, in a message
// box as well; then nothing is returned.
std::optional<ProgramFolder> openProgramFolder(const DesktopOptions& options);

// Exit codes: 0 normal end (also after --help and --version), 1 the program
// folder cannot be used, 2 bad command line, 3 no display. The windows are
// scaled to fill the primary screen as the designed screen of its real
// pixels (1024 x 768 when none is given).
int runDesktopProgram(int argc, char** argv, const StartRoutine& start, const DesignedScreen& designed = {});

}  // namespace kelvaro::ui
