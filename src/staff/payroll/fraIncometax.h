// fraIncometax: "Income Tax Withheld", the paycheck window's income-tax
// calculator. It copies the paycheck's status, allowances and gross income;
// the user types the amount to subtract and the percentage from the tax
// table; Calculate shows (gross - subtract) x percent / 100, never below
// .00; OK hands it to the paycheck window's income-tax box and totals.
#pragma once

#include <optional>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraIncometax : public Form {
 public:
  fraIncometax();

  Label Label1{this, "Label1"}, lblStatus{this, "lblStatus"}, Label3{this, "Label3"};
  TextBox lblAllowances{this, "lblAllowances"};
  Line Line1{this, "Line1"};
  Label Label4{this, "Label4"}, lblA{this, "lblA"}, Label6{this, "Label6"};
  TextBox txtB{this, "txtB"};
  Label Label5{this, "Label5"};
  TextBox txtC{this, "txtC"};
  Line Line2{this, "Line2"};
  CommandButton Command1{this, "Command1"};
  Label lblD{this, "lblD"}, Label7{this, "Label7"}, Label2{this, "Label2"};
  Shape Shape1{this, "Shape1"};
  CommandButton Command3{this, "Command3"}, Command2{this, "Command2"};

  void Command1_Click();  // Calculate Income Tax
  void Command2_Click();  // OK
  void Command3_Click();  // Cancel

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  long long grossCents_ = 0;               // the paycheck's gross, as it was handed over
  std::optional<long long> incomeTax_;     // the last amount calculated
};

}  // namespace kelvaro
