// Registers the preferences window and its dialogs by name.
#include "core/prefs/prefs_forms.h"

#include "core/prefs/fraAbout.h"
#include "core/prefs/fraCurrency.h"
#include "core/prefs/fraPasswd.h"
#include "core/prefs/fraPref.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterPrefsForms(FormRegistry& registry) {
  registry.add<fraPref>("fraPref");
  registry.add<fraPasswd>("fraPasswd");
  registry.add<fraCurrency>("fraCurrency");
  registry.add<fraAbout>("fraAbout");
}

}  // namespace kelvaro
