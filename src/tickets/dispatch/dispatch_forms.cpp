// Registers the dispatch screen and the ticket view.
#include "tickets/dispatch/dispatch_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

void RegisterDispatchForms(FormRegistry& registry) {
  registry.add<fraDispatch>("fraDispatch");
  registry.add<fraDeliveryView>("fraDeliveryView");
}

}  // namespace kelvaro
