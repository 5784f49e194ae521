// fraFind: one dialog, two modes. The plate search (set by the menu item
// editor, captioned "Plate Search") lists the menu items whose name,
// description or category holds a text in the editor; otherwise ("Find And
// Replace", from the recipe window) it replaces an ingredient text, a unit
// text or a category across the recipe book.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraFind : public Form {
 public:
  fraFind();
  App& app() const { return *Form::app(); }

  Frame Frame1{this, "Frame1"};
  OptionButton Option4{this, "Option4"}, Option5{this, "Option5"};
  Label Label5{this, "Label5"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  OptionButton Option3{this, "Option3"}, Option1{this, "Option1"}, Option2{this, "Option2"};
  Label Label2{this, "Label2"};
  TextBox Text2{this, "Text2"};
  CommandButton Command1{this, "Command1"};
  Label Label4{this, "Label4"}, Label3{this, "Label3"};

  void Command1_Click();
  // The plate search mode, and the caption that shows it.
  void setPlateSearch();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  bool plateMode() const { return plateSearch_; }
  void PlateSearch();
  void FindAndReplace();
  bool plateSearch_ = false;
};

}  // namespace kelvaro
