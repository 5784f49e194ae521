// fraSignIN: the clock terminal ("EMPLOYEE CLOCK IN / OUT"). An employee types
// the ID on the keypad, picks a job code and presses ENTER to clock in or out;
// the status box shows the result. The sales and dispatch log-ins also use it
// unseen (ClockInForDuty).
// Administration and Labor take a manager to the time card and the labour
// view, on a "Main" terminal behind the upper-level password.
#pragma once

#include <cstdint>
#include <string>

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class fraSignIN : public Form {
 public:
  fraSignIN();

  ControlArray<Frame> Frame1{this, "Frame1", 2};  // 0 the panel, 1 the keypad
  Label lblDay{this, "lblDay"};
  Label lblDate{this, "lblDate"};
  Label lblClock{this, "lblClock"};
  Label Label3{this, "Label3"};
  TextBox txtID{this, "txtID"};
  CommandButton cmd1{this, "cmd1"}, cmd2{this, "cmd2"}, cmd3{this, "cmd3"}, cmd4{this, "cmd4"}, cmd5{this, "cmd5"},
      cmd6{this, "cmd6"}, cmd7{this, "cmd7"}, cmd8{this, "cmd8"}, cmd9{this, "cmd9"}, cmd0{this, "cmd0"};
  CommandButton cmdClear{this, "cmdClear"};
  Label Label1{this, "Label1"};
  CommandButton cmdJB1{this, "cmdJB1"}, cmdJB2{this, "cmdJB2"}, cmdJB3{this, "cmdJB3"};
  OptionButton Option1{this, "Option1"}, Option2{this, "Option2"}, Option3{this, "Option3"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdClose{this, "cmdClose"};
  CommandButton cmdLabor{this, "cmdLabor"};
  CommandButton cmdAdjust{this, "cmdAdjust"};
  CommandButton cmdExit{this, "cmdExit"};
  Timer tmrClock{this, "tmrClock"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuAdjust{this, "mnuAdjust"};
  Menu mnuLabor{this, "mnuLabor"};
  Menu mnuExit{this, "mnuExit"};

  void Command1_Click();  // ENTER: clock in or out
  void cmdClear_Click();
  void cmdAdjust_Click();
  void cmdLabor_Click();
  void tmrClock_Timer();
  // Pressing job-code button 1, 2 or 3.
  void chooseJobCode(int jobCode);

 protected:
  void Form_Load() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  void bindEvents();
  void appendDigit(char digit);
  int chosenJobCode() const { return jobCode_; }
  // The job code kept and shown as chosen: its button light cyan, its option set.
  void showJobCode(int jobCode);
  // A guarded window of the manager's buttons, opened behind the role and the
  // upper-level password (action key of the prompt).
  void openGuarded(const char* actionKey, const char* window);

  ClockFace clock_{lblDay, lblDate, lblClock};
  int jobCode_ = 1;  // 1 to 3
};

// The sales and dispatch log-ins' clock-in: the employee clocked in or out
// unseen, as ENTER on the keypad does; the status box left open tells its OK
// which duty window's log-in goes on ("Server" or "Driver").
void ClockInForDuty(App& app, std::int64_t empId, const std::string& duty);

}  // namespace kelvaro
