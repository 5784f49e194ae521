// frmRecipeDisplay: the recipe open in the recipe window as plain text
// (optionally with its ingredient costs), with Print (the recipe print
// dialogs), Edit w/Notepad (the text's file in the desktop's editor) and
// Copy to Clipboard.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class frmRecipeDisplay : public Form {
 public:
  frmRecipeDisplay();
  App& app() const { return *Form::app(); }

  TextBox Text1{this, "Text1"};
  Shape Shape1{this, "Shape1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command2{this, "Command2"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
