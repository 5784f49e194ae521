// fraWorkSchedule1 / fraWorkSchedule2: the work-schedule window ("Employee
// Work Schedule") of the 800 x 600 and the 1024 x 768 screens, one class
// with a layout table each. The grid shows the planned week of all employees
// or of the category chosen in cboEmployee; Edit Schedule (or a double click
// on a row) opens the schedule editor for the row's employee; Print prints
// the grid in the layout's own table design.
#pragma once

#include <memory>
#include <vector>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraWorkSchedule : public Form {
 public:
  // layout 1: fraWorkSchedule1 (800 x 600); 2: fraWorkSchedule2 (1024 x 768).
  explicit fraWorkSchedule(int layout);

  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  Grid flxg{this, "flxg"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdEdit{this, "cmdEdit"};
  CommandButton cmdOk{this, "cmdOk"};

  int layout() const { return layout_; }
  void cboEmployee_Click();
  void Command1_Click();
  void cmdEdit_Click();
  void cmdPrint_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  int layout_;
  std::vector<std::unique_ptr<Shape>> strips_;  // the black strips of the 1024 x 768 layout
};

}  // namespace kelvaro
