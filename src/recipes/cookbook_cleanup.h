// The bulk clean-up of the cookbook: the eight category slots of chosen
// recipes emptied, and the preparation cut off every ingredient line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

class Database;

// Empties the eight category slots of each recipe, in one transaction.
void ClearRecipeCategories(Database& db, const std::vector<std::int64_t>& recipeIds);

// A line's text without its preparation: everything from the first "--" on
// goes, the text before it kept untrimmed. A text that begins with "--" (the
// editor's divider) or holds none stays as it is.
std::string WithoutPreparation(const std::string& text);

// Cuts the preparation off every ingredient line of the book in one
// transaction; the number of lines changed.
std::int64_t RemoveIngredientPreparations(Database& db);

}  // namespace kelvaro
