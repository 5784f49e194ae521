// The recipe window's directions, category and search commands: the
// openers of the directions editor, the category editors, the name filter
// and advanced categorizing; the category combo's filter and the search by
// ingredient.
#pragma once

namespace kelvaro {

class App;
class RecipeWindow;

// Binds the commands above to the window's controls.
void BindRecipeFilterCommands(RecipeWindow& window);

// Lists the recipes that carry the category combo's text in a category slot.
void FilterRecipesByCategory(App& app, RecipeWindow& window);
// Lists the recipes with an ingredient line containing the combo's text and
// shows the first; with none, says so and lists every recipe.
void FindRecipesByIngredient(App& app, RecipeWindow& window);

}  // namespace kelvaro
