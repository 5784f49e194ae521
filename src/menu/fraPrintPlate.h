// fraPrintPlate "Print Plate": the options of a menu item card print (the
// copies, the picture on the card, cover pages first) and the print itself.
// The menu item editor shows it for its current item, or presses its Print
// at once, with the opening options, for several selected items.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPrintPlate : public Form {
 public:
  fraPrintPlate();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check2{this, "Check2"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};
  Label Label2{this, "Label2"};
  Label Label3{this, "Label3"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
