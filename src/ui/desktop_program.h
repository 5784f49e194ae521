// The desktop program: reads the command line, checks for a display, builds
// the App on the program folder with the Qt services and the renderer, runs
// the start routine, and runs the event loop until the last form unloads.
#pragma once

#include <functional>

namespace kelvaro {
class App;
}

namespace kelvaro::ui {

// What the program opens first (the start-up window).
using StartRoutine = std::function<void(App&)>;

// Exit codes: 0 normal end (also after --help and --version), 1 the program
// folder cannot be used, 2 bad command line, 3 no display.
int runDesktopProgram(int argc, char** argv, const StartRoutine& start);

}  // namespace kelvaro::ui
