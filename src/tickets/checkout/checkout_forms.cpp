// Registers the check-out window, the bill-later choice, the void and the
// return type choice.
#include "tickets/checkout/checkout_forms.h"

#include <vector>

#include "core/input/calendar_tags.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/checkout_calls.h"
#include "sales/ticket_window_calls.h"
#include "tickets/checkout/fraBillLater.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/checkout/fraReturns.h"
#include "tickets/checkout/fraVoid.h"
#include "tickets/checkout/sales_handoff.h"

namespace kelvaro {

// Registers the four check-out windows by name, then fills the call tables in the app's state
// through which they are opened and driven. The calls look their window up when they run, not at
// registration, so they work on whichever one is loaded at that moment. The calendar's writer for
// the check-out date is registered last and follows the same pattern.
void RegisterCheckoutForms(FormRegistry& registry) {
  registry.add<fraReceipt>("fraReceipt");
  registry.add<fraBillLater>("fraBillLater");
  registry.add<fraVoid>("fraVoid");
  registry.add<fraReturns>("fraReturns");
  // The windows are registered even when the registry has no app; only the call tables need one.
  // The entries are matched to the fields of CheckoutCalls by position, so their order must follow
  // that struct.
  if (App* app = registry.app())
    app->state<CheckoutCalls>() = {CheckOutTicket, BillTicketLater, PrintFinishedTicket, RefundTicket,
                                   [](App& a, const std::string& saleType) {
                                     auto* receipt = LoadedWindow<fraReceipt>(a, "fraReceipt");
                                     // With no check-out window loaded nothing is stored, and the
                                     // caller gets a default SaleTypeStored.
                                     return receipt ? receipt->storeSaleType(saleType) : SaleTypeStored{};
                                   },
                                   [](App& a, const std::string& saleType, const std::string& customer) {
                                     if (auto* receipt = LoadedWindow<fraReceipt>(a, "fraReceipt")) {
                                       receipt->showSaleType(saleType);
                                       receipt->txtCustomer.setText(customer);
                                     }
                                   },
                                   // Check-out stands over every window shown when it
                                   // opens (the order pad, Bill Later, the pending list):
                                   // none takes a press, so none undoes its payment,
                                   // until it closes.
                                   [](Form& caller) {
                                     FormRegistry& forms = caller.app()->forms();
                                     Form* receipt = ShowOver(caller, forms.get("fraReceipt"));
                                     // When check-out did not open, the other windows stay
                                     // enabled, since there would be nothing to close that frees
                                     // them.
                                     if (!receipt) return receipt;
                                     // The list is held in a local before the loop, and check-out
                                     // itself is skipped in it: disabled under itself, it could
                                     // take no press.
                                     const std::vector<Form*> shown = forms.loadedForms();
                                     for (Form* f : shown)
                                       if (f != receipt && f->visible()) f->disableUnder(*receipt);
                                     return receipt;
                                   }};
  if (App* app = registry.app()) {
    TicketWindowCalls& calls = app->state<TicketWindowCalls>();
    calls.BillLater = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraBillLater")); };
    calls.Void = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraVoid")); };
    calls.Returns = [](Form& caller, bool delivery) -> Form* {
      // The cast gives null when nothing was shown, so the caller must be ready for a null result.
      auto* returns = dynamic_cast<fraReturns*>(ShowOver(caller, caller.app()->forms().get("fraReturns")));
      // A delivery's return is opened with the partial return button disabled.
      if (returns && delivery) returns->cmdPartialReturn.setEnabled(false);
      return returns;
    };
  }
  // The chosen day goes to the loaded check-out window as text; if that window has closed
  // meanwhile, the day is dropped. Either way an empty CalendarFocus is returned.
  RegisterCalendarWriter(registry, DateTarget::CheckOut, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* receipt = LoadedWindow<fraReceipt>(app, "fraReceipt")) receipt->show(fraReceipt::Shown::Date, CalendarDateText(day));
    return {};
  });
}

}  // namespace kelvaro
