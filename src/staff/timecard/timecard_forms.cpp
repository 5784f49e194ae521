// Registers fraSchedule.
#include "staff/timecard/timecard_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro {

void RegisterTimeCardForms(FormRegistry& registry) { registry.add<fraSchedule>("fraSchedule"); }

}  // namespace kelvaro
