// What ties a recipe's ingredient lines to the item master list and to other
// recipes: linking the current recipe's lines (or the whole book's) to items
// by name, handing a recipe's ingredients to the shopping or inventory list,
// and marking lines that name a recipe of the book. Each run is one
// transaction and looks every name up once.
#pragma once

#include <cstdint>

#include "inventory/item_list_procedures.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

class App;
class Database;

// A linking's outcome (LinkRecipeLines) as the recipe windows switch on it:
// ChangedElsewhere with RecipeLinksChanged's box.
ToldOutcome RecipeLinksOutcome(WriteOutcome linked);
// The current recipe's lines (the new one while it is entered); nothing
// without a current recipe. Added items carry `inventory` "No".
ToldOutcome AttachCurrentRecipeIngredients(App& app);
// Every line of the book; added items leave `inventory` unset.
ToldOutcome RelinkAllRecipeIngredients(App& app);

// The list flag a hand-off sets to "Yes".
enum class ItemListFlag { Shop, Inventory };
// Flags the item of each line of the recipe (by the line's name, letter case
// aside), adding an item at cost 0 for a name the list lacks on a line with
// a unit and text, and links the line to it. An item whose UnitSpec is empty
// or unset takes the line's size (its quantity as a kitchen fraction and its
// unit); a line without quantity or unit gives none.
ToldOutcome AddIngredientsToList(Database& db, std::int64_t recipeId, ItemListFlag flag);

// Rewrites every line of the book whose name (the text before " -- ") is a
// recipe's name, letter case aside, as that recipe's name + " (Recipe)",
// where that fits the line's field.
ToldOutcome MarkEmbeddedRecipes(Database& db);
// The same after its notice, on the program's database.
ToldOutcome AttachEmbeddedRecipes(App& app);

}  // namespace kelvaro
