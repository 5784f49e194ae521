// The item master list's procedures that other windows run too. Each works
// on MainDatabase within its caller's step; each write runs in one
// transaction, so a failure leaves nothing half done.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/item_records.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

// Without asking (the caller confirms): re-points every recipe and menu-item
// line to "No Cost", deletes every item and adds the "No Cost" row again.
void DeleteAllIngredientItems(App& app);

// The item a recipe line names: its text before the first " -- ", untrimmed.
std::string RecipeLineItemName(const std::string& text);

// A recipe line's stored columns (tblingredients), its key first. A reader
// declares the set of them it reads (RecipeLineColumns); its checks and
// writes hold those.
enum class RecipeLineColumn {
  Steps, Quantity, Units, Ingredients, Percent, Yield, Ingredid, PercentMain, Static, StaticUnits, End
};
struct RecipeLineRow {
  std::int64_t id = 0;
  Variant steps, quantity, units, ingredients, percent, yield, ingredid, percentMain, staticAmount, staticUnits;
  friend bool operator==(const RecipeLineRow&, const RecipeLineRow&) = default;
};
using RecipeLineColumns = ColumnSetOf<RecipeLineColumn>;
using LoadedRecipeLine = RowAsRead<RecipeLineRow>;
// The line's row over its key and `columns`, in the table's order.
const RowDef<RecipeLineRow>& RecipeLineRowOf(RecipeLineColumns columns);

// Links every recipe ingredient line to the item bearing its name (the text
// before " -- "), adding an item without cost for a name with a unit that the
// list lacks. Shows its notice first; asks nothing. The outcome as
// LinkRecipeLines gives it.
WriteOutcome AttachRecipeIngredients(App& app);

// The linking itself, in one transaction: the lines of one recipe, or of
// every recipe without one. A line linked to an item of the list (other
// than "No Cost") keeps it, though the item was renamed; any other line
// takes the item whose name (letter case aside) is the line's text before
// " -- "; a name the list lacks, on a line
// with a unit, adds one item at cost 0 with `inventory` as its flag (an
// Empty Variant leaves it unset); an empty name adds none. Each name is
// looked up once. When it writes, `hooks` add writes of the caller's in
// front of its own in its transaction (writeFirst) and ask for the reads
// after it ahead, to go with its commit (readAfter). Stored (also when
// nothing was left to link), or ChangedElsewhere: the lines or their items
// changed at another terminal at every try, nothing stored, the user told
// with RecipeLinksChanged's box.
struct LinkHooks {
  std::function<void()> writeFirst, readAfter;
};
WriteOutcome LinkRecipeLines(Database& db, std::optional<std::int64_t> recipeId, const Variant& inventory,
                             const LinkHooks& hooks = {});
// The box of a linking that came to ChangedElsewhere.
RuntimeError RecipeLinksChanged();
// One recipe's linking as LinkRecipeLines makes it, for a caller that
// stores it with writes of its own: read before the transaction (the rows
// asked for ahead taken), then checked and written in it.
class RecipeLineLinking {
 public:
  // The recipe's lines and the items their names find (by name where those
  // asked for ahead don't wait).
  static RecipeLineLinking read(Database& db, std::int64_t recipeId);
  // The item a line it links takes: the one its name finds, as read
  // (kMasterItemColumns), or none for the one it adds (`unit` that of the
  // first of the name's lines with a unit).
  struct Link {
    std::optional<InventoryItem> item;
    std::string unit;
  };
  // Each line it links, by its ingredientid (a line it leaves is not there).
  const std::unordered_map<std::int64_t, Link>& links() const { return links_; }
  bool linksAny() const;
  // Its checks that what it read stands, its items added and the lines'
  // keys, in the transaction under way; with `keysChecked` also that each
  // item a line takes is the first bearing its key (as a line's item is
  // found).
  void queue(Database& db, const Variant& inventory, bool keysChecked) const;

  struct Line {
    Variant id;
    std::string text, units, ingredid;
    bool linked;  // its key names an item of the list (not "No Cost")
    LoadedRecipeLine stored;  // its name, units and key as read
  };

 private:
  struct Name {
    std::string name;
    std::vector<std::size_t> lines;  // into lines_, in their order
    CheckedMasterItem item;
  };
  RecipeLineLinking(Database& db, std::optional<std::int64_t> recipeId, std::vector<Line> lines);
  friend WriteOutcome LinkRecipeLines(Database&, std::optional<std::int64_t>, const Variant&, const LinkHooks&);
  std::vector<Line> lines_;
  std::vector<Name> names_;
  std::unordered_map<std::int64_t, Link> links_;
};
// Its reads of one recipe's lines asked for ahead (on a server also the
// items their names find), unless their rows wait already.
void PrefetchRecipeLineLinks(Database& db, std::int64_t recipeId);
// Whether a recipe line is linked already, so that linking leaves it: its
// key (ingredid) names an item (the first bearing it, `itemId`) other than
// "No Cost".
bool RecipeLineLinked(const Variant& itemId, const std::string& ingredid);

// Inside a transaction: checks that the recipe lines stand as read over
// `columns` (on a server with its commit, on a file now, as CheckStands);
// several statements for many lines.
void CheckRecipeLinesStand(Database& db, RecipeLineColumns columns, const std::vector<LoadedRecipeLine>& rows);

}  // namespace kelvaro
