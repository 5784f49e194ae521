// fraAdvanced, "Advanced Find for Recipe Category": gives one category to
// many recipes at once, those whose name contains a word or those selected
// in the recipe window's list. Each receives it in its first slot, its other
// categories moving down one (the eighth drops out), unless it carries the
// category already.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraAdvanced : public Form {
 public:
  fraAdvanced();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  ComboBox Combo1{this, "Combo1"};
  Label Label2{this, "Label2"};
  TextBox Text1{this, "Text1"};
  Label Label5{this, "Label5"};
  CheckBox Check1{this, "Check1"};
  CommandButton Command1{this, "Command1"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};

  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Gives the category to the recipes in one transaction; false on failure.
  bool categorize(const std::vector<std::int64_t>& ids);
  // The message, then an empty name box with the focus.
  void finish(const std::string& message);
};

}  // namespace kelvaro
