// Registers the staff menu, the password prompts and the shut-down dialog by name.
#include "core/staffmenu/staffmenu_forms.h"

#include "core/staffmenu/fraCheck2.h"
#include "core/staffmenu/fraCheck3.h"
#include "core/staffmenu/fraMenu2.h"
#include "core/staffmenu/fraShutdown.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterStaffMenuForms(FormRegistry& registry) {
  registry.add<fraMenu2>("fraMenu2");
  registry.add<fraCheck2>("fraCheck2");
  registry.add<fraCheck3>("fraCheck3");
  registry.add<fraShutdown>("fraShutdown");
}

}  // namespace kelvaro
