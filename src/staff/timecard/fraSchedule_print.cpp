// fraSchedule: the printed time card and the summary of all employees.
#include "staff/timecard/fraSchedule.h"

namespace kelvaro {

void fraSchedule::cmdPrint2_Click() {}

void fraSchedule::mnuPrintSummary_Click() {}

}  // namespace kelvaro
