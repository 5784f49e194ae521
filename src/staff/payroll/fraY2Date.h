// fraY2Date: "Year to Date Earnings", one employee's paychecks of one year
// summed: earnings, tips, income tax, the five taxes and the five fixed
// deductions, beside the employee's name, status and allowances. View sums
// (ReadYearToDate, which the paycheck summary uses too); Print prints the
// page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"
#include "staff/payroll/paycheck_records.h"

namespace kelvaro {

// The employee (by name) and the sums of that year's paychecks.
struct YearToDateFigures {
  std::optional<PayrollEmployee> employee;
  YearToDateSums sums;
};
YearToDateFigures ReadYearToDate(Database& db, const std::string& name, long long year);

// A year box's year: exactly four digits, not 0000.
std::optional<long long> YearOfText(std::string_view text);

// A sum as the window shows it: "##.00", a zero sum as `zero`.
std::string YearToDateText(long long cents, const char* zero);
// A sum shown as money (the gross and the taxes): as above, as money text.
std::string YearToDateMoney(long long cents, const char* zero);

class fraY2Date : public Form {
 public:
  fraY2Date();

  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  Label Label2{this, "Label2"};
  TextBox txtYear{this, "txtYear"};
  CommandButton cmdView{this, "cmdView"}, cmdFormat{this, "cmdFormat"};
  Frame Frame1{this, "Frame1"};
  Label Label13{this, "Label13"}, lblName{this, "lblName"}, Label5{this, "Label5"}, lblStatus{this, "lblStatus"},
      Label6{this, "Label6"}, lblDep{this, "lblDep"};
  Line Line3{this, "Line3"}, Line1{this, "Line1"}, Line2{this, "Line2"};
  Label Label11{this, "Label11"}, lblAmountR{this, "lblAmountR"}, Label4{this, "Label4"}, lblTip{this, "lblTip"};
  Label Label12{this, "Label12"}, lblAmountOT{this, "lblAmountOT"}, Label8{this, "Label8"},
      lblAmount{this, "lblAmount"};
  Label Label10{this, "Label10"}, Label9{this, "Label9"}, Label3{this, "Label3"}, lblP6{this, "lblP6"};
  Label lblTax1{this, "lblTax1"}, lblTax2{this, "lblTax2"}, lblTax3{this, "lblTax3"}, lblTax4{this, "lblTax4"},
      lblTax5{this, "lblTax5"};
  Label lblP1{this, "lblP1"}, lblP2{this, "lblP2"}, lblP3{this, "lblP3"}, lblP4{this, "lblP4"}, lblP5{this, "lblP5"};
  Label lblFD1{this, "lblFD1"}, lblFD2{this, "lblFD2"}, lblFD3{this, "lblFD3"}, lblFD4{this, "lblFD4"},
      lblFD5{this, "lblFD5"};
  Label lblFA1{this, "lblFA1"}, lblFA2{this, "lblFA2"}, lblFA3{this, "lblFA3"}, lblFA4{this, "lblFA4"},
      lblFA5{this, "lblFA5"};
  Label Label7{this, "Label7"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdPrint{this, "cmdPrint"}, cmdOk{this, "cmdOk"};

  std::array<Label*, 5> taxNames() { return {&lblTax1, &lblTax2, &lblTax3, &lblTax4, &lblTax5}; }
  std::array<Label*, 6> taxAmounts() { return {&lblP1, &lblP2, &lblP3, &lblP4, &lblP5, &lblP6}; }
  std::array<Label*, 5> fixedNames() { return {&lblFD1, &lblFD2, &lblFD3, &lblFD4, &lblFD5}; }
  std::array<Label*, 5> fixedAmounts() { return {&lblFA1, &lblFA2, &lblFA3, &lblFA4, &lblFA5}; }

  void cboEmployee_Click();
  void cmdView_Click();
  void cmdFormat_Click();
  void cmdPrint_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // The figures emptied: no employee shown, so nothing to print.
  void blankFigures();
  // The figures of the last view kept, and the labels drawn from them.
  void showFigures(YearToDateFigures figures);
  // What the window shows and prints: the employee of the last view (none
  // once emptied) and its year's sums.
  YearToDateFigures shown_;
};

}  // namespace kelvaro
