// Registers the close-out window.
#include "tickets/closeout/closeout_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro {

void RegisterCloseOutForms(FormRegistry& registry) { registry.add<fraCollect>("fraCollect"); }

}  // namespace kelvaro
