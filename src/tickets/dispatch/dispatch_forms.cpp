// Registers the dispatch screen.
#include "tickets/dispatch/dispatch_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

void RegisterDispatchForms(FormRegistry& registry) { registry.add<fraDispatch>("fraDispatch"); }

}  // namespace kelvaro
