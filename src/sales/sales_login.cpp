// Log-in to the sales screen: employee by ID (clock-in offer, sales-duty
// log-in, drivers on a run refused), log-out, the manager, the time clock.
#include "core/database/open_database.h"
#include "core/manager_number.h"
#include "core/money_entry.h"
#include "core/menu/access_state.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/text.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/ticket_window_calls.h"
#include "staff/timeclock/clock_records.h"
#include "staff/timeclock/fraLogin.h"
#include "staff/timeclock/fraSignIN.h"

namespace kelvaro {

namespace {

// Keeps track of who is logged in on the sales screen: nobody, an employee or the manager.
// cmdLogin_Click decides whether a press logs in, logs out or is refused because a ticket is open.
// cmdEmpID_Click does the employee's part in two stages: guarded database reads that settle on one
// outcome, then the box or window for it. showLoggedIn and showLoggedOut are the common end of
// these paths, changing the stored log-in and its controls together.
constexpr const char* kNoDeliveryRun = "------------";

constexpr const char* kEmployeeRow = "SELECT EmpID FROM tblemployee WHERE EmpID = ?1";
constexpr const char* kDutyRow = "SELECT EmpID, Employee, TimeOUT FROM tblservers WHERE EmpID = ?1 ORDER BY ID";

bool EmployeeExists(Database& db, std::int64_t key) { return FirstRow(db, kEmployeeRow, {Variant(key)}).has_value(); }

std::optional<QueryRow> DutyRow(Database& db, std::int64_t key) { return FirstRow(db, kDutyRow, {Variant(key)}); }

// The log-in's reads, in their order, asked for ahead: on a server they go
// with the step's reading of the settings.
void PrefetchLogIn(App& app, std::int64_t key) {
  if (!app.dbMain) return;
  Database& db = *app.dbMain;
  Prefetch(db, kEmployeeRow, {Variant(key)});
  PrefetchOpenShift(db, key);
  Prefetch(db, kDutyRow, {Variant(key)});
  // The employee row is asked for twice because cmdEmpID_Click reads it twice, before the shift
  // check and again after the duty row.
  Prefetch(db, kEmployeeRow, {Variant(key)});
}

}  // namespace

void SalesScreen::cmdLogin_Click() {
  // An open ticket blocks only a log-out: with employee_ empty, the press goes on to the log-in.
  if (employee_.value_or(0) != 0 && ticketOpen()) {
    app().dialogs().msgBox("Please Finish The Ticket On The Screen Before Logging Out.", MsgButtons::OK,
                           kTicketOpenTitle);
    return;
  }
  if (!employee_) {
    // With an empty box the wide layout opens the number pad instead of complaining. The focus
    // coming back with an ID runs this handler again through txtEmpID_GotFocus.
    if (wide() && Trim(txtEmpID.text()).empty()) {
      txtEmpID.setFocus();
      txtEmpID_Click();
      return;
    }
    cmdEmpID_Click();
    SpendApproval(app());
    return;
  }
  // The manager's log-out bypasses cmdEmpID_Click, which would look for an employee row and log
  // nobody out without one.
  if (manager_) {
    showLoggedOut();
    Check1.setValue(0);
    return;
  }
  cmdEmpID_Click();
}

// A look-up that fails stops the log-in with the "Error Reporting" box.
void SalesScreen::cmdEmpID_Click() {
  // A hidden box means somebody is logged in, so its empty text is no missing ID and the log-out
  // goes on.
  if (txtEmpID.visible() && txtEmpID.text().empty()) {
    app().dialogs().msgBox("Please Enter A Valid Employee ID. ");
    txtEmpID.setText("");
    txtEmpID.setFocus();
    return;
  }
  const bool loggingIn = !employee_;
  enum class Next { Nothing, NotFound, NotClockedIn, GoneNow, ToDuty, OnRun, LoggedIn, LoggedOut } next{};
  std::optional<QueryRow> duty;
  // A text that names no employee's number logs in nobody.
  const std::optional<std::int64_t> typed = loggingIn ? EmployeeIdEntry(txtEmpID.text()) : employee_;
  if (!typed) {
    app().dialogs().msgBox("Employee Not Found !");
    return;
  }
  const std::int64_t key = *typed;
  if (loggingIn) PrefetchLogIn(app(), key);
  // The guarded part only fills next and duty. A failed read therefore returns before any outcome
  // is acted on.
  const bool read = app().guard("cmdEmpID_Click", [&] {
    Database& db = MainDatabase(app());
    if (!EmployeeExists(db, key)) {
      next = loggingIn ? Next::NotFound : Next::Nothing;
      return;
    }
    if (!loggingIn) {
      next = Next::LoggedOut;
      return;
    }
    if (!HasOpenShift(db, key)) {
      next = Next::NotClockedIn;
      return;
    }
    // TimeOUT counts only on the wide layout: "------------" logs in, while other text, even an
    // empty one, gives OnRun. The small layout logs in either way.
    duty = DutyRow(db, key);
    if (!EmployeeExists(db, key)) next = Next::GoneNow;
    else if (!duty) next = Next::ToDuty;
    else if (wide() && Trim(duty->field("TimeOUT").toTextOrEmpty()) != kNoDeliveryRun) next = Next::OnRun;
    else next = Next::LoggedIn;
  });
  if (!read) return;
  switch (next) {
    case Next::Nothing:  // the logged-in employee's row is gone: stays logged in
    case Next::NotFound:
      app().dialogs().msgBox("Employee Not Found !");
      break;
    case Next::GoneNow:
      app().dialogs().msgBox("Employee Not Found !");
      txtEmpID.setText("");
      txtEmpID.setFocus();
      break;
    case Next::NotClockedIn:
      // Yes leaves the typed ID in the box, where the later cmdEmpID press reads it again; No
      // empties it.
      if (app().dialogs().msgBox("You Are Not Currently Clocked-In, Would You Like To Clock-In ?", MsgButtons::YesNo,
                                 "Employee Not Clocked In") == MsgAnswer::Yes) {
        // The time clock clocks the employee in; its status box's OK presses
        // cmdEmpID again, and the log-in goes on.
        ClockInForDuty(app(), key, "Server");
      } else {
        txtEmpID.setText("");
        txtEmpID.setFocus();
      }
      break;
    case Next::ToDuty:
      OpenDutyLogin(*this, DutyLogin::Sales, key);
      break;
    case Next::OnRun:
      app().dialogs().msgBox("Driver still on delivery run, must be checked in to logon.");
      txtEmpID.setText("");
      break;
    case Next::LoggedIn:
      txtEmpID.setText("");
      // duty holds a row here, as LoggedIn is chosen only after the test for a missing one.
      showLoggedIn(key, duty->field("Employee").toTextOrEmpty());
      break;
    case Next::LoggedOut:
      showLoggedOut();
      break;
  }
}

// The ID box gives way to the employee's name and Log OUT.
void SalesScreen::showLoggedIn(std::int64_t empId, const std::string& employee) {
  employee_ = empId;
  manager_ = false;
  employeeName_ = employee;
  lblEmpID.setCaption(std::to_string(empId));
  lblEmployee.setCaption(employee);
  txtEmpID.setVisible(false);
  lblEmpidLabel.setVisible(false);
  cmdLogin.setCaption(std::string(logOutCaption()));
}

void SalesScreen::showLoggedOut() {
  employee_.reset();
  manager_ = false;
  closedOutHere_ = false;
  employeeName_.clear();
  lblEmpID.setCaption("");
  txtEmpID.setText("");
  lblEmployee.setCaption("");
  txtEmpID.setVisible(true);
  lblEmpidLabel.setVisible(true);
  cmdLogin.setCaption(std::string(logInCaption()));
}

void SalesScreen::refuseOffDuty() {
  // The message is picked before showLoggedOut, which clears closedOutHere_.
  app().dialogs().msgBox(closedOutHere_ ? kClosedOutHereRefusal : kOffDutyRefusal, MsgButtons::OK, kOffDutyTitle);
  showLoggedOut();
}

void SalesScreen::closedOutHere(std::int64_t empId) {
  // With employee 7 logged in, closing out 9 changes nothing. Closing out 7 logs her out at once,
  // or through ticketLeft once the open ticket is gone.
  if (employee_.value_or(0) == 0 || *employee_ != empId) return;
  closedOutHere_ = true;
  if (!ticketOpen()) ticketLeft();
}

void SalesScreen::ticketLeft() {
  if (!closedOutHere_) return;
  // Copied first because showLoggedOut resets manager_, and Check1 must still be cleared for a
  // manager.
  const bool manager = manager_;
  showLoggedOut();
  if (manager) Check1.setValue(0);
}

void SalesScreen::cmdMgr_Click() { Check1.setValue(1); }

void SalesScreen::Check1_Click() {
  // Clearing Check1 at log-out must not ask for the password, so only a ticked box goes on.
  if (Check1.value() != 1) return;
  if (PasswordAllows(*this, PasswordLevel::Upper, "Manager Login")) cmdMng_Click();
}

void SalesScreen::cmdMng_Click() {
  showLoggedIn(kManagerEmpId, std::string(kManagerName));
  // Set after showLoggedIn, which resets it to false. Without it sellingEmployee() would hold the
  // manager to sales duty.
  manager_ = true;
  SpendApproval(app());
}

void SalesScreen::cmdClockin_Click() {
  Form* clock = app().forms().get("fraSignIN");
  if (!clock) return;
  // Shown without showAndWait, so this handler leaves the sales screen enabled.
  clock->show();
  clock->setWindowState(0);
}

void SalesScreen::cmdDispatch_Click() { ShowBy(app().state<TicketWindowCalls>().Dispatch, *this); }

}  // namespace kelvaro
