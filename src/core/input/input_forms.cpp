// Registers the shared input dialogs by name.
#include "core/input/input_forms.h"

#include "core/input/fraCalendar.h"
#include "core/input/fraKeyboard.h"
#include "core/input/fraKeyboard2.h"
#include "core/input/fraNumpad.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterInputForms(FormRegistry& registry) {
  registry.add<fraCalendar>("fraCalendar");
  registry.add<fraNumpad>("fraNumpad");
  registry.add<fraKeyboard>("fraKeyboard");
  registry.add<fraKeyboard2>("fraKeyboard2");
}

}  // namespace kelvaro
