// fraEmployee: the employee file ("Employee Information"), one window class in
// two layouts that carry the same controls: fraEmployee2 for 1024 x 768 and
// fraEmployee1 for 800 x 600; the one chosen at start-up is named by
// frmCurrentEmployee. The list with its category filter and name search, the
// record on three pages, New / Cancel / Clean, the save and Delete.
// The design is in fraEmployee_layout.cpp, the list and loading in
// fraEmployee.cpp, data entry, New, Cancel and Clean in fraEmployee_entry.cpp,
// the save and Delete in fraEmployee_save.cpp, Print in fraEmployee_print.cpp.
#pragma once

#include <cstdint>

#include <array>
#include <string>
#include <vector>

#include "core/input/calendar_tags.h"
#include "platform/forms/forms.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

class App;

class fraEmployee : public Form {
 public:
  enum class Layout { Small, Large };  // 800 x 600 (fraEmployee1), 1024 x 768 (fraEmployee2)

  explicit fraEmployee(Layout layout);
  App& app() const { return *Form::app(); }
  Layout layout() const { return layout_; }

  // The list, its filter and the find labels.
  Label Label19{this, "Label19"};
  Label lblFindName{this, "lblFindName"};
  ComboBox cboCategory2{this, "cboCategory2"};
  Label lblFindEmpID{this, "lblFindEmpID"};
  ListBox lstEmployee{this, "lstEmployee"};
  TabControl SSTab2{this, "SSTab2"};

  // Page "Employee Info."
  Label lblNewHire{this, "lblNewHire"};
  CommandButton cmdClean{this, "cmdClean"};
  ComboBox cboCategory{this, "cboCategory"};
  TextBox txtName{this, "txtName"};
  TextBox txtIDType{this, "txtIDType"};
  TextBox txtID{this, "txtID"};
  TextBox txtSSN{this, "txtSSN"};
  TextBox txtEmpID{this, "txtEmpID"};
  CommandButton cmdDOB{this, "cmdDOB"};
  TextBox txtDob{this, "txtDob"};
  TextBox txtPhone{this, "txtPhone"};
  TextBox txtEmergency{this, "txtEmergency"};
  TextBox txtAddress{this, "txtAddress"};
  Frame Frame3{this, "Frame3"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  CheckBox chkWork{this, "chkWork"};
  Frame Frame1{this, "Frame1"};
  TextBox txtWorkType{this, "txtWorkType"};
  TextBox txtWorkNumber{this, "txtWorkNumber"};
  TextBox txtWorkIssuer{this, "txtWorkIssuer"};
  CommandButton cmdWorkExp{this, "cmdWorkExp"};
  Label lblWorkExp{this, "lblWorkExp"};

  // Page "Pay / Tax Info."
  ControlArray<Frame> Frame2{this, "Frame2", 2};
  OptionButton optSalary{this, "optSalary"};
  OptionButton optHourly{this, "optHourly"};
  CommandButton cmdHireDate{this, "cmdHireDate"};
  Label lblHireDate{this, "lblHireDate"};
  CommandButton cmdHireEnd{this, "cmdHireEnd"};
  Label lblHireEnd{this, "lblHireEnd"};
  TextBox txtTitle{this, "txtTitle"}, txtRate{this, "txtRate"};
  TextBox txtTitle2{this, "txtTitle2"}, txtRate2{this, "txtRate2"};
  TextBox txtTitle3{this, "txtTitle3"}, txtRate3{this, "txtRate3"};
  ComboBox cboStatus{this, "cboStatus"};
  Label Label13{this, "Label13"};
  ComboBox cboDep{this, "cboDep"};
  TextBox txt1{this, "txt1"}, txt2{this, "txt2"}, txt3{this, "txt3"}, txt4{this, "txt4"}, txt5{this, "txt5"};
  TextBox txtP1{this, "txtP1"}, txtP2{this, "txtP2"}, txtP3{this, "txtP3"}, txtP4{this, "txtP4"},
      txtP5{this, "txtP5"};
  TextBox txtFD1{this, "txtFD1"}, txtFD2{this, "txtFD2"}, txtFD3{this, "txtFD3"}, txtFD4{this, "txtFD4"},
      txtFD5{this, "txtFD5"};
  TextBox txtFA1{this, "txtFA1"}, txtFA2{this, "txtFA2"}, txtFA3{this, "txtFA3"}, txtFA4{this, "txtFA4"},
      txtFA5{this, "txtFA5"};

  // Page "Notes"
  TextBox txtNotes{this, "txtNotes"};

  // The field titles of the pages.
  ControlArray<Label> lblTitle{this, "lblTitle"};

  // The button bar.
  Shape Shape1{this, "Shape1"};
  CommandButton cmdNew{this, "cmdNew"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdAdd{this, "cmdAdd"};
  CommandButton cmdExit{this, "cmdExit"};

  Menu mnuFile{this, "mnuFile"};
  Menu mnuHoliday{this, "mnuHoliday"};
  Menu mnuCategory{this, "mnuCategory"};
  Menu mnuExit{this, "mnuExit"};

  // The five-box groups of the payroll rows.
  std::array<TextBox*, 5> taxNames() { return {&txt1, &txt2, &txt3, &txt4, &txt5}; }
  std::array<TextBox*, 5> taxPercents() { return {&txtP1, &txtP2, &txtP3, &txtP4, &txtP5}; }
  std::array<TextBox*, 5> deductionNames() { return {&txtFD1, &txtFD2, &txtFD3, &txtFD4, &txtFD5}; }
  std::array<TextBox*, 5> deductionAmounts() { return {&txtFA1, &txtFA2, &txtFA3, &txtFA4, &txtFA5}; }

  // The handlers, named as the system names them.
  void cmdViewAll_Click();
  void cboCategory2_Click();
  void cboCategory_Click();
  void lblFind_Click();  // lblFindName and lblFindEmpID alike
  void lstEmployee_Click();
  void lstEmployee_DblClick();
  void mnuCategory_Click();
  void mnuHoliday_Click();
  void cmdExit_Click();
  void mnuExit_Click();
  void cmdNew_Click();
  void cmdCancel_Click();
  void cmdClean_Click();
  void cmdDateButton_Click(DateBox box);  // cmdDOB, cmdHireDate, cmdHireEnd, cmdWorkExp
  void chkWork_Click();
  void enterMovesOn_KeyUp(int& keyCode, int shift);  // the thirty fields' KeyUp
  void cmdAdd_Click();
  // The save's transaction; a RuntimeError when refused. False when the
  // employee shown was changed at another terminal meanwhile (nothing stored).
  bool writeEmployee(SaveMode mode);
  void cmdDelete_Click();
  void cmdPrint_Click();

  // The shared employee routines on this window.
  void FillEmployeeList();
  void FillEmployeeListByCategory();
  void FindEmployeeByName();
  void LoadEmployeeRecord();
  // Both category combos: the categories in table order, then "...Edit Category List".
  void FillCategoryCombos();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyPress(int& keyAscii) override;

 private:
  void layoutWindow();
  void layoutPages();
  void layoutTitles();
  void setTabOrder();
  void markRequiredFields();
  void limitBoxes();
  void bindEvents();
  // Puts a control of the page tables on its page (0 to 2) or into its frame.
  void placeIn(Control& control, int where);
  // Fills the list from the rows and selects the first (which loads it).
  std::vector<ListControl::Item> readList(EmployeeFilter filter, const std::string& text);
  void fillList(std::vector<ListControl::Item> items);
  // The category filter or the name search: Clean, then the list of the rows found.
  void fillFiltered(EmployeeFilter filter);
  // Shows a window of the employee area by name and disables this one; a
  // window not built yet opens nothing.
  void showEditor(const char* window);
  // The save button's mode kept and its caption drawn from it.
  void showEntryMode(EntryMode mode);
  // Told that the employee shown changed elsewhere; the record shown as it
  // now stands (the list again when the employee is gone).
  // The delete refused: what refused it told (EmployeeDeletion's bars).
  void tellDeleteRefused(const std::vector<std::string>& bars);
  void showChangedElsewhere();
  // Enters or leaves the new-hire state.
  void setNewHireState(bool newHire);
  // Empties the record controls the named routines empty.
  void emptyControls(const std::vector<Control*>& controls);
  // The Employee Information page turned to the front, the focus to the next field.
  void focusNextField(Control& from);

  Layout layout_;
  EntryMode entryMode_ = EntryMode::Add;
  std::uint64_t recordsShown_ = 0;  // employee records LoadEmployeeRecord has shown
  // The employee's row as LoadEmployeeRecord read it (empty when none was
  // read), and the values the save would write just after it was shown: an
  // Update writes what differs from them while the row stands as read.
  std::optional<LoadedEmployee> asRead_;
  FieldValues shownRow_, shownSchedule_;
};

class fraEmployee1 : public fraEmployee {
 public:
  fraEmployee1() : fraEmployee(Layout::Small) {}
};

class fraEmployee2 : public fraEmployee {
 public:
  fraEmployee2() : fraEmployee(Layout::Large) {}
};

}  // namespace kelvaro
