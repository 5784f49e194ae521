// The menu item editor's menu pickers brought up to date after a menu
// structure window closes.
#pragma once

namespace kelvaro {

class fraPlate;

// cboSelect lists every menu by name with the first chosen (its click runs);
// cboQuick(0) lists that menu's tab captions that are not blank, none
// chosen. withFilter: cboMenuSelect too, "All Menus" then every menu, showing
// "All Menus" (the plate list is left as it is).
void RefreshPlateMenuPickers(fraPlate& editor, bool withFilter);

}  // namespace kelvaro
