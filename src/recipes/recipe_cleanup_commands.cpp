// The recipe window's Remove commands: the categories of the selected
// recipes, and the ingredient preparations of the whole book.
#include <vector>

#include "platform/app/app.h"
#include "recipes/cookbook_cleanup.h"
#include "recipes/recipe_operation.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

void RecipeWindow::bindCleanupCommands() {
  mnuRemoveCategory.onClick = [this] { mnuRemoveCategory_Click(); };
  mnuRemoveMethods.onClick = [this] { mnuRemoveMethods_Click(); };
}

void RecipeWindow::mnuRemoveCategory_Click() {
  App& a = app();
  std::vector<std::int64_t> ids;
  for (int i : lstRecipeList.selectedIndexes()) ids.push_back(lstRecipeList.itemData(i));
  if (a.dialogs().msgBox("Are you sure you want to remove ALL categories from the selected recipes?",
                         MsgButtons::YesNo, "Removing Recipe Categories", MsgIcon::Question) != MsgAnswer::Yes)
    return;
  const RecipeOperation operation(a);
  if (ids.empty()) return;
  if (!a.guard("mnuRemoveCategory_Click", [&] { ClearRecipeCategories(RecipeDatabase(a), ids); })) return;
  ShowRecipe(a, *this);
}

void RecipeWindow::mnuRemoveMethods_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete ingredient preparations ?", MsgButtons::YesNo,
                         "Deleting Ingredient Preparations") != MsgAnswer::Yes)
    return;
  {
    const RecipeOperation operation(a);
    if (!a.guard("mnuRemoveMethods_Click", [&] { RemoveIngredientPreparations(RecipeDatabase(a)); })) return;
  }
  a.dialogs().msgBox("Finished Deleting Ingredient Prep.");
  cmdViewAll.press();
}

}  // namespace kelvaro
