// Registers the close-out window.
#include "tickets/closeout/closeout_forms.h"

#include "core/input/calendar_tags.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/ticket_window_calls.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro {

void RegisterCloseOutForms(FormRegistry& registry) {
  registry.add<fraCollect>("fraCollect");
  if (App* app = registry.app())
    app->state<TicketWindowCalls>().CloseOut = [](Form& caller) {
      return OpenGuardedOver(caller, "fraCollect");
    };
  // The picked day lists the chosen employee's tickets of that day, in the view shown.
  RegisterCalendarWriter(registry, DateTarget::CloseOut, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* collect = LoadedWindow<fraCollect>(app, "fraCollect")) {
      collect->lblDate.setCaption(CalendarDateText(day));
      collect->RefillDayView();
    }
    return {};
  });
}

}  // namespace kelvaro
