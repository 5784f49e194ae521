// Registers fraSchedule.
#include "staff/timecard/timecard_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/forms/form_registry.h"
#include "platform/value/dates.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro {

void RegisterTimeCardForms(FormRegistry& registry) {
  registry.add<fraSchedule>("fraSchedule");
  // A period's start sets its end too, 6 days on when "Weekly" is selected, else 13; a start
  // or an end shows the period at once.
  RegisterCalendarWriter(registry, DateTarget::TimeCard, [](App& app, DateBox box, DateTime day) -> CalendarFocus {
    auto* card = LoadedWindow<fraSchedule>(app, "fraSchedule");
    if (!card) return {};
    const std::string date = CalendarDateText(day);
    switch (box) {
      case DateBox::Start:
        card->showPeriod({date, CalendarDateText(DateAdd("d", card->Option1.value() ? 6 : 13, day))});
        card->cmdView_Click();
        break;
      case DateBox::End:
        card->showPeriod({card->period().start, date});
        card->cmdView_Click();
        break;
      default:
        // The hand-entry day, and the end of the period the next view lists.
        card->showEntryDay(date);
        card->showPeriod({card->period().start, date});
        break;
    }
    return {};
  });
}

}  // namespace kelvaro
