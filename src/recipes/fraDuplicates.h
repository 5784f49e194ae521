// fraDuplicates, "Removing Duplicate Recipes": resolves every recipe named
// "... - New" against its namesake, keeping the imported recipes ("All
// Previous Recipes") or the earlier ones ("All Imported Recipes"). Opened
// by the recipe window's "Remove Duplicate Recipes" and by its commands
// that refuse while such names are left; closing it lists every recipe.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraDuplicates : public Form {
 public:
  fraDuplicates();
  App& app() const { return *Form::app(); }

  OptionButton Option1{this, "Option1"};  // All Previous Recipes
  OptionButton Option2{this, "Option2"};  // All Imported Recipes
  CommandButton Command1{this, "Command1"};  // Remove Duplicates
  CommandButton Command2{this, "Command2"};  // Cancel
  Label Label2{this, "Label2"};
  Label Label1{this, "Label1"};

  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
};

}  // namespace kelvaro
