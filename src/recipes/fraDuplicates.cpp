// fraDuplicates: the duplicate recipe removal dialog.
#include "recipes/fraDuplicates.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/system/screen.h"
#include "recipes/duplicate_recipes.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

fraDuplicates::fraDuplicates() : Form("fraDuplicates") {
  setCaption("Removing Duplicate Recipes");
  move(0, 0, 4935 + 120, 2040 + 510);
  // In tab order.
  const DesignRow design[] = {
      {&Option1, nullptr, 0, 120, 120, 2295, 375, nullptr, 8.25, false},
      {&Option2, nullptr, 0, 2520, 120, 2295, 375, nullptr, 8.25, false},
      {&Command1, nullptr, 0, 2520, 660, 2295, 420, "Remove Duplicates", 8.25, true},
      {&Command2, nullptr, 0, 120, 705, 825, 330, "Cancel", 8.25, false},  // the word its picture shows
      {&Label2, nullptr, 0, 120, 1260, 615, 255, "Note:", 8.25, true},
      {&Label1, nullptr, 0, 780, 1260, 4035, 660,
       "The ' - New' Extension at the end of the recipe denotes a new recipe with the same name as an already "
       "existing recipe.",
       8.25, false},
  };
  ApplyDesign(design);
  Option1.setCaption("All Previous Recipes");
  Option2.setCaption("All Imported Recipes");
  Command2.setStyle(1);
  Label1.setWordWrap(true);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { unload(); };
}

void fraDuplicates::Form_Load() { CentreOnScreen(*this); }

// The book keeps at least one recipe: with one listed nothing is removed.
void fraDuplicates::Command1_Click() {
  App& a = app();
  const RecipeWindow* window = LoadedRecipeWindow(a);
  if (window && window->lstRecipeList.listCount() == 1) {
    a.dialogs().msgBox("Cannot Delete Recipe. Suggestion: edit the recipe name instead of deleting the recipe. ",
                       MsgButtons::OK, "VevodoDozo Must Have Atleast One Recipe !");
    unload();
    return;
  }
  const DuplicateRemoval mode = Option1.value() ? DuplicateRemoval::Previous : DuplicateRemoval::Imported;
  bool removed = false;
  {
    const StepScope step(a);
    // A removal the server stored whose answer was lost goes on as done.
    ToldOutcome outcome;
    removed = a.guardSave("Command1_Click", [&] {
      const BusyPointer hourglass(a.screen());
      outcome = RemoveDuplicateRecipes(MainDatabase(a), mode);
    });
    if (removed && a.tellChangedElsewhere(outcome)) removed = false;
  }
  if (!removed) {
    // Nothing removed: the window stays for the press again, the recipe
    // window listing the book as it stands.
    a.changed("tblrecipedetails");
    return;
  }
  a.dialogs().msgBox("Finished Removing Duplicate Recipes");
  unload();
}

void fraDuplicates::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

// An open recipe window lists the book again.
void fraDuplicates::Form_Unload(int& /*cancel*/) { app().changed("tblrecipedetails"); }

}  // namespace kelvaro
