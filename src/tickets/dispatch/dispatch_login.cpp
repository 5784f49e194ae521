// fraDispatch: the driver log-in and log-out, and the clock button.
#include <optional>

#include "core/database/open_database.h"
#include "core/manager_number.h"
#include "core/money_entry.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "staff/timeclock/clock_records.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/dispatch/dispatch_records.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

constexpr const char* kLogIn = "Log IN";
constexpr const char* kLogOut = "Log OUT";

}  // namespace

void fraDispatch::cmdLogin_Click() {
  if (!loggedIn_) {
    if (Trim(txtEmpID.text()).empty()) {
      txtEmpID.setFocus();
      idBoxClick(txtEmpID);
      return;
    }
    cmdEmpID_Click();
    SpendApproval(*app());
    return;
  }
  if (driverEmpId_ == 0) return;
  cmdCancel_Click();
  if (driverEmpId_ == kManagerEmpId) {
    showLoggedOut();
    return;
  }
  cmdEmpID_Click();
}

void fraDispatch::cmdEmpID_Click() {
  App& a = *app();
  if (txtEmpID.visible() && txtEmpID.text().empty()) {
    a.dialogs().msgBox("Please Enter A Valid Employee ID. ");
    txtEmpID.setText("");
    txtEmpID.setFocus();
    return;
  }
  if (!loggedIn_) {
    // A text that names no employee's number finds no employee.
    if (const std::optional<std::int64_t> empId = EmployeeIdEntry(txtEmpID.text())) {
      logIn(*empId);
    } else {
      a.dialogs().msgBox("Employee Not Found !");
      txtEmpID.setText("");
      txtEmpID.setFocus();
    }
    return;
  }
  // Log-out. A driver whose employee row was deleted is still logged off:
  // the log-out writes nothing, and the screen could never close otherwise.
  showLoggedOut();
}

void fraDispatch::logIn(std::int64_t empId) {
  App& a = *app();
  enum class Next { NotFound, NotClockedIn, ToDuty, OnRun, Found } next{};
  std::optional<DutyRow> duty;
  // The three reads go together, with the step's reading of the settings.
  if (a.dbMain) {
    PrefetchEmployee(*a.dbMain, empId);
    PrefetchOpenShift(*a.dbMain, empId);
    PrefetchDutyRow(*a.dbMain, empId);
  }
  const bool read = a.guard("cmdEmpID_Click", [&] {
    Database& db = MainDatabase(a);
    if (!FindEmployee(db, empId)) next = Next::NotFound;
    else if (!HasOpenShift(db, empId)) next = Next::NotClockedIn;
    else if (!(duty = FindDutyRow(db, empId))) next = Next::ToDuty;
    else if (Trim(duty->timeOut) != kNoTime) next = Next::OnRun;
    else next = Next::Found;
  });
  if (!read) return;
  switch (next) {
    case Next::NotFound:
      a.dialogs().msgBox("Employee Not Found !");
      txtEmpID.setText("");
      txtEmpID.setFocus();
      return;
    case Next::NotClockedIn:
      if (a.dialogs().msgBox("You Are Not Currently Clocked-In, Would You Like To Clock-In ?", MsgButtons::YesNo,
                             "Employee Not Clocked In") == MsgAnswer::Yes) {
        // The status box's OK presses cmdEmpID again: the log-in goes on.
        ClockInForDuty(a, empId, "Driver");
      } else {
        txtEmpID.setText("");
        txtEmpID.setFocus();
      }
      return;
    case Next::ToDuty:
      OpenDutyLogin(*this, DutyLogin::Dispatch, empId);
      return;
    case Next::OnRun:
      a.dialogs().msgBox("Driver Still On Delivery, Must Be Checked-In To Login.");
      txtEmpID.setText("");
      return;
    case Next::Found:
      if (empId != nextEmpId_ &&
          a.dialogs().msgBox("Attempting To Skip Next Driver, Continue Driver Override ?", MsgButtons::YesNo,
                             "ATTENTION : Driver Override") != MsgAnswer::Yes) {
        txtEmpID.setText("");
        return;
      }
      showLoggedIn(empId, duty->employee, *duty);
      return;
  }
}

void fraDispatch::showLoggedIn(std::int64_t empId, const std::string& name, const DutyRow& duty) {
  driverEmpId_ = empId;
  driverDuty_ = duty;
  loggedIn_ = true;
  lblEmpID.setCaption(std::to_string(driverEmpId_));
  driverName_ = name;
  lblEmployee.setCaption(name);
  txtEmpID.setText("");
  txtEmpID.setVisible(false);
  lblEmpidLabel.setVisible(false);
  cmdLogin.setCaption(kLogOut);
}

void fraDispatch::showLoggedOut() {
  driverEmpId_ = 0;
  loggedIn_ = false;
  lblEmpID.setCaption("");
  txtEmpID.setText("");
  driverName_.clear();
  lblEmployee.setCaption("");
  txtEmpID.setVisible(true);
  lblEmpidLabel.setVisible(true);
  cmdLogin.setCaption(kLogIn);
}

void fraDispatch::cmdLogout_Click() {
  if (SSTab1.tab() == 1 && loggedIn_) {
    cmdLogin_Click();
    return;
  }
  cmdRefresh_Click();
  cmdRow_Click();
}

void fraDispatch::cmdClockin_Click() {
  Form* clock = app()->forms().get("fraSignIN");
  if (!clock) return;
  clock->show();
  clock->setWindowState(0);
}

}  // namespace kelvaro
