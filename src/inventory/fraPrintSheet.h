// fraPrintSheet: the count-sheet print window. It asks only for the number of
// copies; the caption its opener sets once the window shows chooses the sheet:
// "Physical Inventory Worksheet" (the inventory window's item list) or
// "Physical Item Worksheet" (the item sales data sheet of the menu items).
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPrintSheet : public Form {
 public:
  fraPrintSheet();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox txtCopies{this, "txtCopies"};
  CommandButton Command1{this, "Command1"};  // Print
  CommandButton Command2{this, "Command2"};  // Cancel

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void printWorksheet();
  void printItemSalesSheet();
};

}  // namespace kelvaro
