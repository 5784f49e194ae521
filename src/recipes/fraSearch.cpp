// fraSearch: the name filter dialog.
#include "recipes/fraSearch.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

// Both buttons end in unload() in some way: Cancel calls it directly, while Filter goes through
// Command2_Click, which decides between closing and staying open.
fraSearch::fraSearch() : Form("fraSearch") {
  setCaption("Filter Recipes (By Name)");
  move(0, 0, 4335 + 120, 1515 + 510);
  const DesignRow design[] = {
      {&Text1, nullptr, 0, 120, 420, 4095, 315, nullptr, 8.25, false},
      {&Command1, nullptr, 0, 120, 900, 1095, 495, "Cancel", 8.25, false},
      {&Command2, nullptr, 0, 3120, 900, 1095, 495, "Filter", 8.25, false},
      {&Label1, nullptr, 0, 120, 120, 4095, 255, "Type the full name or part of the name  ", 8.25, false},
  };
  ApplyDesign(design);
  Command1.setStyle(1);
  Command2.setDefault(true);
  Command1.onClick = [this] { unload(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraSearch::Form_Load() { CentreOnScreen(*this); }

// Lists the recipes whose name contains the text, shows the first and
// closes; with none found the shown dialog stays for another try.
void fraSearch::Command2_Click() {
  App& a = app();
  RecipeWindow* window = LoadedRecipeWindow(a);
  const std::string text = Trim(Text1.text());
  std::vector<ListControl::Item> found;
  // Stays false when no recipe window is loaded or the guarded read fails, so the message below
  // comes up only after a search that ran and matched nothing.
  bool read = false;
  {
    const StepScope step(a);
    read = window && a.guard("Command2_Click", [&] { found = ReadRecipeListNamedLike(MainDatabase(a), text); });
    // The old list is cleared only once there are matches, so a failed or empty search leaves it
    // as it was.
    if (read && !found.empty()) {
      window->mnuRefresh.setChecked(true);
      window->lstRecipeList.clear();
      window->lstRecipeList.addItems(std::move(found));
      window->lstRecipeList.setListIndex(0);
      // The count comes from the list control because found was moved from just above.
      window->Label6.setCaption("Listing All: " + std::to_string(window->lstRecipeList.listCount()) + " " + text);
      unload();
      return;
    }
  }
  if (read) a.dialogs().msgBox("No '" + text + "' Found");
  // A shown dialog whose read failed keeps the typed text. An unseen one is unloaded whatever the
  // outcome, since nobody could close it.
  if (visible() && read) {
    Text1.setText("");
    Text1.setFocus();
  } else if (!visible()) {
    unload();
  }
}

void fraSearch::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
