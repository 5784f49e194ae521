// fraFilter: the period filter ("Filter date"). A report window shows it with
// its report key as the caption, or loads it unseen and fills it; Filter
// checks the period, hands it to the report's period routine (the dispatch
// table in filter_dispatch.cpp) and closes the dialog. The period lives only
// in its controls, which the routines read while the dialog is open.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraFilter : public Form {
 public:
  fraFilter();
  App& app() const { return *Form::app(); }

  OptionButton Option1{this, "Option1"};
  Frame Frame1{this, "Frame1"};
  CommandButton Command1{this, "Command1"};
  Label lblDate{this, "lblDate"};
  OptionButton Option2{this, "Option2"};
  Frame Frame2{this, "Frame2"};
  Label Label3{this, "Label3"};
  ComboBox Combo1{this, "Combo1"};
  Label Label2{this, "Label2"};
  TextBox Text2{this, "Text2"};
  OptionButton Option3{this, "Option3"};
  Frame Frame3{this, "Frame3"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  Label Label4{this, "Label4"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The chosen option's frame enabled, the other two disabled.
  void enableFrameOf(const OptionButton& chosen);
  // The input check of Filter: false (with its message, if any) when refused.
  bool periodComplete();
  bool focusPlaced_ = false;
};

// The period dispatch of Filter: the routine of the caption and the chosen
// option, with the period labels written into the report window. False when
// the dialog must stay open (the inventory report without By Year).
bool DispatchFilter(fraFilter& filter);

}  // namespace kelvaro
