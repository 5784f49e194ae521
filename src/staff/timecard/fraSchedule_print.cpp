// fraSchedule: the printed time card and the summary of all employees.
#include "platform/app/app.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_print.h"

namespace kelvaro {

void fraSchedule::cmdPrint2_Click() { PrintTimeCard(*app(), *this); }

void fraSchedule::mnuPrintSummary_Click() { PrintTimeCardSummary(*app(), *this); }

}  // namespace kelvaro
