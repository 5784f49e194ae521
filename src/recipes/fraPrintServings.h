// fraPrintServings: the second step of a multi-serving print. Serving 1 is
// the recipe window's servings box; a box for each further amount, copies
// and "Print Yield". Print prints the selected recipe with them as chosen.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPrintServings : public Form {
 public:
  fraPrintServings();
  App& app() const { return *Form::app(); }

  Frame Frame1{this, "Frame1"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};
  ControlArray<Label> Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  TextBox Text2{this, "Text2"};
  TextBox Text3{this, "Text3"};
  TextBox Text4{this, "Text4"};
  TextBox Text5{this, "Text5"};
  Line Line1{this, "Line1"};
  Label Label2{this, "Label2"};
  TextBox Text6{this, "Text6"};
  CheckBox Check1{this, "Check1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  // The number of amounts (2 to 6) the chooser handed on, their boxes shown.
  void showAmounts(std::int64_t count);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  std::int64_t count_ = 2;
};

}  // namespace kelvaro
