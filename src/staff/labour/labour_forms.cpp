// Registers fraLabor and fraPayroll.
#include "staff/labour/labour_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/labour/fraLabor.h"
#include "staff/labour/fraPayroll.h"

namespace kelvaro {

void RegisterLabourForms(FormRegistry& registry) {
  registry.add<fraLabor>("fraLabor");
  registry.add<fraPayroll>("fraPayroll");
}

}  // namespace kelvaro
