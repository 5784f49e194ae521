// fraDirections, "Edit Directions": the numbered steps of the recipe in use.
// A step number and a line of text are added (or, after a click on a step,
// updated: cmdAdd's caption shows the mode), deleted, or exchanged with a
// neighbour's text by the spin control; step numbers are never renumbered.
// Closing refills the recipe window's directions grid. LoadDirectionsEditor
// and RefreshMainDirections fill the two directions grids.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "recipes/direction_records.h"
#include "recipes/edit_mode.h"

namespace kelvaro {

class App;
class RecipeWindow;

class fraDirections : public Form {
 public:
  fraDirections();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox Text3{this, "Text3"};  // the step box
  CommandButton cmdAdd{this, "cmdAdd"};
  Label Label2{this, "Label2"};
  TextBox Text1{this, "Text1"};  // the directions box
  Shape Shape1{this, "Shape1"};
  CommandButton Command1{this, "Command1"};  // Cancel
  CommandButton cmdDeleteIngredient{this, "cmdDeleteIngredient"};
  Grid flxg{this, "flxg"};
  UpDown UpDown1{this, "UpDown1"};
  CommandButton Command2{this, "Command2"};  // OK
  TextBox Text2{this, "Text2"};              // hidden: shows the loaded step's key
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};

  void cmdAdd_Click();
  void flxg_Click();
  void cmdDeleteIngredient_Click();
  void cmdDown_Click();
  void cmdUp_Click();
  void Command1_Click();
  // The steps the grid shows, by data row (LoadDirectionsEditor).
  void setShownSteps(std::vector<DirectionRow> steps) { shownSteps_ = std::move(steps); }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // Empties the directions box (and the loaded step), focuses it, "Add".
  void startOver(bool forgetStep);
  void setMode(EditMode mode);  // the mode, and cmdAdd drawn from it
  // Exchanges the selected step's text with the one `offset` rows away.
  void moveText(int offset);
  // Makes the row current and loads it (the header row loads nothing).
  void selectRow(int row);

  // The step shown in a grid row; none for the header or past the steps.
  const DirectionRow* shownStep(int row) const;
  void setLoaded(std::optional<DirectionRow> step);  // the loaded step, and Text2 drawn from it
  // Told that a step shown changed elsewhere (nothing stored); the steps
  // shown as they now stand.
  void showChangedElsewhere();
  // A step added before whose commit was not known, asked about by its key
  // (`stored` what the server holds): false while the server can't tell
  // yet (its box shown, the key kept).
  bool settledAdd(const char* source, bool& stored);

  EditMode mode_ = EditMode::Add;
  std::vector<DirectionRow> shownSteps_;
  std::optional<DirectionRow> loaded_;  // the step clicked for Update or Delete, as read
  // The step added whose commit was not known (sent for its step and text),
  // asked by the next press and every road out.
  WriteKey lostAdd_;
};

// Fills the editor's grid with the steps of the recipe in use (numeric step
// order; hidden columns: the key and the step number) and proposes the next
// step number (highest + 1) in its step box.
void LoadDirectionsEditor(App& app, fraDirections& editor);
// Refills the recipe window's directions grid in the same layout.
void RefreshMainDirections(App& app, RecipeWindow& window);

}  // namespace kelvaro
