// The recipe book's SQL, in one place: the recipe list, a recipe's header,
// ingredient lines, directions and yield, the new recipe record and the two
// writes of showing a recipe (servings reset, yield measure).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/forms/list_controls.h"
#include "platform/value/runtime_error.h"
#include "platform/value/variant.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {

class Database;
class WriteKey;

// List entries (name, id as item data) of every recipe, in name order; a
// recipe without a name gives an empty entry, an id that is no number 0.
std::vector<ListControl::Item> ReadRecipeList(Database& db);
void PrefetchRecipeList(Database& db);
// The same for the recipes that hold the category in any of their eight
// category fields (matched under LIKE, the category the whole pattern): a
// recipe once for every field that matches.
std::vector<ListControl::Item> ReadRecipeListInCategory(Database& db, const std::string& category);
// The recipes whose name contains the text (LIKE wildcards in it keep their
// meaning); recipes without a name are left out.
std::vector<ListControl::Item> ReadRecipeListNamedLike(Database& db, const std::string& text);
void PrefetchRecipeListNamedLike(Database& db, const std::string& text);
// The recipes with an ingredient line whose text contains the text as it
// stands (no wildcards), letter case ignored; each recipe once.
std::vector<ListControl::Item> ReadRecipeListByIngredient(Database& db, const std::string& text);

// Every recipe's name ("" for none) with its row's id as item data, in name
// order (the meal planner's list).
std::vector<ListControl::Item> ReadRecipeNamesWithRowIds(Database& db);
// The recipe's servings as text; nothing when there is no such recipe.
std::optional<std::string> ReadServingsText(Database& db, std::int64_t id);
// Whether the recipe with that id carries that name (letter case aside).
bool RecipeHasName(Database& db, std::int64_t id, const std::string& name);

// Appends a recipe without a name and sets its RecipeID to its own id, in
// one transaction; returns the id. With `key` (the window's, settled before),
// a commit whose answer was lost returns none, the key kept (NotKnown).
std::optional<std::int64_t> AddNewRecipeRecord(Database& db, WriteKey* key = nullptr);

// The recipe as the window showed it (kRecipeHeaderColumns): its writes
// check it as read.
using LoadedRecipeHeader = LoadedRecipeDetails;
struct RecipeHeader {
  Variant recipe, recipeby, servings, servingtype, preptime, notes, picturepath, yieldtype;
  // newservings stored apart from Servings, or RecipeID from the id's text:
  // ResetNewServings has something to write.
  bool scaleStored = false;
  LoadedRecipeHeader read;  // the fields the window writes back, as read
};
// The yield measure this terminal stored for the recipe by a write of its
// own (the unit conversion), taken as read.
void TakeYieldTypeAsRead(LoadedRecipeHeader& shown, const std::string& yieldType);
std::optional<RecipeHeader> ReadRecipeHeader(Database& db, std::int64_t id);
void PrefetchRecipeHeader(Database& db, std::int64_t id);
bool RecipeHasIngredients(Database& db, std::int64_t id);
// The reads a recipe's showing makes (its header, whether it has lines, their
// yield, the lines, scaled or not, and the directions) asked for ahead.
void PrefetchRecipeShown(Database& db, std::int64_t id, bool scaled);
// The same but the header: the reads after the header's.
void PrefetchRecipeShownPastHeader(Database& db, std::int64_t id, bool scaled);

struct IngredientLine {
  Variant quantity;  // scaled to the recipe's new servings, or as stored
  std::string units, ingredients;
  Variant steps;
};
// scaled: the quantities for the recipe's new number of servings (a saved
// recipe); else as stored (the new recipe being entered).
std::vector<IngredientLine> ReadIngredientLines(Database& db, std::int64_t id, bool scaled);
void PrefetchIngredientLines(Database& db, std::int64_t id, bool scaled);

struct Direction {
  Variant steps, directions;
};
std::vector<Direction> ReadDirections(Database& db, std::int64_t id);

// The sum of the lines' Yield (pounds) as text; empty when no line has one.
std::string TotalYieldText(Database& db, std::int64_t id);

// The header fields a save writes, as stored.
struct RecipeHeaderEdit {
  std::string recipe, recipeby, servings, preptime, servingtype, notes;
};
bool RecipeExists(Database& db, std::int64_t id);
// Another recipe than `id` has this name (letter case and blanks about a
// stored name ignored).
bool RecipeNameTaken(Database& db, const std::string& name, std::int64_t id);
// True when a recipe's name ends in "- new" in any letter case: a duplicate
// an import or a restore left.
bool AnyImportedDuplicateRecipe(Database& db);
// True when a recipe's name ends in "- new" (compared as the substring).
bool AnyRecipeNamedNew(Database& db);
void RenameRecipe(Database& db, std::int64_t id, const std::string& name);
// The names of the recipes that have one, in id order, read in place.
void ForEachRecipeName(Database& db, const std::function<void(std::string_view name)>& name);
// The header of a recipe as AddNewRecipeRecord stored it, for the window
// that added it to hold: its key, every field Null (its insert gives the
// name alone, Null, and the table no default).
LoadedRecipeHeader AddedRecipeHeader(std::int64_t id);
// Writes the header of the new recipe this window added and holds (`held`:
// as added, or as shown since) and RecipeID = the row's id, under the name
// typed (`header.recipe`) or, while another recipe has it, that name with
// " - New", only while the row stands as held and no other recipe has the
// name it takes (both checked under the write lock). `name` the name
// stored; none, nothing stored, when both names are taken (Duplicate), the
// names changed meanwhile (ChangedElsewhere, told) or the row did
// (ChangedElsewhere, for the window to tell and show as it stands).
ToldOutcome SaveNewRecipeHeader(Database& db, const LoadedRecipeHeader& held, const RecipeHeaderEdit& header,
                                std::optional<std::string>& name);
std::string ReadPicturePath(Database& db, std::int64_t id);
// Whether any recipe's stored picture path is this one, letter case aside
// (the program's folder looks names up so): its one column read.
bool RecipeNamesPicture(Database& db, const std::string& path);
// Writes the header's fields that differ from the recipe as shown
// (RecipeHeader::read; none: nothing shown, told as Changed) and RecipeID =
// the row's id, only while the recipe
// stands as read and no other recipe has its name (RecipeNameTaken), both
// checked under the write lock: on a server with the commit, read again when
// a check fails. `readAfter` asks for the reads that follow ahead, so that
// they go with the commit, as the picture path's read (ReadPicturePath) is.
// `saved` what became of the header; ChangedElsewhere when the other names
// changed meanwhile.
enum class HeaderSave { Stored, NameTaken, Changed };
ToldOutcome SaveRecipeHeaderUnlessTaken(Database& db, const std::optional<LoadedRecipeHeader>& shown,
                                               const RecipeHeaderEdit& header, HeaderSave& saved,
                                               const std::function<void()>& readAfter);
// The path of a picture file just copied under the recipe's name.
void SavePicturePath(Database& db, std::int64_t id, const std::string& path);
// The path the picture file `from` (as read, "" for none) now has, after it
// was moved or deleted ("" for none), only while the recipe's path is still
// `from`.
void ReplacePicturePath(Database& db, std::int64_t id, const std::string& from, const std::string& to);
// Deletes the recipe's ingredient lines, directions and row, in one
// transaction: one of the duplicates' pass, which checks the book itself.
void DeleteRecipeRows(Database& db, std::int64_t id);
// The same for the new recipe its window added, only while its header
// stands as the window holds it (another terminal may have named it
// meanwhile, and then it is theirs); ChangedElsewhere, nothing deleted, when
// it changed or went.
WriteOutcome DiscardNewRecipe(Database& db, const LoadedRecipeHeader& held);
// The same for a recipe chosen from the list, only while its name stands as
// listed (a recipe without a name listed as ""); ChangedElsewhere, nothing
// deleted, when it changed or went meanwhile.
WriteOutcome DeleteListedRecipe(Database& db, std::int64_t id, const std::string& listed);

// Copies the recipe with its ingredient lines and directions into a new
// recipe named after it with " (Copy)", in one transaction; `copied` the new
// id (0 when the recipe is gone), or nothing when another recipe has that
// name (letter case ignored), checked under the write lock: on a server with
// the commit. `readAfter` asks for the reads that follow ahead, so that they
// go with the commit. With `key` (the window's, settled before), a commit
// whose answer was lost gives none too, the key kept (NotKnown) to tell it
// apart.
ToldOutcome CopyRecipeRows(Database& db, std::int64_t source, std::optional<std::int64_t>& copied,
                                  const std::function<void()>& readAfter = {}, WriteKey* key = nullptr);

// Undoes the recipe's scaling: newservings back to Servings, in its own
// transaction; `readAfter` asks for the reads that follow ahead, so that
// they go with its commit.
void ResetNewServings(Database& db, std::int64_t id, const std::function<void()>& readAfter);
// The yield measure a user chose for the recipe as read (RecipeHeader::read),
// only while it stands so; ChangedElsewhere, nothing stored, when it changed
// or went.
WriteOutcome SaveYieldMeasure(Database& db, const LoadedRecipeHeader& shown, const std::string& yieldType);
// Scales the recipe: newservings (the parsed "Serves:" text) and RecipeID.
void SaveNewServings(Database& db, std::int64_t id, const std::string& newServings);
// Its write, queued in the transaction under way, and the reads that follow
// it (the scaled lines, ReadRecipeServings) asked for ahead.
void QueueNewServings(Database& db, std::int64_t id, const std::string& newServings);
void PrefetchScaledShowing(Database& db, std::int64_t id);
// The recipe's serving counts, yield measure and the total of its lines'
// Yield (pounds) as TotalYieldText gives it.
struct RecipeServings {
  Variant servings, newservings;
  std::string yieldtype, totalYield;
};
RecipeServings ReadRecipeServings(Database& db, std::int64_t id);
// The last quantity display chosen ("Off", "Yes", "No") in the settings row.
void SaveQuantityDisplay(Database& db, const std::string& value);

}  // namespace kelvaro
