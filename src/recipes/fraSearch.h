// fraSearch, the name filter: narrows the recipe window's list to the
// recipes whose name contains a text. Shown from the menu (Ctrl+F), or
// loaded unseen by a caller that sets Text1 and presses Command2; it then
// unloads itself at the end of the search.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraSearch : public Form {
 public:
  fraSearch();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};  // Cancel
  CommandButton Command2{this, "Command2"};  // Filter

  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
