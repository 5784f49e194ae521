// Registers the staff menu, the password prompts and the shut-down dialog by name.
#include "shell/staffmenu/staffmenu_forms.h"

#include "shell/staffmenu/fraCheck2.h"
#include "shell/staffmenu/fraCheck3.h"
#include "shell/staffmenu/fraMenu2.h"
#include "shell/staffmenu/fraShutdown.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterStaffMenuForms(FormRegistry& registry) {
  registry.add<fraMenu2>("fraMenu2");
  registry.add<fraCheck2>("fraCheck2");
  registry.add<fraCheck3>("fraCheck3");
  if (App* app = registry.app())
    app->state<PasswordPrompts>().upper = [](App& a) {
      return dynamic_cast<PasswordPrompt*>(a.forms().get("fraCheck3"));
    };
  registry.add<fraShutdown>("fraShutdown");
}

}  // namespace kelvaro
