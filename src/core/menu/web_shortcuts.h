// The web addresses of the installation (site, update download, revision
// history) and their opening with the desktop's opener. The addresses are
// the lines of "web_addresses.txt" beside the program, in that order; a
// missing file or line is an empty address, and an empty address opens
// nothing.
#pragma once

#include <string>

#include "core/database/program_files.h"

namespace kelvaro {

class App;

struct WebAddresses {
  std::string site, update, revisions;
};

WebAddresses ReadWebAddresses(const App& app);

// Opens the page address with the App's shell service; nothing for an empty
// address. A failure of the opener is not reported.
void OpenWebShortcut(App& app, const std::string& address);

}  // namespace kelvaro
