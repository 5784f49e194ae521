// Command-line parsing and the display check of the desktop program.
#include "ui/desktop_options.h"

#include <cstdlib>
#include <string_view>

namespace kelvaro::ui {

namespace {

// Turns the arguments into a DesktopOptions and judges from the environment whether a window can
// be shown. Parsing stops at the first error, while options read before it stay set, so a caller
// checks the error text first. An environment variable set to an empty string counts as not set.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DesktopOptions parseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions options;
  const std::string homeEquals = "--home=";
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--home") {
      // The size is tested first, since args[i + 1] would lie past the end when the option comes
      // last.
      if (i + 1 == args.size() || args[i + 1].empty()) {
        options.error = "--home needs a folder";
      } else {
        // Steps over the value: for "--home", "/srv/k", "--help" the index goes from 0 to 1 here,
        // and the loop goes on at 2. A repeated option replaces the earlier value.
        options.home = args[++i];
      }
    } else if (arg == "--move-database") {
      if (i + 1 == args.size() || args[i + 1].empty()) {
        options.error = "--move-database needs a file or a server address";
      } else {
        options.moveDatabase = args[++i];
      }
    } else if (arg.starts_with(homeEquals)) {
      if (arg.size() == homeEquals.size()) {
        options.error = "--home needs a folder";
      } else {
        options.home = arg.substr(homeEquals.size());
      }
    } else {
      // "--move-database=x" ends here too, as only --home has a form with an equals sign.
      options.error = "unknown argument: " + arg;
    }
  }
  return options;
}

std::string desktopUsage() {
  return "Usage: kelvaro [--home DIR] [--move-database TARGET]\n"
         "Starts the Kelvaro point-of-sale desktop program.\n"
         "\n"
         "  --home DIR   use DIR as the program folder (settings, database, backups)\n"
         "               instead of $KELVARO_HOME or ~/.local/share/kelvaro\n"
         "  --move-database TARGET\n"
         "               copy the shop's database to TARGET (a new file, or an empty database on a\n"
         "               server: postgresql://user@host/name), check the copy table by table, and\n"
         "               make it this terminal's database; run while no other terminal has it open\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n";
}

std::string desktopVersion() { return std::string("kelvaro ") + KELVARO_VERSION + "\n"; }

// Tests variables only and contacts no display. "offscreen" returns true at once, while "xcb" or
// "wayland-egl", matched by prefix, still needs one of the two display variables.
bool displayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') {
    const std::string_view name(platform);
    if (!name.starts_with("xcb") && !name.starts_with("wayland")) return true;
  }
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace kelvaro::ui
