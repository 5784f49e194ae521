// The staff area: the time clock and sales-duty log-in with the clock rows,
// work schedules, the employee file with categories and paid holidays, the
// time card, payroll and the year to date, the labour view and payroll
// history. It may call core only. Its windows are registered by topic:
#pragma once

#include "staff/employees/employee_forms.h"
#include "staff/labour/labour_forms.h"
#include "staff/payroll/payroll_forms.h"
#include "staff/schedule/schedule_forms.h"
#include "staff/timecard/timecard_forms.h"
#include "staff/timeclock/timeclock_forms.h"
