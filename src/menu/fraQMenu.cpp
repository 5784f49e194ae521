// fraQMenu: the menus window.
#include "menu/fraQMenu.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "menu/structure_records.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

// Fits the shared NameList editor to menus: the constructor hands over captions, sizes and control
// positions, and the overrides pass listing, adding, renaming and deleting on to the menus
// functions. RefreshQMenuList and refreshAfterStore both end in fillList, so they show the same
// rows. Unloading reports tblQMenu as changed, whether or not anything was edited.
fraQMenu::fraQMenu()
    : NameList({"fraQMenu",
                      "Menus",
                      "Add / Edit Menu Name",
                      4725,
                      5805,
                      {{240, 240, 2895, 255},
                       {240, 480, 2895, 525},
                       {3240, 480, 1215, 495},
                       {240, 1200, 4215, 855},
                       {480, 1320, 1455, 615},
                       {2040, 1320, 615, 285},
                       {3000, 1320, 1335, 615},
                       {240, 2160, 4215, 2760},
                       {1680, 5040, 1335, 615}},
                      "Are you sure you want to delete this menu ?",
                      "Deleting Menu"}) {
  Command2.setStyle(0);  // a plain "Clear" button
  LimitBoxesToFields({{txtNewcategory, "tblQMenu", "Menu"}});
}

void fraQMenu::RefreshQMenuList() {
  App& a = app();
  a.guard("RefreshQMenuList", [&] { fillList(MainDatabase(a)); });
}

void fraQMenu::fillList(Database& db) {
  showRows(menus::Listed(db));
}

void fraQMenu::refreshAfterStore(Database& db) { fillList(db); }

// Outer spaces are dropped, so " Lunch " becomes "Lunch" and a name of spaces alone becomes empty.
std::string fraQMenu::storedName(const std::string& typed) const { return Trim(typed); }

void fraQMenu::addRow(Database& db, const std::string& name) { menus::Add(db, name); }

// Takes the row as it was listed and returns the outcome untouched, so the caller has to handle
// anything but Stored.
WriteOutcome fraQMenu::renameRow(Database& db, const Listed& listed, const std::string& name) {
  return menus::Rename(db, listed, name);
}

WriteOutcome fraQMenu::deleteRow(Database& db, const Listed& listed) {
  return menus::Delete(db, listed);
}

// The tab captions window and the menu item editor, when loaded, offer the
// menus as they now are.
void fraQMenu::Form_Unload(int& /*cancel*/) { app().changed("tblQMenu"); }

}  // namespace kelvaro
