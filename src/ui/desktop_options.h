// The command line of the `kelvaro` desktop program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::ui {

struct DesktopOptions {
  std::optional<std::filesystem::path> home;  // --home DIR: another program folder
  // --move-database TARGET: copy the shop's database to a file or server
  // database, check it, and switch this terminal to it (no windows).
  std::optional<std::string> moveDatabase;
  bool help = false;
  bool version = false;
  std::string error;  // set when the command line is not understood
};

// Reads the arguments after the program name.
DesktopOptions parseDesktopOptions(const std::vector<std::string>& args);

std::string desktopUsage();
std::string desktopVersion();

// True when a window can be shown: a Qt platform other than X11/Wayland was
// chosen (offscreen, vnc, ...), or DISPLAY or WAYLAND_DISPLAY is set.
bool displayAvailable();

}  // namespace kelvaro::ui
