// fraCheck: the lower-level prompt's action keys.
#include "shell/menu/fraCheck.h"

#include "core/menu/menu_guard.h"
#include "platform/app/app.h"

namespace kelvaro {

fraCheck::fraCheck() : LowerLevelPrompt("fraCheck", "Lower Level Autorization Required  ") {}

// "Sales" and "Inventory" press the main menu's command again, which acts and
// spends the approval; "Void" opens the void window and spends it here.
bool fraCheck::carryOut(App& app, const std::string& key) {
  if (key == "Sales" || key == "Inventory")
    return PressButtonOf(app, "fraMenu", key == "Sales" ? "cmdSales" : "cmdInventory");
  if (key != "Void") return false;
  if (Form* voidWindow = app.forms().get("fraVoid")) {
    voidWindow->show();
    disableUnder(*voidWindow);
  }
  SpendApproval(app);
  return true;
}

}  // namespace kelvaro
