// The recipe list of the recipe window: filling it with the whole book,
// rebuilding it after a save or delete, and its count caption.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/list_controls.h"

namespace kelvaro {

class App;
class RecipeWindow;

// "Listing All: " + count + "  Recipes" (two blanks), the caption of View All.
std::string ListingAllCaption(std::int64_t count);

// Empties the list, sets the category box to "All Recipes" and lists every
// recipe (opening the database, which stays open); selects nothing.
void FillRecipeList(App& app, RecipeWindow& window);
void RefreshRecipeList(App& app, RecipeWindow& window);

// Rebuilds the list after a save or delete from the hand-over boxes: Text6
// the category ("All Recipes" / "All recipes": the whole book), Text9 "Yes"
// to hand over to View All, else Text7 the position to select again (then
// reset to "0"). The database stays open. `beforeShowing` (when set) is
// given the id and name of the recipe about to be shown, once the list is
// read, so that reads for it can be asked for ahead.
void ListAllRecipes(App& app, RecipeWindow& window,
                    const std::function<void(std::int64_t, const std::string&)>& beforeShowing = {});
// The entry (name, id) a sorted list shows at `position` once the entry
// there is named `name`: that entry, or the neighbour the new name sorts
// past. The others as listed now: a hint for reads asked for ahead.
ListControl::Item ListedAfterRename(const ListBox& list, int position, const std::string& name);
// Whether that category names the whole book.
bool ListsWholeBook(const std::string& category);

}  // namespace kelvaro
