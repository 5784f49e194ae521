// Registers the clock terminal, its status box, the sales-duty log-in and the
// date and time window.
#include "staff/timeclock/timeclock_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/timeclock/fraClockStatus.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"
#include "staff/timeclock/fraTime.h"

namespace kelvaro {

void RegisterTimeClockForms(FormRegistry& registry) {
  registry.add<fraSignIN>("fraSignIN");
  registry.add<fraClockStatus>("fraClockStatus");
  registry.add<fraLogin>("fraLogin");
  registry.add<fraTime>("fraTime");
}

}  // namespace kelvaro
