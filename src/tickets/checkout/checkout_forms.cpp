// Registers the check-out window, the bill-later choice, the void and the
// return type choice.
#include "tickets/checkout/checkout_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/checkout_calls.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/fraReturns.h"
#include "tickets/checkout/fraVoid.h"
#include "tickets/checkout/sales_handoff.h"

namespace kelvaro {

void RegisterCheckoutForms(FormRegistry& registry) {
  registry.add<fraReceipt>("fraReceipt");
  registry.add<fraBillLater>("fraBillLater");
  registry.add<fraVoid>("fraVoid");
  registry.add<fraReturns>("fraReturns");
  if (App* app = registry.app())
    app->state<CheckoutCalls>() = {CheckOutTicket, BillTicketLater, PrintFinishedTicket, RefundTicket};
  RegisterCalendarWriter(registry, DateTarget::CheckOut, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* receipt = LoadedWindow<fraReceipt>(app, "fraReceipt")) receipt->lblDate.setCaption(CalendarDateText(day));
    return {};
  });
}

}  // namespace kelvaro
