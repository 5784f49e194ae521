// Meal-Master recipe files (".mmf", or a ".txt" that names the program): a
// pure reader from the file's bytes to its records, for the recipe import to
// store.
#pragma once

#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

// Every recipe of the file in file order. A record starts at a banner line
// (a header line holding "Meal-Master") or at a "Title:" line that no
// banner opened; lines before the first record and records without a
// "Title:" line are passed over. Each recipe takes its title, categories,
// servings, ingredient lines (one or two columns a line, unit codes) and the
// notes of its own record; a recipe that can't be read (no title, an amount
// such as 1/0) is returned with its reason.
std::vector<ReadRecipeRecord> ReadMealMasterFile(std::string_view bytes);
// The same reading, each record handed to the sink as soon as it is read.
void ReadMealMasterRecords(std::string_view bytes, const RecipeRecordSink& sink);

}  // namespace kelvaro
