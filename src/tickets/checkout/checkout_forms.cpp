// Registers the check-out window and the bill-later choice.
#include "tickets/checkout/checkout_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {

void RegisterCheckoutForms(FormRegistry& registry) {
  registry.add<fraReceipt>("fraReceipt");
  registry.add<fraBillLater>("fraBillLater");
}

}  // namespace kelvaro
