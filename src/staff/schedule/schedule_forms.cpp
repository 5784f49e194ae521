// Registers fraWorkSchedule1, fraWorkSchedule2 and fraScheduleEdit.
#include "staff/schedule/schedule_forms.h"

#include "core/input/calendar_tags.h"
#include "core/startup/screen_layout.h"
#include "platform/forms/form_registry.h"
#include "platform/value/dates.h"
#include "staff/schedule/fraScheduleEdit.h"
#include "staff/schedule/fraWorkSchedule.h"

namespace kelvaro {

// Makes the schedule windows and the editor creatable by name, one class serving both screen
// layouts through its constructor argument, and passes a day picked in the calendar on to the
// editor.
void RegisterScheduleForms(FormRegistry& registry) {
  registry.add("fraWorkSchedule1", [] { return std::make_unique<fraWorkSchedule>(1); });
  registry.add("fraWorkSchedule2", [] { return std::make_unique<fraWorkSchedule>(2); });
  RegisterLayoutWindows(registry, LayoutWindow::WorkSchedule, "fraWorkSchedule1", "fraWorkSchedule2");
  registry.add<fraScheduleEdit>("fraScheduleEdit");
  // The week from the picked day.
  RegisterCalendarWriter(registry, DateTarget::WeekSchedule, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    // The pick has no effect while the editor is not loaded; otherwise label 0 takes the picked
    // day itself and label 6 the day six later.
    if (auto* edit = LoadedWindow<fraScheduleEdit>(app, "fraScheduleEdit"))
      for (int i = 0; i < 7; ++i) edit->lblTheDay(i).setCaption(CalendarDateText(DateAdd("d", i, day)));
    return {};
  });
}

}  // namespace kelvaro
