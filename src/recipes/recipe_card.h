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
struct CardOptions;

// The card's shared flag: "Yes" while the next card is to add the lists of
// the recipes its lines embed; the ingredient list clears it.
struct RecipeCardState {
  std::string strPrintEmbedded;
  void bindVariables(VariableTable& table);
};

// Prints the card of recipe `id` with the options as this terminal chose
// them, on the current printer, as the recipe window in use shows it
// (decimals, the yield shown). With several recipes chosen in its list the
// card is for the recipe's stored servings, else for the amount it is
// scaled to.
void PrintRecipeCard(App& app, std::int64_t id, const CardOptions& options);

// The notes of the one recipe chosen in the recipe window in use,
// word-wrapped from the current position of the current printer (for prints
// that show a recipe's notes under their own heading); nothing when it has
// none.
void PrintRecipeNotes(App& app);

}  // namespace kelvaro
