// Registers the maintenance windows by name.
#include "maintenance/maintenance_forms.h"

#include "core/database/database_copies.h"
#include "maintenance/fraBackup.h"
#include "maintenance/fraCleanup.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/fraTransfer2.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "recipes/backup_window_calls.h"

namespace kelvaro {

// Each window is added under the name that later lookups use, then lambdas are stored in the app's
// shared state, so a caller holding only an App or a Form can open or adjust these windows. The
// lookups run when a lambda is called, not here.
void RegisterMaintenanceForms(FormRegistry& registry) {
  registry.add<fraBackup>("fraBackup");
  registry.add<fraCleanup>("fraCleanup");
  registry.add<fraTransfer>("fraTransfer");
  registry.add<fraTransfer2>("fraTransfer2");
  // The calls live in the app's state, so a registry without an app gets the windows alone.
  if (App* app = registry.app()) {
    app->state<TransferWindowCalls>().ShowTransfer = [](App& a) {
      if (Form* transfer = a.forms().get("fraTransfer")) transfer->show();
    };
    BackupWindowCalls& calls = app->state<BackupWindowCalls>();
    calls.Backup = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraBackup")); };
    // Opens fraTransfer2, while ShowTransfer above opens fraTransfer.
    calls.Transfer = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraTransfer2")); };
    calls.DisableLocationMenu = [](Form& backup) {
      // For a form of another class the cast gives null and nothing happens.
      if (auto* window = dynamic_cast<fraBackup*>(&backup)) window->mnuDlocation.setEnabled(false);
    };
    calls.SetRestoreMode = [](Form& backup) {
      if (auto* window = dynamic_cast<fraBackup*>(&backup)) window->setRestoreMode();
    };
  }
}

}  // namespace kelvaro
