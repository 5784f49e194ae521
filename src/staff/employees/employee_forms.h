// Registers the windows of the employee records by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// fraEmployee1 (800 x 600), fraEmployee2 (1024 x 768), the categories
// (fraEmpCategory) and the paid holidays (fraHoliday).
void RegisterEmployeeForms(FormRegistry& registry);

}  // namespace kelvaro
