// fraCheck2: the lower-level prompt's password rule and its one action key.
#include "core/staffmenu/fraCheck2.h"

#include "core/passwords.h"
#include "core/settings.h"
#include "platform/app/app.h"

namespace kelvaro {

fraCheck2::fraCheck2()
    : PasswordPrompt("fraCheck2", "Lower Level Autorization Required ", "Enter Lower Level Password") {}

bool fraCheck2::passwordSet(App& app) {
  upper_ = storedPassword(app, "upasswd");
  return PasswordIsSet(storedPassword(app, "passwd"));
}

bool fraCheck2::accepts(App& app, std::string_view entry) {
  if (PasswordMatches(entry, app.state<CoreSettings>().strLowerPassword)) return true;
  return PasswordIsSet(upper_) && PasswordMatches(entry, upper_);
}

// "ExitApp": the main menu unloads, now approved, and goes on with the shut-down.
bool fraCheck2::carryOut(App& app, const std::string& key) {
  if (key != "ExitApp") return false;
  Form* menu = app.forms().find("fraMenu");
  if (!menu) return false;
  menu->unload();
  return true;
}

}  // namespace kelvaro
