// The single-serving recipe card: one recipe of the book printed as one
// document at the serving amount the card is for: heading (title, author,
// categories, servings, yield, costs, picture), ingredient list with the
// lists of embedded recipes, directions, notes and a closing rule.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

class App;
class VariableTable;

// The card's shared flag: "Yes" while the next card is to add the lists of
// the recipes its lines embed; the ingredient list clears it.
struct RecipeCardState {
  std::string strPrintEmbedded;
  void bindVariables(VariableTable& table);
};

// Prints the card of the recipe whose id the recipe window in use holds in
// Text9 (the print dialog writes it before each card), or, when Text9 holds
// none, of its selected entry, on the current printer. With several recipes
// selected the card is for the recipe's stored servings, else for the amount
// it is scaled to.
void PrintSelectedRecipe(App& app);

// The notes of that same recipe, word-wrapped from the current position of
// the current printer (for prints that show a recipe's notes under their own
// heading); nothing when it has none.
void PrintRecipeNotes(App& app);

}  // namespace kelvaro
