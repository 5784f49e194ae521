// The recipe list: View All, selection, the list's mouse and the heading
// click, and the list routines the other recipe commands call.
#include "recipes/recipe_list.h"

#include <utility>
#include <vector>

#include "core/money_entry.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/text_files.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

std::string ListingAllCaption(std::int64_t count) { return "Listing All: " + std::to_string(count) + "  Recipes"; }

// The lists read whole before they are touched: a failed reading keeps what they showed.
void FillRecipeList(App& app, RecipeWindow& window) {
  std::vector<ListControl::Item> recipes = ReadRecipeList(MainDatabase(app));
  window.Combo1.setText("All Recipes");
  window.lstRecipeList.replaceItems(std::move(recipes));
}

void RefreshRecipeList(App& app, RecipeWindow& window) { FillRecipeList(app, window); }

bool ListsWholeBook(const std::string& category) { return category == "All Recipes" || category == "All recipes"; }

void ListAllRecipes(App& app, RecipeWindow& window,
                    const std::function<void(std::int64_t, const std::string&)>& beforeShowing) {
  Database& db = MainDatabase(app);
  ListBox& list = window.lstRecipeList;
  const std::string category = window.Text6.text();
  const bool wholeBook = ListsWholeBook(category);
  list.replaceItems(wholeBook ? ReadRecipeList(db) : ReadRecipeListInCategory(db, category));
  if (wholeBook) window.Label6.setCaption("Listing All: " + std::to_string(list.listCount()) + " Recipes");
  if (window.Text9.text() == "Yes") {
    window.cmdViewAll.press();
    if (!wholeBook) window.Label6.setCaption("Recipes: " + std::to_string(list.listCount()));
    return;
  }
  const double position = static_cast<double>(WholeNumberEntry(window.Text7.text()).value_or(0));
  // The selection's click shows the recipe; without one, none is shown.
  const bool selected = position >= 0 && position < list.listCount();
  const int shown = static_cast<int>(position);
  if (selected && beforeShowing) beforeShowing(list.itemData(shown), list.list(shown));
  if (selected) list.setListIndex(shown);
  list.setFocus();
  if (!selected) ShowRecipe(app, window);
  window.Text7.setText("0");
}

ListControl::Item ListedAfterRename(const ListBox& list, int position, const std::string& name) {
  const std::string key = LCase(name);
  if (position > 0 && key < LCase(list.list(position - 1)))
    return {list.list(position - 1), list.itemData(position - 1)};
  if (position + 1 < list.listCount() && LCase(list.list(position + 1)) < key)
    return {list.list(position + 1), list.itemData(position + 1)};
  return {name, list.itemData(position)};
}

void RecipeWindow::cmdViewAll_Click() {
  App& a = app();
  const StepScope step(a);
  a.guard("cmdViewAll_Click", [&] {
    mnuRefresh.setChecked(false);
    RefreshRecipeList(a, *this);
    // The first recipe's selection shows it (its Click); without one, the
    // showing is made here, once.
    bool shown = false;
    if (lstRecipeList.enabled()) {
      const int before = lstRecipeList.listIndex();
      lstRecipeList.setListIndex(0);
      shown = lstRecipeList.listIndex() != before;
      Label6.setCaption(ListingAllCaption(lstRecipeList.listCount()));
      Combo1.setText("All Recipes");
    }
    if (!shown) ShowRecipe(a, *this);
  });
}

// Selecting a recipe clears what belongs to no recipe row (the portioning
// fields and the unit options, without their Click) and shows it. A New
// Recipe whose commit was not known is asked about first: found stored, the
// window shows it as the new recipe instead; while the server can't tell,
// the list selects the recipe shown again.
void RecipeWindow::lstRecipeList_Click() {
  if (keepingShown_) return;
  const bool newRecipeLost = lostNewRecipe.unsettled();
  if (!settleNewRecipe("lstRecipeList_Click", "Click the recipe again once it answers.")) {
    keepingShown_ = true;
    lstRecipeList.setListIndex(-1);
    for (int i = 0; i < lstRecipeList.listCount(); ++i)
      if (shownHeader && lstRecipeList.itemData(i) == shownHeader->row.id) lstRecipeList.setListIndex(i);
    keepingShown_ = false;
    return;
  }
  if (newRecipeLost && newRecipeId) return;  // the new recipe found stored is shown
  App& a = app();
  const StepScope step(a);
  a.guard("lstRecipeList_Click", [&] {
    for (TextBox* box : {&Text5, &txtScale, &txtAmount, &txtPortions}) box->setText("");
    cboUnits.setListIndex(0);
    chkDozen.setValue(0);
    Option1.setValue(false);
    Option2.setValue(false);
    ShowRecipe(a, *this);
    if (lstRecipeList.listIndex() >= 0)
      Text2.setText(std::to_string(lstRecipeList.itemData(lstRecipeList.listIndex())));
  });
}

void RecipeWindow::lstRecipeList_MouseDown(int button) {
  if (button == keys::kRightButton) popupMenu(mnuPRecipe);
}

void RecipeWindow::WriteSelectedRecipeIds() {
  std::vector<std::int64_t> ids;
  for (int i = 0; i < lstRecipeList.listCount(); ++i)
    if (lstRecipeList.selected(i)) ids.push_back(lstRecipeList.itemData(i));
  WriteIdFile(app(), ids);
}

// Adds a recipe without a name, which sorts first and is shown by View All.
// One whose commit was not known is asked about first: found stored, it is
// the one this press adds.
void RecipeWindow::Label6_Click() {
  App& a = app();
  bool added = true;
  if (!a.guard("Label6_Click", [&] {
        Database& db = MainDatabase(a);
        if (lostBlankRecipe.unsettled() && lostBlankRecipe.settle(db, "Press it again once it answers.")) return;
        added = AddNewRecipeRecord(db, &lostBlankRecipe).has_value();
      }))
    return;
  if (!added) return a.reportNotKnown(lostBlankRecipe);
  a.dialogs().msgBox("Done");
  cmdViewAll.press();
}

}  // namespace kelvaro
