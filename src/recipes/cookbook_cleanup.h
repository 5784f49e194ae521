// The bulk clean-up of the cookbook: the eight category slots of chosen
// recipes emptied, and the preparation cut off every ingredient line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kelvaro {

class Database;

// Empties the recipe book down to its starter recipe "Simple Syrup" with its
// two lines ("sugar", "Water": 1 lb each, not costed), inside the caller's
// transaction.
void DeleteAllRecipes(Database& db);

// Deletes the ".jpg" files (any letter case) directly in the program's
// "pictures" or "platepictures" folder (each folder of that name in any
// letter case); a missing folder or a file that cannot go is passed over.
void DeletePictureFiles(const std::filesystem::path& programFolder);
void DeletePlatePictureFiles(const std::filesystem::path& programFolder);

// Empties the eight category slots of each recipe, in one transaction.
void ClearRecipeCategories(Database& db, const std::vector<std::int64_t>& recipeIds);

// Cuts the preparation off every ingredient line of the book in one
// transaction: everything from a line's first "--" on goes, the text before
// it kept untrimmed; a text that begins with "--" (the editor's divider) or
// holds none stays as it is. The number of lines changed, where it is known
// (not on a server, where the statement goes with its commit).
std::optional<std::int64_t> RemoveIngredientPreparations(Database& db);

}  // namespace kelvaro
