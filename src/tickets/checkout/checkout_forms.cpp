// Registers the check-out window, the bill-later choice, the void and the
// return type choice.
#include "tickets/checkout/checkout_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/fraReturns.h"
#include "tickets/checkout/fraVoid.h"

namespace kelvaro {

void RegisterCheckoutForms(FormRegistry& registry) {
  registry.add<fraReceipt>("fraReceipt");
  registry.add<fraBillLater>("fraBillLater");
  registry.add<fraVoid>("fraVoid");
  registry.add<fraReturns>("fraReturns");
}

}  // namespace kelvaro
