// fraScheduleEdit: the schedule editor ("Work Schedule Edit") of one
// employee's planned week: seven day rows (Monday to Sunday, index 0 to 6),
// each with an IN and an OUT time as hour, minutes and AM/PM, or ticked off.
// The hidden Command2 loads the employee named in cboEmployee, Save
// (Command3) checks every row and stores the week with the dates of the
// schedule week; the "Monday" button picks the week in the date picker. Its
// close refills the work-schedule grid.
#pragma once

#include "platform/forms/forms.h"
#include "staff/schedule/schedule_records.h"

namespace kelvaro {

class fraScheduleEdit : public Form {
 public:
  fraScheduleEdit();

  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  CommandButton Command2{this, "Command2"};
  ControlArray<CommandButton> cmdDate{this, "cmdDate", 1};
  ControlArray<Label> lblDay{this, "lblDay"};
  ControlArray<Label> lblTheDay{this, "lblTheDay", 7};
  Label Label2{this, "Label2"};
  ControlArray<Label> Label3{this, "Label3", 7};
  ControlArray<TextBox> txtINhr{this, "txtINhr", 7};
  ControlArray<Label> Label4{this, "Label4", 7};
  ControlArray<TextBox> txtINMin{this, "txtINMin", 7};
  ControlArray<ComboBox> cboIN{this, "cboIN", 7};
  ControlArray<Label> Label5{this, "Label5", 7};
  ControlArray<TextBox> txtOutHr{this, "txtOutHr", 7};
  ControlArray<Label> Label6{this, "Label6", 7};
  ControlArray<TextBox> txtOutMin{this, "txtOutMin", 7};
  ControlArray<ComboBox> cboOut{this, "cboOut", 7};
  ControlArray<CheckBox> chk1{this, "chk1", 7};
  ControlArray<Line> Line1{this, "Line1", 6};
  CommandButton Command1{this, "Command1"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command4{this, "Command4"};

  void Command2_Click();  // the load
  void Command3_Click();  // the save
  void Command4_Click();
  void cmdDate_Click(int index);
  void chk1_Click(int index);
  void txtINhr_Click(int index);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutRow(int day, int top);
  void fillEmployees(const char* source);
  // The first check a row fails, as its message; empty when it passes.
  std::string refusal(int day) const;

  // The week last loaded (or stored), which the save stands on.
  ScheduleWeekAsRead loadedWeek_;
};

}  // namespace kelvaro
