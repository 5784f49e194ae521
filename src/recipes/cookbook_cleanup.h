// The bulk clean-up of the cookbook: the eight category slots of chosen
// recipes emptied, and the preparation cut off every ingredient line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvaro {

class Database;

// Empties the recipe book down to its starter recipe "Simple Syrup" with its
// two lines ("sugar", "Water": 1 lb each, not costed), inside the caller's
// transaction.
void DeleteAllRecipes(Database& db);

// Deletes the ".jpg" files (any letter case) directly in the program's
// "pictures" or "Platepictures" folder; a missing folder or a file that
// cannot go is passed over.
void DeletePictureFiles(const std::filesystem::path& programFolder);
void DeletePlatePictureFiles(const std::filesystem::path& programFolder);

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
