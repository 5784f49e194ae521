// fraMenuSelect ("Menu Selector"): the menu chooser at the start of an
// order. Four buttons carry the first four menus by name, the list every
// menu; OK opens the order pad on the chosen menu. "Memorize Selected Menu"
// switches the sale memory, with which later sales open the pad on the menu
// chosen last without asking. The choice travels in strChosenMenu. With one
// menu only the chooser confirms it while it opens.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraMenuSelect : public Form {
 public:
  fraMenuSelect();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  ComboBox cboSelect{this, "cboSelect"};
  CommandButton cmdMenu1{this, "cmdMenu1"};
  CommandButton cmdMenu2{this, "cmdMenu2"};
  CommandButton cmdMenu3{this, "cmdMenu3"};
  CommandButton cmdMenu4{this, "cmdMenu4"};
  Label lblMenu1{this, "lblMenu1"};
  Label lblMenu2{this, "lblMenu2"};
  Label lblMenu3{this, "lblMenu3"};
  Label lblMenu4{this, "lblMenu4"};
  CommandButton cmdMemory{this, "cmdMemory"};
  CheckBox Check1{this, "Check1"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdNext{this, "cmdNext"};
  Shape Shape3{this, "Shape3"};
  CommandButton cmdCancel{this, "cmdCancel"};

  void cmdMenu_Click(int n);  // cmdMenu1_Click to cmdMenu4_Click
  void cboSelect_Click();
  void Command1_Click();
  void cmdNext_Click();
  void cmdMemory_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  CommandButton& menuButton(int n);
  Label& menuLabel(int n);
  std::int64_t menuIds_[5] = {};  // the menus of buttons 1 to 4, 0 for none; their labels show them
  std::string menuNames_[5];      // their names, as the buttons show them
  int chosenButton_ = 0;          // the menu button marked chosen (drawn in its colour), 0 for none
  void showChosenButton(int n);
  bool opened_ = false;  // the first activation, where one menu confirms itself
};

}  // namespace kelvaro
