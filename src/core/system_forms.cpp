// Registers every window of the system by name, one line per area topic.
#include "core/system_forms.h"

#include "core/menu/access_state.h"
#include "core/menu/menu_forms.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/startup/startup.h"
#include "platform/app/app.h"
#include "sales/business_type.h"

namespace kelvaro {

void RegisterSystemForms(FormRegistry& registry) {
  RegisterStartupForms(registry);
  RegisterMenuForms(registry);
}

void PrepareSystem(App& app) {
  RegisterSystemForms(app.forms());
  app.state<CoreSettings>();
  app.state<ScreenLayout>();
  app.state<BusinessType>();
  app.state<AccessState>();
}

}  // namespace kelvaro
