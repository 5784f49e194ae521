// Registers the windows of the main menu topic by name.
#include "shell/menu/menu_forms.h"

#include "shell/menu/fraCheck.h"
#include "shell/menu/fraMenu.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMenuForms(FormRegistry& registry) {
  registry.add<fraMenu>("fraMenu");
  registry.add<fraCheck>("fraCheck");
  if (App* app = registry.app())
    app->state<PasswordPrompts>().lower = [](App& a) {
      return dynamic_cast<PasswordPrompt*>(a.forms().get("fraCheck"));
    };
}

}  // namespace kelvaro
