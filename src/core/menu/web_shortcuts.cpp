// The installation's web addresses and their opening.
#include "core/menu/web_shortcuts.h"

#include <vector>

#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

// Loads the addresses afresh from the text file on each call, and opens whichever one a caller
// passes on through the shell.
WebAddresses ReadWebAddresses(const App& app) {
  const auto file = app.folder().resolve(kWebAddressesFile);
  std::vector<std::string> lines;
  if (fileExists(file)) lines = readLines(file);
  // Pads a missing or short file, so the three indexes below exist; further lines are dropped.
  lines.resize(3);
  return {Trim(lines[0]), Trim(lines[1]), Trim(lines[2])};
}

void OpenWebShortcut(App& app, const std::string& address) {
  if (address.empty()) return;
  try {
    app.shell().open(address);
  } catch (const RuntimeError&) {
  }
}

}  // namespace kelvaro
