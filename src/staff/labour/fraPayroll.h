// fraPayroll: "Payroll History". The saved paychecks of every employee or of
// the one picked, highest check number first; a paycheck opened for a new
// check number, the time card of the shifts a check paid, a check looked up
// by number, and the list printed as the payroll report.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPayroll : public Form {
 public:
  fraPayroll();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  CommandButton Command1{this, "Command1"};
  Shape Shape1{this, "Shape1"};
  Grid flxg{this, "flxg"};
  Label lblID{this, "lblID"};
  Shape Shape2{this, "Shape2"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command3{this, "Command3"};
  Shape Shape3{this, "Shape3"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton Command4{this, "Command4"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuSearch{this, "mnuSearch"};
  Menu mnuExit{this, "mnuExit"};

  void cboEmployee_Click();
  void Command1_Click();
  void flxg_Click();
  void Command2_Click();
  void Command3_Click();
  void cmdPrint_Click();
  void mnuSearch_Click();
  // The check the clicked row names ("" for none), its hidden label drawn
  // from it.
  void showSelectedCheck(std::string check);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The clicked data row, while a check is selected: -1 otherwise.
  int selectedRow() const;

  std::string selectedCheck_;  // the clicked row's check, "" for none
};

// One paycheck's payroll report line: 12, 9 (right-aligned), 24, 12, 12 and
// the currency symbol, a blank and 10, joined by two blanks.
std::string PayrollReportLine(const std::vector<std::string>& cells, const std::string& currency);

}  // namespace kelvaro
