// The recipe window's cookbook commands: the default cookbook restored, all
// recipes deleted, the categories of the selected recipes and the ingredient
// preparations of the whole book removed.
#include <filesystem>
#include <vector>

#include "core/database/database_copies.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/schema/template_database.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/system/files.h"
#include "recipes/cookbook_cleanup.h"
#include "recipes/ingredient_links.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

void RecipeWindow::bindCleanupCommands() {
  mnuRemoveCategory.onClick = [this] { mnuRemoveCategory_Click(); };
  mnuRemoveMethods.onClick = [this] { mnuRemoveMethods_Click(); };
  mnuDeleteAll.onClick = [this] { mnuDeleteAll_Click(); };
  mnuRestoreDefault.onClick = [this] { mnuRestoreDefault_Click(); };
}

// The template written over the database this terminal uses (never a copy
// over an open file); the pictures, the relink and the listing only after it
// was written.
void RecipeWindow::mnuRestoreDefault_Click() {
  App& a = app();
  const std::filesystem::path source = a.folder().resolve(kTemplateDatabaseFileName);
  if (!fileExists(source)) {
    a.dialogs().msgBox("This CookBook Has Never Been Backed Up !");
    return;
  }
  if (!AskAndReplaceDatabase(a, source,
                             "You Are About To Replace Your Current Recipes, Plates And Other Items With The Original "
                             "Cookbook. Note: ALL pictures previously backed up will not be able to be restored !, "
                             "Continue Complete Restore ?",
                             "Restoring Backup"))
    return;
  DeletePictureFiles(a.folder().root());
  DeletePlatePictureFiles(a.folder().root());
  ToldOutcome relinked;
  if (a.guard("mnuRestoreDefault_Click", [&] { relinked = RelinkAllRecipeIngredients(a); }))
    a.tellChangedElsewhere(relinked);
  cmdViewAll.press();
}

// The book emptied to its starter recipe in one transaction; the pictures go
// only after it is committed, so a failed delete keeps recipes and pictures.
void RecipeWindow::mnuDeleteAll_Click() {
  App& a = app();
  if (a.dialogs().msgBox("You will not be able to restore pictures previously backed up if you perform a complete "
                         "recipe delete, Do you wish to continue ?",
                         MsgButtons::YesNo, "Deleting All Recipes") != MsgAnswer::Yes)
    return;
  {
    const StepScope step(a);
    if (!a.guard("mnuDeleteAll_Click", [&] {
          WritePlan plan;
          plan.writes = Database::Transaction::Writes::Any;
          plan.write = [](Database& d) {
            DeleteAllRecipes(d);
            return WriteOutcome::Stored;
          };
          RunWrite(MainDatabase(a), plan);
        }))
      return;
  }
  DeletePictureFiles(a.folder().root());
  cmdViewAll.press();
}

void RecipeWindow::mnuRemoveCategory_Click() {
  App& a = app();
  std::vector<std::int64_t> ids;
  for (int i : lstRecipeList.selectedIndexes()) ids.push_back(lstRecipeList.itemData(i));
  if (a.dialogs().msgBox("Are you sure you want to remove ALL categories from the selected recipes?",
                         MsgButtons::YesNo, "Removing Recipe Categories", MsgIcon::Question) != MsgAnswer::Yes)
    return;
  const StepScope step(a);
  if (ids.empty()) return;
  if (!a.guard("mnuRemoveCategory_Click", [&] { ClearRecipeCategories(MainDatabase(a), ids); })) return;
  ShowRecipe(a, *this);
}

void RecipeWindow::mnuRemoveMethods_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete ingredient preparations ?", MsgButtons::YesNo,
                         "Deleting Ingredient Preparations") != MsgAnswer::Yes)
    return;
  {
    const StepScope step(a);
    if (!a.guard("mnuRemoveMethods_Click", [&] { RemoveIngredientPreparations(MainDatabase(a)); })) return;
  }
  a.dialogs().msgBox("Finished Deleting Ingredient Prep.");
  cmdViewAll.press();
}

}  // namespace kelvaro
