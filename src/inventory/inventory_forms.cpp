// Registers the inventory windows by name.
#include "inventory/inventory_forms.h"

#include "core/input/calendar_tags.h"
#include "core/startup/screen_layout.h"
#include "inventory/fraExportIngreds.h"
#include "inventory/fraIngredients.h"
#include "inventory/fraInventory.h"
#include "inventory/fraPrintSheet.h"
#include "inventory/fraSuppliers.h"
#include "inventory/inventory_manager.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/back_office_calls.h"

namespace kelvaro {

void RegisterInventoryForms(FormRegistry& registry) {
  registry.add<fraIngredients>("fraIngredients");
  registry.add<fraExportIngreds>("fraExportIngreds");
  registry.add<fraMainInv1>("fraMainInv1");
  registry.add<fraMainInv2>("fraMainInv2");
  registry.add<fraPrintSheet>("fraPrintSheet");
  registry.add<fraInventory>("fraInventory");
  registry.add<fraSuppliers>("fraSuppliers");
  if (App* app = registry.app())
    app->state<BackOfficeWindowCalls>().CountSheet = [](Form& caller) {
      Form* sheet = ShowOver(caller, caller.app()->forms().get("fraPrintSheet"));
      if (sheet) sheet->setCaption("Physical Item Worksheet");
      return sheet;
    };
  // The receiving tab's invoice date, then its invoice number.
  RegisterCalendarWriter(registry, DateTarget::PurchaseInvoice, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    auto* manager = LoadedWindow<InventoryManager>(app, app.state<ScreenLayout>().frmCurrentInventory);
    if (!manager) return {};
    manager->lblPDate.setCaption(CalendarDateText(day));
    return FocusOn(*manager, manager->txtPInvoice);
  });
}

}  // namespace kelvaro
