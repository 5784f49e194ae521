// Registers the windows of the main menu topic by name.
#include "core/menu/menu_forms.h"

#include "core/menu/fraCheck.h"
#include "core/menu/fraMenu.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMenuForms(FormRegistry& registry) {
  registry.add<fraMenu>("fraMenu");
  registry.add<fraCheck>("fraCheck");
}

}  // namespace kelvaro
