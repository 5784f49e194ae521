// The clock terminal's one operation (its ENTER): the employee found by the
// typed ID is clocked in (a new clock record with the job code's rate and the
// paid-holiday rule) or, with an open last record, clocked out (worked hours
// from the shift's date and times; 0 and marked for the manager's
// correction once 24 hours or more have passed; the week's overtime split
// off). The
// decision rests on what one read gives, and the write goes in a transaction
// that holds it: under the lock on a file, checked with the write and the
// commit on a server; the outcome says what the window shows.
#pragma once

#include <optional>
#include <string>

#include "platform/data/database.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

struct PunchRequest {
  std::string idText;  // the ID box's text, read as EmployeeIdEntry reads an ID
  int jobCode = 1;     // 1, 2 or 3: the chosen JB1, JB2 or JB3
  DateTime now;
  std::string payPeriodHours;  // the setting strPayPeriodHours
};

struct PunchOutcome {
  enum class Kind {
    NotFound,     // no employee with the ID
    OnDuty,       // a clock-out refused: still on sales or delivery duty
    OutBeforeIn,  // a clock-out refused: the time is before the shift's start
    ClockedIn,
    ClockedOut,
  };
  Kind kind = Kind::NotFound;
  // The status box's values (ClockedIn, ClockedOut).
  std::string name, empIdText, date, time, hours, payType, total, jobCode;
  // ChangedElsewhere: the records changed at every try, nothing stored, and
  // the box that tells the user; `kind` then says nothing.
  ToldOutcome written;
};

PunchOutcome PunchClock(Database& db, const PunchRequest& request);
// Its read asked for ahead (Prefetch): on a server, asked before the step
// opens the database, it goes with the step's reading of the settings.
void PrefetchPunch(Database& db, const PunchRequest& request);

}  // namespace kelvaro
