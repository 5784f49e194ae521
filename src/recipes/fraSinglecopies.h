// fraSinglecopies: the print options of the single-serving recipe card. Its
// print button prints one card with the options as chosen for every recipe
// selected in the recipe window, in list order.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraSinglecopies : public Form {
 public:
  fraSinglecopies();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  CheckBox Check5{this, "Check5"};
  CheckBox Check4{this, "Check4"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check6{this, "Check6"};
  CheckBox Check2{this, "Check2"};
  CheckBox Check7{this, "Check7"};
  CommandButton cmdEmbed{this, "cmdEmbed"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton Command1{this, "Command1"};

  void Command1_Click();
  void cmdEmbed_Click();
  void cmdBack_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
