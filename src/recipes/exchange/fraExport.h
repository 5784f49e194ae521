// fraExport "Export Format Selector": the recipe window's export dialog. The
// opening command sets the mode in the hidden Text1 ("No": the recipes listed
// in "recipeid.txt"; anything else: every recipe); Export writes the file in
// the format chosen, reports and closes.
#pragma once

#include <string>

#include "core/export_state.h"
#include "platform/forms/forms.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {

class App;

class fraExport : public Form {
 public:
  fraExport();
  App& app() const { return *Form::app(); }

  OptionButton Option1{this, "Option1"};  // MasterCook text
  OptionButton Option3{this, "Option3"};  // MasterCook 4
  OptionButton Option2{this, "Option2"};  // own format
  OptionButton Option4{this, "Option4"};  // Meal-Master, never shown
  CommandButton Command2{this, "Command2"};  // Export
  CommandButton Command1{this, "Command1"};  // Cancel
  TextBox Text1{this, "Text1"};  // hidden: shows the mode, "Yes" for all recipes
  Label Label3{this, "Label3"};  // hidden: "Yes" once a writer's file dialog was cancelled

  // All the recipes, or those the id file lists (the chosen ones).
  void setExportAll(bool all);
  void Command2_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Asks for the file and writes it; false when cancelled or failed.
  bool exportRecipes(RecipeFileFormat format, bool all);
  void setCancelled(bool cancelled);
  bool exportAll_ = false;
  bool cancelled_ = false;
};

}  // namespace kelvaro
