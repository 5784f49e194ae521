// Showing a recipe in the recipe window: its header, the ingredient and
// directions grids and the yield. The window's single redraw of the open
// recipe, for its own handlers and for every recipe command of the book.
#pragma once

#include <string>

namespace kelvaro {

class App;
class RecipeWindow;

// The directions column's width as the load lays the grids out, in both
// layouts; ShowRecipe then uses the layout's own width.
inline constexpr int kLoadDirectionsWidth = 8000;

// Empties the ingredient grid to its heading row with the layout's widths.
void LayOutIngredientGrid(RecipeWindow& window);
// Empties both grids to their heading rows with the layout's widths.
void LayOutRecipeGrids(RecipeWindow& window, int directionsWidth);

// Loads the current recipe (CurrentRecipeId) into the window: undoes its
// scaling, fills the header boxes, both grids (ingredients by order number,
// directions by step) and the yield; the notes tab comes to the front when
// the recipe has notes. Without a current recipe only the grids and the
// yield labels are emptied. Leaves the database open.
void ShowRecipe(App& app, RecipeWindow& window);
// The same on the recipe window in use (frmCurrentRecipe).
void ShowRecipe(App& app);

// Writes Label13 and Label15 for the measure from a pound yield and the
// grid's cells; markOption selects the U.S. measure's option (which stores
// it when it was not selected).
void ShowYieldLabels(RecipeWindow& window, const std::string& yieldType, const std::string& poundsYield,
                     bool markOption);

// Appends the current recipe's ingredient lines to flxg, as fractions, or
// as decimals while "Decimals" is checked.
void FillIngredientGrid(App& app, RecipeWindow& window);

}  // namespace kelvaro
