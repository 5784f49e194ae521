// fraPrintSheet: the count-sheet print window. It asks only for the number of
// copies; its opener chooses the sheet once the window shows, and the caption
// names it: "Physical Inventory Worksheet" (the inventory window's item list)
// or "Physical Item Worksheet" (the item sales data sheet of the menu items).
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

  enum class Sheet { None, Inventory, ItemSales };
  // The sheet Print prints, shown as the window's caption.
  void chooseSheet(Sheet sheet);

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  Sheet sheet_ = Sheet::None;
  void printWorksheet();
  void printItemSalesSheet();
};

}  // namespace kelvaro
