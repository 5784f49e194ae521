// Registers the menu item and menu structure windows by name.
#include "menu/menu_item_forms.h"

#include "menu/fraCombo.h"
#include "menu/fraEditPizza.h"
#include "menu/fraMenuName.h"
#include "menu/fraPlate.h"
#include "menu/fraPrintPlate.h"
#include "menu/fraQMenu.h"
#include "menu/fraStorage.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMenuItemForms(FormRegistry& registry) {
  registry.add<fraPlate>("fraPlate");
  registry.add<fraMenuName>("fraMenuName");
  registry.add<fraQMenu>("fraQMenu");
  registry.add<fraCombo>("fraCombo");
  registry.add<fraEditPizza>("fraEditPizza");
  registry.add<fraStorage>("fraStorage");
  registry.add<fraPrintPlate>("fraPrintPlate");
}

}  // namespace kelvaro
