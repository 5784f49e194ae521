// fraAdditions: "MENU ADDITIONS", opened from the sales screen's Quantity
// heading. Three tabs (whole, two halves) of eight rows each; nothing acts
// and nothing reads it. Closing it enables again what its opening disabled.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraAdditions : public Form {
 public:
  fraAdditions();
  TabControl SSTab1{this, "SSTab1"};
  ControlArray<Frame> Frame1{this, "Frame1", 0};
  ControlArray<Label> Label2{this, "Label2", 0};
  ControlArray<Label> Label3{this, "Label3", 0};
  ControlArray<Label> Label4{this, "Label4", 0};
  ControlArray<Label> Label5{this, "Label5", 0};
  ControlArray<CommandButton> cmdItem{this, "cmdItem", 0};
  ControlArray<Label> lblDescription{this, "lblDescription", 0};
  ControlArray<TextBox> txtQuantity{this, "txtQuantity", 0};
  ControlArray<CheckBox> Check1{this, "Check1", 0};
  Label Label1{this, "Label1"};
  Label lblType{this, "lblType"};
  Label lblAdd{this, "lblAdd"};
  Label Label6{this, "Label6"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOk{this, "cmdOk"};
  CommandButton Command1{this, "Command1"};

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
