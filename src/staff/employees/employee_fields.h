// The employee record on the window: which control shows each field of
// tblemployee and in which form, as one table read by the load and the save;
// the controls New, Cancel, Clean and the list's click empty; and the thirty
// fields in which Enter moves on.
#pragma once

#include <vector>

#include "staff/employees/employee_records.h"

namespace kelvaro {

class Control;
class QueryRow;
class fraEmployee;

// Shows an employee's row in the record controls.
void ShowEmployeeRow(fraEmployee& w, const QueryRow& row);

// The tblemployee fields of the record as the save writes them, in order. An
// add writes EmpID (the number empId) and, in 1024 x 768, the twenty payroll
// texts trimmed; an update writes neither.
FieldValues EmployeeRowValues(fraEmployee& w, SaveMode mode, std::int64_t empId = 0);

// The fields of the schedule rows that follow the employee: name, category
// and active flag, and on an add the employee number.
FieldValues ScheduleRowValues(fraEmployee& w, SaveMode mode, std::int64_t empId = 0);

// The employee's row as the window reads it for a later update's check:
// EmpID, then every field the record shows or the save writes, each with its
// value as stored.
FieldValues EmployeeRowAsRead(const QueryRow& row);

// The fields of `now` whose values differ from those `shown` gives them (the
// values the save would have written just after the record was shown): what
// the user changed.
FieldValues ChangedFields(const FieldValues& shown, const FieldValues& now);

// Who empties a record control: New (then fills its defaults), Cancel, Clean,
// and the list's click when the list is empty.
enum class Reset { New, Cancel, Clean, ListClick };
std::vector<Control*> EmptiedBy(fraEmployee& w, Reset reset);

// The fields whose KeyUp turns Enter into a Tab.
std::vector<Control*> EnterMovesOnFields(fraEmployee& w);

}  // namespace kelvaro
