// fraMenu2: the staff menu ("Employee Manager"), opened by the main menu's
// Employee command. Its picture buttons, hidden commands, menus and letter
// keys open the staff windows (work schedule, employee file, clock, time
// card, current time, paid holidays, labour cost, payroll history,
// year-to-date earnings); most of them test the terminal role first.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraMenu2 : public Form {
 public:
  fraMenu2();

  Frame Frame1{this, "Frame1"};
  Label Label1{this, "Label1"};
  CommandButton cmdSchedule{this, "cmdSchedule"};
  CommandButton cmdEmployee{this, "cmdEmployee"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdPayroll{this, "cmdPayroll"};
  CommandButton cmdClose{this, "cmdClose"};
  // Hidden commands, pressed by the menus and cmdPayroll.
  CommandButton cmdTimecard{this, "cmdTimecard"};
  CommandButton cmdLabor{this, "cmdLabor"};
  CommandButton cmdPay{this, "cmdPay"};
  CommandButton cmdYear{this, "cmdYear"};
  CommandButton cmdHoliday{this, "cmdHoliday"};

  Menu mnuFile{this, "mnuFile"};
  Menu mnuTheTime{this, "mnuTheTime"};
  Menu mnuEdit{this, "mnuEdit"};
  Menu mnuHolidays{this, "mnuHolidays"};
  Menu mnuExit{this, "mnuExit"};
  Menu mnuReports{this, "mnuReports"};
  Menu mnuTime{this, "mnuTime"};
  Menu mnuLabor{this, "mnuLabor"};
  Menu mnuPaycheck{this, "mnuPaycheck"};
  Menu mnuYear2Date{this, "mnuYear2Date"};

  void cmdSchedule_Click();
  void cmdEmployee_Click();
  void Command2_Click();
  void cmdPayroll_Click();
  void cmdClose_Click();
  void mnuTheTime_Click();
  void cmdTimecard_Click();
  void cmdLabor_Click();
  void cmdPay_Click();
  void cmdYear_Click();
  void cmdHoliday_Click();

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // A staff window: the role test where asked, the window shown modeless,
  // the staff menu disabled, the approval reset where asked.
  struct StaffWindow {
    const char* window;  // a window name or a layout variable
    bool roleTest;
    bool resetsApproval;
  };
  void openStaffWindow(const StaffWindow& staff);
};

}  // namespace kelvaro
