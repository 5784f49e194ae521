// Registers the maintenance windows by name.
#include "maintenance/maintenance_forms.h"

#include "maintenance/fraCleanup.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMaintenanceForms(FormRegistry& registry) { registry.add<fraCleanup>("fraCleanup"); }

}  // namespace kelvaro
