// Registers fraLabor and fraPayroll.
#include "staff/labour/labour_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/forms/form_registry.h"
#include "staff/labour/fraLabor.h"
#include "staff/labour/fraPayroll.h"

namespace kelvaro {

void RegisterLabourForms(FormRegistry& registry) {
  registry.add<fraLabor>("fraLabor");
  registry.add<fraPayroll>("fraPayroll");
  // The picked day's labour, by the type shown.
  RegisterCalendarWriter(registry, DateTarget::Labour, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* labour = LoadedWindow<fraLabor>(app, "fraLabor")) {
      labour->lblDate.setCaption(CalendarDateText(day));
      labour->cmdType.press();
      labour->cmdRefresh.press();
    }
    return {};
  });
}

}  // namespace kelvaro
