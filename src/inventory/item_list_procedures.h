// The item master list's procedures that other windows run too. Each works
// on MainDatabase within its caller's step; each write runs in one
// transaction, so a failure leaves nothing half done.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;
class fraIngredients;

// Asks, then deletes the item of that ingredid (its leading number),
// re-points its recipe and menu-item lines to "No Cost" and reloads the grid.
void DeleteIngredientItem(fraIngredients& w, const std::string& ingredid);

// Without asking (the caller confirms): re-points every recipe and menu-item
// line to "No Cost", deletes every item and adds the "No Cost" row again.
void DeleteAllIngredientItems(App& app);

// The item a recipe line names: its text before the first " -- ", untrimmed.
std::string RecipeLineItemName(const std::string& text);

// Links every recipe ingredient line to the item bearing its name (the text
// before " -- "), adding an item without cost for a name with a unit that the
// list lacks. Shows its notice first; asks nothing.
void AttachRecipeIngredients(App& app);

// The linking itself, in one transaction: the lines of one recipe, or of
// every recipe without one. A line linked to an item of the list (other
// than "No Cost") keeps it, though the item was renamed; any other line
// takes the item whose name (letter case aside) is the line's text before
// " -- "; a name the list lacks, on a line
// with a unit, adds one item at cost 0 with `inventory` as its flag (an
// Empty Variant leaves it unset); an empty name adds none. Each name is
// looked up once. When it writes, `hooks` add writes of the caller's in
// front of its own in its transaction (writeFirst) and ask for the reads
// after it ahead, to go with its commit (readAfter).
struct LinkHooks {
  std::function<void()> writeFirst, readAfter;
};
void LinkRecipeLines(Database& db, std::optional<std::int64_t> recipeId, const Variant& inventory,
                     const LinkHooks& hooks = {});
// Its reads of one recipe's lines asked for ahead (on a server also the
// items their names find), unless their rows wait already.
void PrefetchRecipeLineLinks(Database& db, std::int64_t recipeId);
// Whether a recipe line is linked already, so that linking leaves it: its
// key (ingredid) names an item (the first bearing it, `itemId`) other than
// "No Cost".
bool RecipeLineLinked(const Variant& itemId, const std::string& ingredid);

// Inside a transaction on a server: checks with its commit that the recipe
// lines stand as read, each row its ingredientid then the `columns` (texts,
// Null read as empty) in their order; several statements for many lines.
void QueueRecipeLinesStand(Database& db, std::span<const char* const> columns,
                           const std::vector<std::vector<Variant>>& rows);

}  // namespace kelvaro
