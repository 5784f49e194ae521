// The update notice of the recipe window. No command reaches it yet.
#pragma once

namespace kelvaro {

class App;

// Warns that the program must be backed up and closed first, then opens the
// update page through an Internet shortcut "temp.url" written in the
// program's folder (site and update addresses of web_addresses.txt), which
// is deleted once the desktop's opener has it.
void ShowUpdateNotice(App& app);

}  // namespace kelvaro
