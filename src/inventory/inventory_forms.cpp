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
#include "reports/inventory_calls.h"
#include "sales/back_office_calls.h"

namespace kelvaro {

void RegisterInventoryForms(FormRegistry& registry) {
  registry.add<fraIngredients>("fraIngredients");
  registry.add<fraExportIngreds>("fraExportIngreds");
  // Both layouts are registered; callers below pick one through frmCurrentInventory, which holds a
  // window name.
  registry.add<fraMainInv1>("fraMainInv1");
  registry.add<fraMainInv2>("fraMainInv2");
  RegisterLayoutWindows(registry, LayoutWindow::Inventory, "fraMainInv1", "fraMainInv2");
  registry.add<fraPrintSheet>("fraPrintSheet");
  registry.add<fraInventory>("fraInventory");
  registry.add<fraSuppliers>("fraSuppliers");
  // Without an app the windows are still registered, but the calls offered to other parts stay
  // unset.
  if (App* app = registry.app()) {
    app->state<BackOfficeWindowCalls>().CountSheet = [](Form& caller) {
      Form* sheet = ShowOver(caller, caller.app()->forms().get("fraPrintSheet"));
      // The cast gives null for a null or different window, so the sheet choice is then skipped
      // while the caller still gets whatever ShowOver returned.
      if (auto* print = dynamic_cast<fraPrintSheet*>(sheet)) print->chooseSheet(fraPrintSheet::Sheet::ItemSales);
      return sheet;
    };
    app->state<BackOfficeWindowCalls>().Suppliers = ShowSupplierDirectory;
    InventoryCalls& calls = app->state<InventoryCalls>();
    // Fetches the manager by name without ShowOver, then runs the handler of its hidden save
    // button.
    calls.SaveMonthFigures = [](App& a) {
      if (auto* manager = dynamic_cast<InventoryManager*>(a.forms().get(a.state<ScreenLayout>().frmCurrentInventory)))
        manager->cmdSaveReport_Click();
    };
    calls.OpenPurchaseInvoice = [](Form& caller, const std::string& invoice) {
      auto* manager = dynamic_cast<InventoryManager*>(
          ShowOver(caller, caller.app()->forms().get(caller.app()->state<ScreenLayout>().frmCurrentInventory)));
      if (!manager) return false;
      // The order matters: the number must be in txtPInvoice before the refresh handler runs.
      manager->SSTab1.setTab(2);
      manager->txtPInvoice.setText(invoice);
      manager->cmdPRefresh_Click();
      return true;
    };
    calls.EditInventory = [](Form& caller, const InventoryMonth& month) {
      auto* edit = dynamic_cast<fraInventory*>(ShowOver(caller, caller.app()->forms().get("fraInventory")));
      // With no such window the month is dropped silently, as this call returns nothing.
      if (!edit) return;
      edit->showMonth(month);
    };
  }
  // The receiving tab's invoice date, then its invoice number.
  RegisterCalendarWriter(registry, DateTarget::PurchaseInvoice, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    auto* manager = LoadedWindow<InventoryManager>(app, app.state<ScreenLayout>().frmCurrentInventory);
    // An empty result means no date was written, because the current inventory window is not
    // loaded.
    if (!manager) return {};
    manager->lblPDate.setCaption(CalendarDateText(day));
    // Moves on to the invoice number, the next entry after the date.
    return FocusOn(*manager, manager->txtPInvoice);
  });
}

}  // namespace kelvaro
