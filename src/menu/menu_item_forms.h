// The menu area: the menu item editor (plates, their lines, costing and
// pictures), the plate exchange file, the menu item card and the menu
// structure editors, with the plate and structure tables' SQL. It may call
// inventory and the areas below it.
//
// Registers the menu item and menu structure windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMenuItemForms(FormRegistry& registry);

}  // namespace kelvaro
