// fraQMenu: "Menus", where the manager adds, renames and deletes the menus
// (tblQMenu). A new menu gets its row of tab captions; a rename also renames
// that row and the menu items of the menu. Its closing refreshes the menu
// pickers of the tab captions window and of the menu item editor.
#pragma once

#include "core/name_list_editor.h"
#include "menu/structure_records.h"

namespace kelvaro {

class fraQMenu : public NameList<menus::MenuEntry> {
 public:
  fraQMenu();
  // Appends every menu by name to the list (the callers empty it first).
  void RefreshQMenuList();

 protected:
  void fillList(Database& db) override;
  void refreshAfterStore(Database& db) override;
  std::string storedName(const std::string& typed) const override;
  void addRow(Database& db, const std::string& name) override;
  WriteOutcome renameRow(Database& db, const Listed& listed, const std::string& name) override;
  WriteOutcome deleteRow(Database& db, const Listed& listed) override;
  void Form_Unload(int& cancel) override;
};

}  // namespace kelvaro
