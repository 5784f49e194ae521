// Registers the windows of the main menu topic by name.
#include "shell/menu/menu_forms.h"

#include "shell/menu/fraCheck.h"
#include "shell/menu/fraMenu.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMenuForms(FormRegistry& registry) {
  registry.add<fraMenu>("fraMenu");
  registry.add<fraCheck>("fraCheck");
}

}  // namespace kelvaro
