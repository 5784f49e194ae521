// fraLogin: the sales-duty log-in ("SALES LOG IN"). The sales screen and the
// dispatch screen open it for a clocked-in employee who is not yet on duty
// (OpenDutyLogin): the opener (shown in the caption), a duty chosen, the ID in
// txtEmpID. LOG IN enters the employee in tblservers with the duty and the
// starting bank (a driver at the end of the queue), then marks the employee
// as logged in on the opener: the sales screen in use or the dispatch screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

// Which window's log-in: the sales screen's ("Server/Cashier Login", the
// cashier's duty chosen) or the dispatch screen's ("Driver Login", a driver's).
enum class DutyLogin { Sales, Dispatch };

class fraLogin : public Form {
 public:
  fraLogin();

  Label Label1{this, "Label1"};
  TextBox txtEmpID{this, "txtEmpID"};
  Label Label2{this, "Label2"};
  TextBox txtBank{this, "txtBank"};
  Line Line1{this, "Line1"};
  CommandButton cmdServer{this, "cmdServer"};
  CommandButton cmdCashier{this, "cmdCashier"};
  CommandButton cmdDriver{this, "cmdDriver"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  Label lblDuty{this, "lblDuty"};
  CommandButton cmdLogin{this, "cmdLogin"};

  void cmdLogin_Click();
  // The duties in the order their buttons stand.
  enum class Duty { Server, Cashier, Driver };
  // Pressing a duty button: its duty becomes the chosen one, its button alone grey, its name in lblDuty.
  void chooseDuty(Duty duty);
  // The opener kept and the caption drawn from it.
  void showOpener(DutyLogin opener);
  // The employee the opener checked, shown in the ID box: LOG IN enters only
  // this one; a box changed since sends its ID back to the opener's checks.
  void showChecked(std::int64_t empId);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The opener's controls show the employee as logged in.
  void markLoggedIn(std::int64_t empId, const std::string& employee);
  // The chosen duty's name, "dd" before one is chosen.
  std::string dutyName() const;

  std::optional<Duty> duty_;
  std::optional<std::int64_t> checked_;  // none: shown without an opener's checks
  DutyLogin opener_ = DutyLogin::Dispatch;  // any window but the sales screen, until an opener is named
};

// Opens the log-in over the caller for the employee ID, the caller disabled
// beneath it; the starting bank takes the focus.
void OpenDutyLogin(Form& caller, DutyLogin which, std::int64_t empId);

}  // namespace kelvaro
