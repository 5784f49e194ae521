// fraSignIN: ENTER, the clock-in or clock-out of the typed employee, and the
// status box that shows it.
#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "staff/timeclock/clock_punch.h"
#include "staff/timeclock/fraClockStatus.h"
#include "staff/timeclock/fraSignIN.h"

namespace kelvaro {

namespace {

fraClockStatus& ShowStatus(App& app, const PunchOutcome& o) {
  fraClockStatus& box = app.forms().get<fraClockStatus>();
  box.lblStatus.setCaption(o.kind == PunchOutcome::Kind::ClockedIn ? "CLOCK IN" : "CLOCK OUT");
  box.lblName.setCaption(o.name);
  box.lblEmpID.setCaption(o.empIdText);
  box.lblDate.setCaption(o.date);
  box.lblTime.setCaption(o.time);
  box.lblHours.setCaption(o.hours);
  box.lblPaytype.setCaption(o.payType);
  box.lblTotal.setCaption(o.total);
  box.lblJobcode.setCaption(o.jobCode);
  box.show();
  return box;
}

}  // namespace

void fraSignIN::Command1_Click() {
  App& a = *app();
  PunchOutcome outcome;
  // On a server the punch's read goes with the step's reading of the
  // settings (asked with them as they stand, read again if they changed).
  if (a.dbMain)
    PrefetchPunch(*a.dbMain, {txtID.text(), chosenJobCode(), a.clock().now(), a.state<CoreSettings>().strPayPeriodHours});
  const bool done = a.guard("Command1_Click", [&] {
    Database& db = MainDatabase(a);
    outcome =
        PunchClock(db, {txtID.text(), chosenJobCode(), a.clock().now(), a.state<CoreSettings>().strPayPeriodHours});
  });
  // Changed at another terminal at every try: told, the ID kept for ENTER
  // again, which reads the records as they now stand.
  if (!done || a.tellChangedElsewhere(outcome.written)) return;
  switch (outcome.kind) {
    case PunchOutcome::Kind::NotFound:
      a.dialogs().msgBox("Employee Not Found !");
      break;
    // A refused clock-out keeps the ID for another try.
    case PunchOutcome::Kind::OnDuty:
      a.dialogs().msgBox("You Must Cash-Out First Before Clocking Out.");
      return;
    case PunchOutcome::Kind::OutBeforeIn:
      a.dialogs().msgBox(
          "Clock-Out Refused: The Current Time Is Earlier Than The Clock-In Time Of This Shift. Please Check The "
          "Date And Time Of This Computer.");
      return;
    case PunchOutcome::Kind::ClockedIn:
    case PunchOutcome::Kind::ClockedOut:
      showJobCode(1);
      disableUnder(ShowStatus(a, outcome));
      break;
  }
  txtID.setText("");
}

}  // namespace kelvaro
