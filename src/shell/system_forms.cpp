// Registers every window of the system by name, one line per area topic.
#include "shell/system_forms.h"

#include "core/input/input_forms.h"
#include "core/menu/access_state.h"
#include "shell/menu/menu_forms.h"
#include "shell/prefs/prefs_forms.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/staffmenu/staff_state.h"
#include "shell/staffmenu/staffmenu_forms.h"
#include "shell/startup/startup.h"
#include "inventory/inventory_forms.h"
#include "maintenance/maintenance_forms.h"
#include "maintenance/maintenance_state.h"
#include "menu/menu_item_forms.h"
#include "platform/app/app.h"
#include "reports/analysis/item_sales_view.h"
#include "reports/backoffice/backoffice_state.h"
#include "reports/report_forms.h"
#include "recipes/recipe_forms.h"
#include "core/database/business_type.h"
#include "sales/sales_forms.h"
#include "sales/sale_in_progress.h"
#include "staff/staff_forms.h"
#include "tickets/ticket_forms.h"

namespace kelvaro {

// Fills one form registry by passing it to each area's own registration function, then creates the
// shared state objects that windows look up through the App. PrepareSystem does both in one call,
// and RegisterSystemForms does the registry half alone. An area may register more than windows:
// RegisterEmployeeForms, for example, also adds handlers that put a picked calendar date into its
// windows.
void RegisterSystemForms(FormRegistry& registry) {
  RegisterStartupForms(registry);
  RegisterMenuForms(registry);
  RegisterStaffMenuForms(registry);
  RegisterInputForms(registry);
  RegisterPrefsForms(registry);
  RegisterEmployeeForms(registry);
  RegisterMenuItemForms(registry);
  RegisterSalesForms(registry);
  RegisterReportForms(registry);
  RegisterTimeClockForms(registry);
  RegisterScheduleForms(registry);
  RegisterTimeCardForms(registry);
  RegisterLabourForms(registry);
  RegisterPayrollForms(registry);
  RegisterRecipeForms(registry);
  RegisterCustomerForms(registry);
  RegisterMaintenanceForms(registry);
  RegisterInventoryForms(registry);
  RegisterDispatchForms(registry);
  RegisterCheckoutForms(registry);
  RegisterCloseOutForms(registry);
}

// A shared state type added to the program needs its own line here, or it is not made ahead of the
// start-up.
void PrepareSystem(App& app) {
  RegisterSystemForms(app.forms());
  // These calls are made for their effect, so the returned object is dropped. The employee file's
  // calendar writer later asks for the same ScreenLayout to learn which employee window is
  // current.
  app.state<CoreSettings>();
  app.state<ScreenLayout>();
  app.state<BusinessType>();
  app.state<SaleInProgress>();
  app.state<ItemSalesState>();
  app.state<AccessState>();
  app.state<StaffState>();
  app.state<MaintenanceState>();
  app.state<BackOfficeState>();
}

}  // namespace kelvaro
