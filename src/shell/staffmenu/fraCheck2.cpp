// fraCheck2: the lower-level prompt's one action key.
#include "shell/staffmenu/fraCheck2.h"

#include "platform/app/app.h"

namespace kelvaro {

fraCheck2::fraCheck2() : LowerLevelPrompt("fraCheck2", "Lower Level Autorization Required ") {}

// "ExitApp": the main menu unloads, now approved, and goes on with the shut-down.
bool fraCheck2::carryOut(App& app, const std::string& key) {
  if (key != "ExitApp") return false;
  Form* menu = app.forms().find("fraMenu");
  if (!menu) return false;
  menu->unload();
  return true;
}

}  // namespace kelvaro
