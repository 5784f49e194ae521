// fraPayroll: layout, load, filter, row pick, Edit Check No., View Time Card,
// Search Check No., closing.
#include "staff/labour/fraPayroll.h"

#include <utility>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "staff/employees/employee_pickers.h"
#include "staff/labour/payroll_grid.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro {

fraPayroll::fraPayroll() : Form("fraPayroll") {
  setCaption("Payroll History");
  move(0, 0, 9600, 7560);
  mnuFile.setCaption("File");
  mnuSearch.setCaption("Search Check No.");
  mnuSearch.setContainer(&mnuFile);
  mnuSearch.setShortcut("Ctrl+S");
  mnuExit.setCaption("Exit");
  mnuExit.setContainer(&mnuFile);
  mnuExit.setShortcut("Ctrl+X");
  Label1.setCaption("Select Employee :");
  Label1.move(240, 300, 1575, 255);
  cboEmployee.move(1860, 240, 3735, 315);
  Command1.setCaption("View All Employees");  // the words its picture shows
  Command1.move(6960, 120, 2175, 555);
  Shape1.move(120, 780, 9135, 4635);
  flxg.move(180, 840, 8895, 4515);
  flxg.setCols(8);
  flxg.setRows(1);
  lblID.setVisible(false);
  Shape2.move(120, 5520, 4455, 855);
  Command2.setCaption("Edit Check No.");
  Command2.move(240, 5640, 1935, 615);
  Command3.setCaption("View Time Card");
  Command3.move(2400, 5640, 1935, 615);
  Shape3.move(4800, 5520, 4455, 855);
  cmdPrint.setCaption("Print");  // the word its picture shows
  cmdPrint.move(5040, 5640, 1695, 615);
  Command4.setCaption("OK");
  Command4.move(7320, 5640, 1695, 615);

  cboEmployee.onClick = [this] { cboEmployee_Click(); };
  // The names are read again at each drop-down, so employees added or renamed while the window is
  // open appear in the list.
  cboEmployee.onDropDown = [this] {
    FillEmployeePicker(app(), cboEmployee, EmployeeNameList::Names, "cboEmployee_DropDown");
  };
  Command1.onClick = [this] { Command1_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  // Opens the check that flxg_Click stored, not one read from the grid at the double-click.
  flxg.onDblClick = [this] { Command2.press(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  mnuSearch.onClick = [this] { mnuSearch_Click(); };
  Command4.onClick = [this] { unload(); };
  mnuExit.onClick = [this] { unload(); };
}

void fraPayroll::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  FillEmployeePicker(a, cboEmployee, EmployeeNameList::Names, "fraPayroll_Form_Load");
  FillPayrollGrid(a);
}

void fraPayroll::cboEmployee_Click() {
  if (cboEmployee.listCount() > 0) FillPayrollGridByEmployee(app());
}

void fraPayroll::Command1_Click() {
  FillPayrollGrid(app());
}

void fraPayroll::flxg_Click() {
  const int row = flxg.rowSel();
  // Row 0 holds the headings. A click there or outside the rows changes nothing, and the check
  // chosen earlier stays selected.
  if (row <= 0 || row >= flxg.rows()) return;
  showSelectedCheck(flxg.textMatrix(row, 1));
}

// The member and the hidden label are set together, so that code reading either one finds the same
// check number.
void fraPayroll::showSelectedCheck(std::string check) {
  selectedCheck_ = std::move(check);
  lblID.setCaption(selectedCheck_);
}

// Gives -1 unless a check has been picked and the grid's selection is on a data row: with five
// rows, 1 to 4 are valid. Both buttons test this first, since a refill can leave the grid with its
// heading row alone.
int fraPayroll::selectedRow() const {
  const int row = flxg.rowSel();
  if (selectedCheck_.empty() || flxg.rows() <= 1 || row <= 0 || row >= flxg.rows()) return -1;
  return row;
}

// The clicked paycheck in the paycheck window, whose OK then renumbers it.
void fraPayroll::Command2_Click() {
  if (selectedRow() < 0) return;
  // The cast gives null both when there is no such form and when it is of another type; the press
  // then does nothing.
  auto* paycheck = dynamic_cast<fraPaycheck*>(app().forms().get("fraPaycheck"));
  if (!paycheck) return;
  // The check is handed over before the window is shown, so it is already set when the window
  // appears.
  paycheck->openToRenumber(selectedCheck_);
  paycheck->show();
  disableUnder(*paycheck);
}

// The time card of the shifts the selected row's check paid.
void fraPayroll::Command3_Click() {
  const int row = selectedRow();
  if (row < 0) return;
  auto* card = dynamic_cast<fraSchedule*>(app().forms().get("fraSchedule"));
  if (!card) return;
  // Read from the grid at the press, unlike Command2_Click, which uses the stored check. The order
  // matters: columns 2, 3 and 4 come first, and the check number in column 1 goes last.
  card->showPaycheck(flxg.textMatrix(row, 2), flxg.textMatrix(row, 3), flxg.textMatrix(row, 4), flxg.textMatrix(row, 1));
  card->show();
  disableUnder(*card);
}

// Opens the same paycheck window as Command2_Click but needs no selected row and hands over no
// check number.
void fraPayroll::mnuSearch_Click() {
  Form* paycheck = app().forms().get("fraPaycheck");
  if (!paycheck) return;
  paycheck->show();
  disableUnder(*paycheck);
}

void fraPayroll::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
