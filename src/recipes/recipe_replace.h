// Find and replace over the recipe book: the ingredient or unit text of
// every recipe ingredient line, or the eight category slots of every recipe.
// Each call is one transaction.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

class Database;

enum class ReplaceTarget { Ingredients, Units };

// Exact: a field equal to the find text (letter case ignored, the stored
// text not trimmed) becomes the replacement. Partial: a field that holds the
// find text becomes the replacement, whole.
void ReplaceInRecipeLines(Database& db, ReplaceTarget target, std::string_view find, std::string_view replacement,
                          bool exact);
// The first of a recipe's eight category slots equal to the find text
// (letter case ignored) becomes the replacement; later slots stay.
void ReplaceRecipeCategory(Database& db, std::string_view find, std::string_view replacement);

}  // namespace kelvaro
