// Registers the menu item and menu structure windows by name.
#include "menu/menu_item_forms.h"

#include "core/input/calendar_tags.h"
#include "core/menu/menu_guard.h"
#include "menu/fraCombo.h"
#include "menu/fraEditPizza.h"
#include "menu/fraMenuName.h"
#include "menu/fraPlate.h"
#include "menu/fraPrintPlate.h"
#include "menu/fraQMenu.h"
#include "menu/fraStorage.h"
#include "inventory/inventory_manager.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "platform/value/text.h"
#include "sales/back_office_calls.h"
#include "sales/submenu_calls.h"

namespace kelvaro {

// Ties each window name to its class, then hands other areas their ways in through the app's
// shared state. Callers open the item or storage editor, or ask which menu is being edited,
// without including these window classes. The callbacks find windows by the names registered here,
// so a name must change in both places.
void RegisterMenuItemForms(FormRegistry& registry) {
  registry.add<fraPlate>("fraPlate");
  registry.add<fraMenuName>("fraMenuName");
  registry.add<fraQMenu>("fraQMenu");
  registry.add<fraCombo>("fraCombo");
  registry.add<fraEditPizza>("fraEditPizza");
  registry.add<fraStorage>("fraStorage");
  registry.add<fraPrintPlate>("fraPrintPlate");
  // A registry without an app still gets the window names; only the callbacks are left out.
  if (App* app = registry.app()) {
    app->state<BackOfficeWindowCalls>().MenuItems = [](Form& caller) {
      return OpenGuardedOver(caller, "fraPlate");
    };
    app->state<StorageEditorCall>().Show = [](Form& caller) {
      return ShowOver(caller, caller.app()->forms().get("fraStorage"));
    };
    // The menu the modifiers are saved under: the plate's, and a combination's part after it.
    app->state<SubmenuCalls>().EditedPlateMenu = [](App& a, bool combination) -> std::optional<std::string> {
      auto* editor = LoadedWindow<fraPlate>(a, "fraPlate");
      if (!editor) return std::nullopt;
      // Plate "Burger" with "Fries" in Combo3 gives "Burger : Fries" for a combination, "Burger"
      // otherwise.
      std::string menu = Trim(editor->txtPlateName.text());
      if (combination) menu += " : " + Trim(editor->Combo3.text());
      return menu;
    };
  }
}

}  // namespace kelvaro
