// fraExportIngreds "Exporting Ingredients": writes the item master list, as
// its grid shows it (a filter in force limits it), to a CSV file that the
// list's import reads back.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraExportIngreds : public Form {
 public:
  fraExportIngreds();
  App& app() const { return *Form::app(); }

  Label Label2{this, "Label2"};
  Label Label1{this, "Label1"};
  CommandButton Command1{this, "Command1"};  // Export
  CommandButton Command2{this, "Command2"};  // Cancel

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
