// Registers the menu item windows by name.
#include "menu/menu_item_forms.h"

#include "menu/fraPlate.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMenuItemForms(FormRegistry& registry) { registry.add<fraPlate>("fraPlate"); }

}  // namespace kelvaro
