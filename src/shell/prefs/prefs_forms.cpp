// Registers the preferences window and its dialogs by name.
#include "shell/prefs/prefs_forms.h"

#include "shell/prefs/fraAbout.h"
#include "shell/prefs/fraCurrency.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "recipes/backup_window_calls.h"

namespace kelvaro {

// Puts the four preference windows into the registry under the names they are looked up by. When
// the registry has an app, it also installs the backup window's Currency call, which shows
// fraCurrency over whichever form calls it.
void RegisterPrefsForms(FormRegistry& registry) {
  registry.add<fraPref>("fraPref");
  registry.add<fraPasswd>("fraPasswd");
  registry.add<fraCurrency>("fraCurrency");
  registry.add<fraAbout>("fraAbout");
  if (App* app = registry.app())
    app->state<BackupWindowCalls>().Currency = [](Form& caller) {
      return ShowOver(caller, caller.app()->forms().get("fraCurrency"));
    };
}

}  // namespace kelvaro
