// The staff windows' employee pickers, filled when the window opens and
// again from a fresh read each time their list drops down, so that an
// employee another terminal added since is listed.
#pragma once

#include "staff/employees/employee_records.h"

namespace kelvaro {

class App;
class ComboBox;

// The employees of `list` (item data their EmpID where the list reads it),
// the one chosen kept chosen. A failed read shows its box and leaves the
// entries as they were.
void FillEmployeePicker(App& a, ComboBox& box, EmployeeNameList list, const char* source);

}  // namespace kelvaro
