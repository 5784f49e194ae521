// The refresh of the menu item editor's menu pickers.
#include "menu/menu_pickers.h"

#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"

namespace kelvaro {

// Rebuilds the editor's menu lists from one reading of the menus, then fills the tab list from the
// first menu. The order matters, because choosing that menu runs its click code, which touches the
// tab list as well.
void RefreshPlateMenuPickers(fraPlate& editor, bool withFilter) {
  App& a = editor.app();
  a.guard("Form_Unload", [&] {
    // Read before any list is cleared, so a failed reading leaves the pickers as they were.
    const auto menus = menu_lists::Menus(MainDatabase(a));
    if (withFilter) {
      editor.cboMenuSelect.clear();
      editor.cboMenuSelect.addItem("All Menus");
    }
    editor.cboSelect.clear();
    editor.quick().clear();
    for (const Entry& menu : menus) {
      for (ComboBox* picker : {&editor.cboMenuSelect, &editor.cboSelect}) {
        if (picker == &editor.cboMenuSelect && !withFilter) continue;
        picker->addItem(menu.text);
        picker->setItemData(picker->newIndex(), menu.data);
      }
    }
    if (withFilter) editor.cboMenuSelect.setText("All Menus");
    if (editor.cboSelect.listCount() > 0) editor.cboSelect.setListIndex(0);
    // The click above chose the first tab; the editor is left with none chosen.
    editor.quick().clear();
    editor.quick().setText("");
    // Without menus nothing is chosen, and the tab list stays empty.
    if (editor.cboSelect.listIndex() < 0) return;
    Database& db = MainDatabase(a);
    const auto tabs = menu_lists::TabsOfMenuId(db, editor.cboSelect.itemData(editor.cboSelect.listIndex()));
    if (tabs)
      for (const std::string& tab : *tabs) editor.quick().addItem(tab);
  });
}

}  // namespace kelvaro
