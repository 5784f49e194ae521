// Registers fraPaycheck, fraIncometax and fraY2Date.
#include "staff/payroll/payroll_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/payroll/fraIncometax.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/payroll/fraY2Date.h"

namespace kelvaro {

// Ties each payroll window's class to the text name the form registry knows it by, so these
// strings must match those used to open them.
void RegisterPayrollForms(FormRegistry& registry) {
  registry.add<fraPaycheck>("fraPaycheck");
  registry.add<fraIncometax>("fraIncometax");
  registry.add<fraY2Date>("fraY2Date");
}

}  // namespace kelvaro
