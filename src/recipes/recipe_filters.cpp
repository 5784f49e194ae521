// The recipe window's directions, category and search commands.
#include "recipes/recipe_filters.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/recipe_list.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

namespace {

// The recipe categories editor opens with the focus on its list of all
// categories.
void EditCategories(RecipeWindow& w) {
  if (Form* editor = w.showTool("fraEditCategories")) editor->control("lstCategories", 0).setFocus();
}

// The category list: not while a new recipe is being entered, when the
// list of recipes is read again instead.
void Categories_Click(App& a, RecipeWindow& w) {
  if (w.lstRecipeList.enabled()) {
    w.showTool("fraEditCategory");
    return;
  }
  const StepScope step(a);
  a.guard("Categories_Click", [&] { RefreshRecipeList(a, w); });
}

void mnuSearch_Click(RecipeWindow& w) {
  if (Form* search = w.showTool("fraSearch")) search->setCaption("Filter Recipes");
}

// The name filter on the category combo's text, through the dialog unseen.
void Label20_Click(App& a, RecipeWindow& w) {
  if (!w.lstRecipeList.enabled()) return;
  Form* search = a.forms().get("fraSearch");
  if (!search) return;
  search->control("Text1").set("Text", Variant(w.Combo1.text()));
  search->control("Command2").set("Value", Variant(true));
}

void Label21_Click(App& a, RecipeWindow& w) {
  const StepScope step(a);
  FindRecipesByIngredient(a, w);
}

// Empties the shown recipe: header boxes and both grids.
void ClearShownRecipe(RecipeWindow& w) {
  for (TextBox* box : {&w.txtRecipeName, &w.txtScale, &w.Text4, &w.Text1}) box->setText("");
  w.flxg.clear();
  w.flxg.setRows(1);
  const char* headings[] = {"Quantity", "Units", "Ingredients", "Order"};
  for (int c = 0; c < 4; ++c) w.flxg.setTextMatrix(0, c, headings[c]);
  w.flxg2.clear();
  w.flxg2.setCols(2);
  w.flxg2.setColWidth(0, 600);
  w.flxg2.setColWidth(1, 4800);
  w.flxg2.setRows(1);
  w.flxg2.setTextMatrix(0, 0, "Step");
  w.flxg2.setTextMatrix(0, 1, "Instructions");
}

// A category chosen in the combo lists its recipes and shows the first; the
// last entry opens the category list instead.
void Combo1_Click(App& a, RecipeWindow& w) {
  w.mnuRefresh.setChecked(false);
  w.Label6.setCaption("Recipes:");
  ClearShownRecipe(w);
  if (w.Combo1.text() == "...Edit Category List") {
    w.Combo1.setText("");
    w.showTool("fraEditCategory");
    return;
  }
  const StepScope step(a);
  if (!a.guard("Combo1_Click", [&] { FilterRecipesByCategory(a, w); })) return;
  ListBox& list = w.lstRecipeList;
  if (list.listCount() == 0) {
    a.dialogs().msgBox("There Are Currently No Recipes In This Category !", MsgButtons::OK, "Empty Category !");
    a.guard("Combo1_Click", [&] {
      RefreshRecipeList(a, w);
      ShowRecipe(a, w);
    });
    return;
  }
  const int count = list.listCount();
  a.guard("Combo1_Click", [&] { ShowRecipe(a, w); });
  w.Label6.setCaption("Recipes: " + std::to_string(count));
  w.Text6.setText(w.Combo1.text());
  list.setListIndex(0);
  list.setFocus();
  if (Form* editor = a.forms().find("fraEditCategories")) editor->unload();
}

}  // namespace

void FilterRecipesByCategory(App& app, RecipeWindow& w) {
  auto entries = ReadRecipeListInCategory(MainDatabase(app), w.Combo1.text());
  w.lstRecipeList.replaceItems(std::move(entries));
}

void FindRecipesByIngredient(App& app, RecipeWindow& w) {
  const std::string text = Trim(w.Combo1.text());
  ListBox& list = w.lstRecipeList;
  // Read whole before the list is touched: a failed reading keeps what it showed.
  std::vector<ListControl::Item> found;
  if (!app.guard("FindRecipesByIngredient", [&] { found = ReadRecipeListByIngredient(MainDatabase(app), text); }))
    return;
  w.mnuRefresh.setChecked(true);
  list.replaceItems(std::move(found));
  if (list.listCount() > 0) {
    list.setListIndex(0);
    w.Label6.setCaption("Listing All: " + std::to_string(list.listCount()) + " " + text);
    return;
  }
  app.dialogs().msgBox("No '" + text + "' Found");
  w.cmdViewAll.press();
}

void BindRecipeFilterCommands(RecipeWindow& w) {
  const auto openDirections = [&w] { w.showTool("fraDirections"); };
  w.cmdDirections.onClick = openDirections;
  w.flxg2.onDblClick = openDirections;
  w.SSTab1.onDblClick = openDirections;
  w.cmdEditCategories.onClick = [&w] { EditCategories(w); };
  w.mnuPCategories.onClick = [&w] { EditCategories(w); };
  w.Categories.onClick = [&w] { Categories_Click(w.app(), w); };
  w.Combo1.onClick = [&w] { Combo1_Click(w.app(), w); };
  w.mnuSearch.onClick = [&w] { mnuSearch_Click(w); };
  w.Label20.onClick = [&w] { Label20_Click(w.app(), w); };
  w.Label21.onClick = [&w] { Label21_Click(w.app(), w); };
  w.mnuAdvanced.onClick = [&w] { w.showTool("fraAdvanced"); };
}

}  // namespace kelvaro
