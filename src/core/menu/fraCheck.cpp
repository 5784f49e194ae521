// fraCheck: the lower-level prompt's password rule and its action keys.
#include "core/menu/fraCheck.h"

#include "core/menu/access_state.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "platform/app/app.h"

namespace kelvaro {

fraCheck::fraCheck()
    : PasswordPrompt("fraCheck", "Lower Level Autorization Required  ", "Enter Lower Level Password") {}

bool fraCheck::passwordSet(App& app) {
  upper_ = storedPassword(app, "upasswd");
  return PasswordIsSet(storedPassword(app, "passwd"));
}

bool fraCheck::accepts(App& app, std::string_view entry) {
  if (PasswordMatches(entry, app.state<CoreSettings>().strLowerPassword)) return true;
  return PasswordIsSet(upper_) && PasswordMatches(entry, upper_);
}

// "Sales" and "Inventory" press the main menu's command again, which acts and
// spends the approval; "Void" opens the void window and spends it here.
bool fraCheck::carryOut(App& app, const std::string& key) {
  if (key == "Sales" || key == "Inventory")
    return PressButtonOf(app, "fraMenu", key == "Sales" ? "cmdSales" : "cmdInventory");
  if (key != "Void") return false;
  if (Form* voidWindow = app.forms().get("fraVoid")) {
    voidWindow->show();
    setEnabled(false);
  }
  app.state<AccessState>().strPasswordApproved = "No";
  return true;
}

}  // namespace kelvaro
