// The employee file's windows by name.
#include "staff/employees/employee_forms.h"

#include "platform/forms/form_registry.h"
#include "staff/employees/fraEmpCategory.h"
#include "staff/employees/fraEmployee.h"
#include "staff/employees/fraHoliday.h"

namespace kelvaro {

void RegisterEmployeeForms(FormRegistry& registry) {
  registry.add<fraEmployee1>("fraEmployee1");
  registry.add<fraEmployee2>("fraEmployee2");
  registry.add<fraEmpCategory>("fraEmpCategory");
  registry.add<fraHoliday>("fraHoliday");
}

}  // namespace kelvaro
