// fraAdvanced: advanced categorizing.
#include "recipes/fraAdvanced.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/category_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

// Gives the category chosen in a list to a set of recipes, found either by a word in their names
// or by the selection in the recipe window. Command1_Click gathers the ids, categorize writes
// them, and finish reports the outcome and readies the name box for the next word. A database step
// that fails ends the run without a closing message, so the typed word stays in place.
fraAdvanced::fraAdvanced() : Form("fraAdvanced") {
  setCaption("Advanced Find for Recipe Category");
  move(0, 0, 6135 + 120, 2895 + 510);
  // In tab order.
  const PlaceRow places[] = {
      {&Combo1, 2400, 120, 3615, 315},
      {&Text1, 2400, 570, 3615, 315},
      {&Check1, 720, 1050, 2415, 315, "To All Selected Recipes"},
      {&Command1, 4560, 1020, 1455, 375, "Categorize"},
      {&Label1, 120, 180, 2175, 255, "Add Existing Category"},
      {&Label2, 120, 600, 2175, 255, "Where Recipe Name Is:"},
      {&Label5, 120, 1080, 495, 255, "OR.."},
      {&Label3, 120, 1560, 495, 255, "Note:"},
      {&Label4, 720, 1560, 5295, 1095,
       "You can add an existing category to a recipe or recipes that share a common name i.e. Banana Bread and Olive "
       "bread can be searched for using the word 'Bread', and then categorized using the Category List provided."},
  };
  ApplyPlaces(places, true);
  Label4.setWordWrap(true);
  // The tick box and the word are alternatives: a click on the box empties the word, and
  // Command1_Click looks at the box first.
  Check1.onClick = [this] { Text1.setText(""); };
  Command1.onClick = [this] { Command1_Click(); };
}

void fraAdvanced::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  const StepScope step(a);
  a.guard("Form_Load", [&] {
    for (const std::string& name : ReadRecipeCategoryNames(MainDatabase(a))) Combo1.addItem(name);
  });
  Combo1.setListIndex(0);
}

bool fraAdvanced::categorize(const std::vector<std::int64_t>& ids) {
  App& a = app();
  const std::string category = Combo1.text();
  if (category.empty()) return true;  // an empty category is no category to give
  const StepScope step(a);
  // False when the write fails, which keeps Command1_Click from announcing that it finished.
  return a.guard("Command1_Click", [&] { CategorizeRecipes(MainDatabase(a), ids, category); });
}

void fraAdvanced::finish(const std::string& message) {
  app().dialogs().msgBox(message);
  Text1.setText("");
  Text1.setFocus();
}

// The selected recipes when the box is ticked, else those whose name
// contains the word.
void fraAdvanced::Command1_Click() {
  App& a = app();
  const std::string word = Trim(Text1.text());
  std::vector<std::int64_t> ids;
  if (Check1.value() == 1) {
    // With no recipe window loaded, ids stays empty, so that case ends in the same message as an
    // empty selection.
    if (RecipeWindow* window = LoadedRecipeWindow(a))
      for (int index : window->lstRecipeList.selectedIndexes()) ids.push_back(window->lstRecipeList.itemData(index));
    if (ids.empty()) return finish("No Recipes Have Been Selected !");
    if (categorize(ids)) finish("Finished Categorizing Selected Recipes !");
    return;
  }
  {
    // The inner block ends this step before a message box waits for the user and before categorize
    // opens a step of its own.
    const StepScope step(a);
    // A word typed as " Bread " is trimmed, looked up as "bread" and, if no recipe matches,
    // reported as "Bread Not Found !".
    if (!a.guard("Command1_Click", [&] { ids = RecipeIdsNamedLike(MainDatabase(a), LCase(word)); })) return;
  }
  if (ids.empty()) return finish(word + " Not Found !");
  if (categorize(ids)) finish("Finished Categorizing !");
}

void fraAdvanced::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
