// Registers the preferences window and its dialogs by name.
#include "shell/prefs/prefs_forms.h"

#include "shell/prefs/fraAbout.h"
#include "shell/prefs/fraCurrency.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterPrefsForms(FormRegistry& registry) {
  registry.add<fraPref>("fraPref");
  registry.add<fraPasswd>("fraPasswd");
  registry.add<fraCurrency>("fraCurrency");
  registry.add<fraAbout>("fraAbout");
}

}  // namespace kelvaro
