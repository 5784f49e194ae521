// fraPrintOption: the first step of a multi-serving print, the choice of how
// many serving amounts (2 to 6) it shows. Next hands the count to the setup
// window it opens.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraPrintOption : public Form {
 public:
  fraPrintOption();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  Frame Frame1{this, "Frame1"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  OptionButton Option3{this, "Option3"};
  OptionButton Option4{this, "Option4"};
  OptionButton Option5{this, "Option5"};
  Label lblCount{this, "lblCount"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void showCount(std::int64_t count);  // the chosen count, its label drawn from it

  bool toSetup_ = false;  // Next hands the disabled windows on to the setup window
  std::int64_t count_ = 2;  // the serving amounts chosen
};

}  // namespace kelvaro
