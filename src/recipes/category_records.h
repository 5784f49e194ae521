// The recipe categories' SQL and rules: the category list (tblcategory) and
// the eight category slots of a recipe (Categoryname .. Categoryname8),
// which hold copies of category names, not keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/forms/list_controls.h"
#include "platform/value/variant.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {

class Database;

using CategorySlots = std::array<std::string, kCategorySlots>;

// Every category name in name order (a row without a name gives "").
std::vector<std::string> ReadRecipeCategoryNames(Database& db);
// Every category as the category list reads it, as read, in stored order.
std::vector<RowAsRead<NamedEntry>> ReadRecipeCategoryRowsAsListed(Database& db);
// The same entries by name, as the recipe window's category filter lists them.
std::vector<ListControl::Item> ReadRecipeCategoryEntriesByName(Database& db);
void PrefetchRecipeCategoryEntriesByName(Database& db);
// Adds a category (categoryid = its new ID) in one transaction of the write
// runner, a lost answer raised for the list editor's key; the new ID.
std::int64_t AddRecipeCategory(Database& db, const std::string& name);
// The category of a row of that list, only while it stands as `listed`;
// ChangedElsewhere, nothing stored, when it changed or went.
WriteOutcome RenameRecipeCategory(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name);
WriteOutcome DeleteRecipeCategory(Database& db, const RowAsRead<NamedEntry>& listed);

// The recipe's eight slots (a slot without a value reads ""), or nothing
// when the recipe does not exist.
std::optional<CategorySlots> ReadCategorySlots(Database& db, std::int64_t recipeId);
// The recipe's row as the categories editor reads it: its ID and its eight
// slots (kRecipeCategoryColumns; a slot without a value Null: the editor's
// store writes every slot), loaded as read; nothing when the recipe does not
// exist.
using LoadedCategorySlots = LoadedRecipeDetails;
std::optional<LoadedCategorySlots> LoadCategorySlots(Database& db, std::int64_t recipeId);
// The eight slots of the recipe read so, written where they differ from it,
// in one statement, only while its slots stand as read; ChangedElsewhere,
// nothing stored, when they changed or the recipe went meanwhile.
WriteOutcome WriteCategorySlots(Database& db, const LoadedCategorySlots& read, const CategorySlots& slots);

// The slots the categories editor stores from its list of lines (text,
// ticked): each unticked line in the slot of its position; a ticked line
// leaves its slot empty. At most eight lines are taken.
CategorySlots SlotsFromLines(const std::vector<std::pair<std::string, bool>>& lines);

// Gives the category to each recipe of the ids (in one transaction): the
// category first and the old first seven behind it (the eighth is dropped);
// the ones that carry it already (letter case ignored) are left as they are.
void CategorizeRecipes(Database& db, const std::vector<std::int64_t>& recipeIds, const std::string& category);
// The ids of the recipes whose name contains the word (LIKE wildcards of the
// word keep their meaning, letter case ignored), in table order.
std::vector<std::int64_t> RecipeIdsNamedLike(Database& db, const std::string& word);

}  // namespace kelvaro
