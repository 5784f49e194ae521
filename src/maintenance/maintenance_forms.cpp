// Registers the maintenance windows by name.
#include "maintenance/maintenance_forms.h"

#include "maintenance/fraBackup.h"
#include "maintenance/fraCleanup.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/fraTransfer2.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterMaintenanceForms(FormRegistry& registry) {
  registry.add<fraBackup>("fraBackup");
  registry.add<fraCleanup>("fraCleanup");
  registry.add<fraTransfer>("fraTransfer");
  registry.add<fraTransfer2>("fraTransfer2");
}

}  // namespace kelvaro
