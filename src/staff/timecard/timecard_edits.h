// The time card's hand edits of clock records: the check of a typed clock
// time, adding and updating a closed shift, correcting an open shift's
// clock-in, deleting a shift, and the week's overtime split again after each.
// Every write runs in one transaction with the split of the weeks it touches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

// The clock text of a typed time: hour 1 to 12 in one or two digits, minutes
// 00 to 59 in two digits, "AM" or "PM"; joined as typed ("09:07 AM"). None
// when a part is out of form.
std::optional<std::string> TypedClockText(const std::string& hour, const std::string& minutes,
                                          const std::string& half);

// A clock text split for the edit panel: the hours before the first ":",
// the minutes after it and the half (the last three characters, trimmed):
// "09:07 AM" gives 09, 07, AM; "0907 AM" gives "", 0907, AM.
struct ClockParts {
  std::string hours, minutes, half;
};
ClockParts SplitClockText(const std::string& text);

// A shift as the edit panel gives it: its date (month/day/year), the IN and
// OUT clock texts (OUT empty for an open shift) and the job (1 to 3).
struct ShiftEntry {
  DateTime date;
  std::string in, out;
  int jobCode = 1;
};

// An edit of a shift the time card listed is made only while the shift
// stands as the card read it (`asRead`): Paid when it was paid since, Gone
// when it was deleted, Changed when it was changed otherwise (clocked out,
// corrected): nothing is then stored. Every edit also gives `written`: the
// rows it rests on (the employee, the weeks' shifts) changed at another
// terminal on every try, it is ChangedElsewhere with the box that tells the
// user, and nothing is stored.
enum class EditOutcome { Done, Paid, Gone, Changed };

// A new closed shift of the employee; the week's unpaid shifts split again.
// Returns the new row's id (0 when nothing was stored).
std::int64_t AddShift(Database& db, std::int64_t empId, const ShiftEntry& entry, const std::string& payPeriodHours,
                      ToldOutcome& written);
// Its reads asked for ahead (Prefetch), unless they wait already; an update's
// or a delete's first read is the row's (PrefetchShift).
void PrefetchAddShift(Database& db, std::int64_t empId, const ShiftEntry& entry);

// Rewrites a closed shift (paid "Pending" again) with the rate of the row's
// own employee; refused when the row is paid. Both weeks split again when
// the date moves.
EditOutcome UpdateShift(Database& db, const ShiftAsRead& asRead, const ShiftEntry& entry,
                        const std::string& payPeriodHours, ToldOutcome& written);

// Corrects the clock-in of an open shift: date, IN, job, rate and type; OUT
// stays empty and Total 0.
EditOutcome UpdateClockIn(Database& db, const ShiftAsRead& asRead, const ShiftEntry& entry, ToldOutcome& written);

// Deletes a shift unless it is paid; its week splits again.
EditOutcome DeleteShift(Database& db, const ShiftAsRead& asRead, const std::string& payPeriodHours,
                        ToldOutcome& written);

}  // namespace kelvaro
