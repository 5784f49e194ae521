// Registers the close-out window.
#include "tickets/closeout/closeout_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "tickets/closeout/fraCollect.h"

namespace kelvaro {

void RegisterCloseOutForms(FormRegistry& registry) {
  registry.add<fraCollect>("fraCollect");
  if (App* app = registry.app())
    app->state<CalendarFollowUps>().RefillDaySales = [](Form& collect) {
      if (auto* window = dynamic_cast<fraCollect*>(&collect)) window->RefillDayView();
    };
}

}  // namespace kelvaro
