// Registers every window of the system by name, one line per area topic.
#include "core/system_forms.h"

#include "core/menu/menu_forms.h"

namespace kelvaro {

void RegisterSystemForms(FormRegistry& registry) {
  RegisterMenuForms(registry);
}

}  // namespace kelvaro
