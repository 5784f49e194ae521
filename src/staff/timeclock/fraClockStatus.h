// fraClockStatus: the box ("Clock Status") that reports a clock-in or
// clock-out of the clock terminal. Its hidden lblLogin tells OK which duty
// log-in to continue: "Server" presses the sales screen's cmdEmpID, "Driver"
// the dispatch screen's.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraClockStatus : public Form {
 public:
  fraClockStatus();

  Frame Frame1{this, "Frame1"};
  Label lblStatus{this, "lblStatus"};
  Label Label2{this, "Label2"};
  Label lblName{this, "lblName"};
  Label Label12{this, "Label12"};
  Label lblEmpID{this, "lblEmpID"};
  Label Label3{this, "Label3"};
  Label lblDate{this, "lblDate"};
  Label Label4{this, "Label4"};
  Label lblTime{this, "lblTime"};
  Label Label5{this, "Label5"};
  Label lblPaytype{this, "lblPaytype"};
  Label Label1{this, "Label1"};
  Label lblJobcode{this, "lblJobcode"};
  Label Label14{this, "Label14"};
  Label lblHours{this, "lblHours"};
  Label Label6{this, "Label6"};
  Label lblTotal{this, "lblTotal"};
  Label lblLogin{this, "lblLogin"};
  Line Line1{this, "Line1"};
  CommandButton Command1{this, "Command1"};

  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
