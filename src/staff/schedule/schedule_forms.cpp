// Registers fraWorkSchedule1, fraWorkSchedule2 and fraScheduleEdit.
#include "staff/schedule/schedule_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/schedule/fraScheduleEdit.h"
#include "staff/schedule/fraWorkSchedule.h"

namespace kelvaro {

void RegisterScheduleForms(FormRegistry& registry) {
  registry.add("fraWorkSchedule1", [] { return std::make_unique<fraWorkSchedule>(1); });
  registry.add("fraWorkSchedule2", [] { return std::make_unique<fraWorkSchedule>(2); });
  registry.add<fraScheduleEdit>("fraScheduleEdit");
}

}  // namespace kelvaro
