// fraLogin: layout, duty choice, number pad, LOG IN and close.
#include "staff/timeclock/fraLogin.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/duty_login_calls.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

namespace {

constexpr Color kChosen = Color::fromRgb(224, 224, 224);  // light grey
constexpr Color kNavy = Color::fromRgb(0, 0, 128);

}  // namespace

fraLogin::fraLogin() : Form("fraLogin") {
  setCaption("SALES LOG IN");
  move(0, 0, 5940, 3435);
  for (auto* label : {&Label1, &Label2}) {
    label->setAlignment(1);
    label->setFont(Font{"MS Sans Serif", 9.75, true});
  }
  Label1.setCaption("Employee ID ");
  Label1.move(120, 300, 1455, 255);
  Label2.setCaption("Starting Bank");
  Label2.move(2970, 300, 1335, 255);
  for (auto* box : {&txtEmpID, &txtBank}) {
    box->setForeColor(kNavy);
    box->setFont(Font{"MS Sans Serif", 12, true});
  }
  // The boxes a finger taps (the bank's number pad) are 615 twips (41 px) tall.
  txtEmpID.move(1695, 120, 1215, 615);
  txtEmpID.setLocked(true);
  txtBank.move(4425, 120, 1275, 615);
  Line1.setPoints(120, 870, 5700, 870);

  int left = 120;
  for (auto [button, duty] :
       {std::pair{&cmdServer, "Server"}, std::pair{&cmdCashier, "Cashier"}, std::pair{&cmdDriver, "Driver"}}) {
    button->setCaption(duty);
    button->setStyle(1);
    button->setBackColor(colors::kWhite);
    button->setFont(Font{"MS Sans Serif", 12, true});
    button->move(left, 990, 1815, 615);
    left += 1883;
  }
  Shape1.move(120, 1740, 5580, 1065);
  cmdCancel.setCaption("Cancel");  // the words the button's picture shows
  cmdCancel.move(240, 1860, 1455, 825);
  cmdCancel.setCancel(true);
  lblDuty.setCaption("dd");
  lblDuty.setAlignment(2);
  lblDuty.move(1815, 2100, 2190, 375);
  cmdLogin.setCaption("LOG IN");
  cmdLogin.setStyle(1);
  cmdLogin.setBackColor(Color::fromRgb(255, 255, 192));
  cmdLogin.setFont(Font{"MS Sans Serif", 9.75, true});
  cmdLogin.move(4125, 1860, 1455, 825);
  cmdLogin.setDefault(true);
  int order = 0;
  for (Control* c :
       std::initializer_list<Control*>{&txtBank, &txtEmpID, &cmdLogin, &cmdCancel, &cmdDriver, &cmdServer, &cmdCashier})
    c->setTabIndex(order++);

  cmdServer.onClick = [this] { chooseDuty(Duty::Server); };
  cmdCashier.onClick = [this] { chooseDuty(Duty::Cashier); };
  cmdDriver.onClick = [this] { chooseDuty(Duty::Driver); };
  txtEmpID.onClick = [this] { OpenPad(txtEmpID, Pad::NumberPad); };
  txtBank.onClick = [this] { OpenPad(txtBank, Pad::NumberPad); };
  cmdLogin.onClick = [this] { cmdLogin_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraLogin::Form_Load() {
  CentreOnScreen(*this);
  checked_.reset();
  txtBank.setText(app()->state<CoreSettings>().strStartBank);
}

void fraLogin::chooseDuty(Duty duty) {
  if (duty_ == duty) return;
  duty_ = duty;
  CommandButton* buttons[] = {&cmdServer, &cmdCashier, &cmdDriver};
  for (std::size_t i = 0; i < std::size(buttons); ++i)
    buttons[i]->setBackColor(i == static_cast<std::size_t>(duty) ? kChosen : colors::kWhite);
  lblDuty.setCaption(dutyName());
}

std::string fraLogin::dutyName() const {
  static constexpr const char* kNames[] = {"Server", "Cashier", "Driver"};
  return duty_ ? kNames[static_cast<std::size_t>(*duty_)] : "dd";
}

void fraLogin::showOpener(DutyLogin opener) {
  opener_ = opener;
  setCaption(opener == DutyLogin::Sales ? "Server/Cashier Login" : "Driver Login");
}

void fraLogin::cmdLogin_Click() {
  App& a = *app();
  const std::optional<std::int64_t> id = EmployeeIdEntry(txtEmpID.text());
  // The opener checked one employee (found, clocked in, not on duty); an ID
  // changed since on the number pad is checked from the start, by the opener.
  if (checked_ && id != checked_) {
    const std::string typed = txtEmpID.text();
    const auto& again = opener_ == DutyLogin::Sales ? a.state<DutyLoginCalls>().sales.CheckAgain
                                                    : a.state<DutyLoginCalls>().dispatch.CheckAgain;
    unload();
    if (again) again(a, typed);
    return;
  }
  if (!AcceptMoneyEntries(a, {{&txtBank, "Starting Bank"}})) return;
  // On a server the log-in's reads go with the step's reading of the settings.
  if (id && a.dbMain) PrefetchDutyLogin(*a.dbMain, *id, dutyName());
  DutyLoginResult login;
  const bool done = !id || a.guard("cmdLogin_Click", [&] {
    login = LogInForDuty(MainDatabase(a), *id, TypedAmount(txtBank.text()).value_or(0),
                         Format(Variant(a.clock().now()), "Long Time"), dutyName());
  });
  // Changed at another terminal at every try: told, the window left as it
  // stands (the employee and duty chosen) for LOG IN again, which reads the
  // duty rows as they now stand.
  if (!done || a.tellChangedElsewhere(login.written)) return;
  switch (login.outcome) {
    case DutyLoginResult::NotFound:
      a.dialogs().msgBox("Employee Not Found !");
      txtEmpID.setText("");
      txtEmpID.setFocus();
      return;
    // Only the number pad can change the ID to one already on duty; a second
    // row would list the employee twice.
    case DutyLoginResult::AlreadyOnDuty:
      a.dialogs().msgBox("This Employee Is Already Logged In.");
      return;
    case DutyLoginResult::Written:
      a.dialogs().msgBox("Log In Successful.");
      markLoggedIn(login.empId, login.name);
      unload();
      return;
  }
}

void fraLogin::markLoggedIn(std::int64_t empId, const std::string& employee) {
  App& a = *app();
  const DutyLoginCalls& duties = a.state<DutyLoginCalls>();
  const auto& loggedIn = opener_ == DutyLogin::Sales ? duties.sales.LoggedIn : duties.dispatch.LoggedIn;
  if (loggedIn) loggedIn(a, empId, employee);
}

// Unlike most dialogs it leaves the database alone.
void fraLogin::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraLogin::showChecked(std::int64_t empId) {
  checked_ = empId;
  txtEmpID.setText(std::to_string(empId));
}

void OpenDutyLogin(Form& caller, DutyLogin which, std::int64_t empId) {
  fraLogin& login = caller.app()->forms().get<fraLogin>();
  login.show();
  caller.disableUnder(login);
  login.showOpener(which);
  login.chooseDuty(which == DutyLogin::Sales ? fraLogin::Duty::Cashier : fraLogin::Duty::Driver);
  login.showChecked(empId);
  login.txtBank.setFocus();
}

}  // namespace kelvaro
