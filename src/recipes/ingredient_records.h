// The ingredient editor's SQL: a recipe's lines with their items, the
// pickers, the next order number, the main ingredient, the cost fields; the
// line save with its item link, a move, a delete, the stored line costs and
// the recipe's own item. Every write is one transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "inventory/item_list_procedures.h"
#include "platform/data/row_def.h"
#include "platform/forms/list_controls.h"
#include "platform/value/variant.h"
#include "recipes/costing_rules.h"
#include "recipes/recipe_details_row.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

class Database;

// The permanent item of lines without a cost.
inline constexpr std::int64_t kNoCostItem = 93;

// A line's stored columns as the editor writes them back: every one.
using LoadedEditorLine = LoadedRecipeLine;

struct EditorLine {
  Variant steps, quantity;
  std::string units, ingredients;
  double cost = 0;  // the line's cost from its item
  bool costed = true;  // false: no road from its unit to its item's ("No Cost"), cost 0
  Variant percent;
  std::int64_t ingredientId = 0;
  Variant yield, ingredid, percentMain;
  // The line as read: a press writes it back only while it stands so.
  LoadedEditorLine stored;
  friend bool operator==(const EditorLine&, const EditorLine&) = default;
};
// Every line of the recipe, each once, by order number (the id breaking
// ties), costed from its item through the given unit table; a line whose
// item is missing costs 0.
std::vector<EditorLine> ReadEditorLines(Database& db, std::int64_t recipeId);

// The connection's change counts when rows were last read: equal counts mean
// nothing was written since. None on a server, whose rows are read each time.
struct ChangeStamp {
  std::int64_t others = 0, own = 0;
  bool operator==(const ChangeStamp&) const = default;
  // On a server, a stamp of the named tables alone (Database::tableChanges);
  // none without tables.
  static std::optional<ChangeStamp> of(Database& db, std::span<const std::string> serverTables = {});
};

// The lines an editor shows, kept while the connection's change counts say
// that nothing but a line it added itself was written since: the reload
// after an added line reads the lines' order and that line alone. A
// database on a server is read every time.
class ShownLines {
 public:
  // Every line of the recipe, as ReadEditorLines reads them.
  const std::vector<EditorLine>& read(Database& db, std::int64_t recipeId);
  // Runs a write that adds one line and changes nothing else (no item), in
  // a transaction of its own; `add` returns the new line's id where known at
  // once. The kept lines take it while no other terminal committed meanwhile.
  void addAcross(Database& db, const std::function<std::optional<std::int64_t>()>& add);
  void forget() { db_ = nullptr; }

 private:
  bool isCurrent(Database& db) { return db_ == &db && stamp_ && ChangeStamp::of(db) == stamp_; }
  // The kept lines with the added one in its place; none when the recipe
  // holds any other change.
  std::optional<std::vector<EditorLine>> withAdded(Database& db, std::int64_t line) const;
  const Database* db_ = nullptr;
  std::optional<ChangeStamp> stamp_;
  std::int64_t recipe_ = 0;
  std::optional<std::int64_t> added_;
  std::vector<EditorLine> lines_;
};

std::vector<ListControl::Item> ReadUnitEntries(Database& db);
// Every item but the one named exactly "No Cost", by name.
std::vector<ListControl::Item> ReadItemEntries(Database& db);

// The two pickers' entries (units, items) as last read, kept while the
// connection's change counts say that nothing has been written since (on a
// server: to the units and items): a reload after each saved line then reads
// the recipe alone, not the thousands of items again.
class PickerEntries {
 public:
  struct Lists {
    std::vector<ListControl::Item> units, items;
  };
  // The entries, read again when anything may have changed them.
  const Lists& read(Database& db);
  // Runs a write that changes no unit and no item (a line saved without
  // adding one) in a transaction of its own; entries current before it stay
  // current while no change of another terminal to them was noticed.
  void keepAcross(Database& db, const std::function<void()>& write);
  void forget() { db_ = nullptr; }
  // Moves on each time the entries are read again.
  std::uint64_t generation() const { return generation_; }

 private:
  static std::optional<ChangeStamp> stampOf(Database& db);
  bool isCurrent(Database& db) { return db_ == &db && stamp_ && stampOf(db) == stamp_; }
  const Database* db_ = nullptr;
  std::optional<ChangeStamp> stamp_;
  std::uint64_t generation_ = 0;
  Lists lists_;
};

// The editor's reload reads (its order number among them when asked),
// asked for ahead unless their rows wait already: on a server they go with
// the next exchange, after the commit of a transaction under way. Nothing on
// a file.
void PrefetchEditorReload(Database& db, std::int64_t recipeId, bool withOrderNumber);

// Highest order number + 1, or 1 for a recipe without lines.
std::int64_t NextStep(Database& db, std::int64_t recipeId);
std::int64_t LineCount(Database& db, std::int64_t recipeId);

struct MainIngredient {
  std::string yield, units;
};
// The main-ingredient lines' summed weight and unit; "0" and no unit when
// lines carry a main share but none is 100; none without any share.
std::optional<MainIngredient> ReadMainIngredient(Database& db, std::int64_t recipeId);

// The recipe's fields the costing writes back as read (kRecipeCostColumns):
// its writes store only while they stand so.
using LoadedCostFields = LoadedRecipeDetails;
// The cost fields as read, with the total cost stored beside them.
struct RecipeCostFields {
  LoadedCostFields stored;
  Variant totalcost;
};
std::optional<RecipeCostFields> ReadRecipeCostFields(Database& db, std::int64_t recipeId);

// The fields one save writes; unset optionals are left as stored (or empty
// on a new line).
struct LineValues {
  std::string steps, ingredients, units;
  double quantity = 0;
  std::optional<double> staticAmount, yield, yieldMetric, percent;
  std::optional<std::int64_t> percentMain;
};
// How the saved line finds its item afterwards.
struct ItemLink {
  std::string name;  // the ingredient name before its preparation
  bool autoAdd = false;
  std::string unitTyped;  // the new item's unit
};
// Adds (`loaded` null) or rewrites the loaded line with item id `item`,
// then links it to the item of its name, adding one when asked; one
// transaction, its reads before it, checked with its writes (the item added
// among them; on a server with its commit). A line rewritten
// takes only the values that differ from it as read, and only while it
// stands as read: else nothing is stored and kChangedMeanwhile is raised.
// Returns the line's id, none for a line added on a server (known once the
// commit is sent).
std::optional<std::int64_t> SaveLine(Database& db, std::int64_t recipeId, const EditorLine* loaded,
                                     const LineValues& v, std::int64_t item, const ItemLink& link);

// The one transaction's failure when a line changed or went since the editor
// read it: nothing was stored.
[[noreturn]] void ThrowLinesChanged(const char* title);

// Exchanges the order numbers of two lines as read, in one transaction; the
// same failure when either changed meanwhile.
void SwapSteps(Database& db, const EditorLine& a, const EditorLine& b);
// Deletes the line while it stands as read; the same failure else.
void DeleteLine(Database& db, const EditorLine& line);

// Stores each line's cost as the editor shows it, in one transaction, while
// each line stands as read; the same failure else. The reads `readAfter`
// asks for ahead go with its commit.
void SaveLineCosts(Database& db, const std::vector<std::pair<const EditorLine*, std::string>>& costs,
                   const std::function<void()>& readAfter = {});

// The summed weight of the main-ingredient lines; none when 0 or absent.
std::optional<double> MainWeight(Database& db, std::int64_t recipeId);
// Every other line's whole percentage of the main weight (halves to even),
// worked out from the lines as one transaction reads them (on a server read
// before it, its commit checking they stand); nothing when the main weight
// is then 0 or absent.
void SavePercentages(Database& db, std::int64_t recipeId);

// Every line's weight from its percentage of the main weight (several main
// lines keep their own); the other lines with a base amount follow the main
// ingredient's quantity, q / old x new for mainQuantities (old, new), and
// keep it without; worked out and stored as SavePercentages is.
void SaveQuantitiesFromPercent(Database& db, std::int64_t recipeId,
                               std::optional<std::pair<double, double>> mainQuantities);

// No line of the recipe is the main ingredient, and none has a percentage.
void ClearMainIngredient(Database& db, std::int64_t recipeId);

struct RecipeCostRow {
  std::optional<double> sumOfYield, totalCost;
};
std::optional<RecipeCostRow> ReadRecipeCost(Database& db, std::int64_t recipeId);

// The recipe as an item of the item master list.
struct RecipeItem {
  std::string name, cost, unitSpec, unitPrice;
  bool priced = false;  // the recipe has a cost row: the three values apply
};
// The costing's press (Recalculate Total Cost): the rate and the waste the
// user typed, the labour's hours, and the cost fields as the editor read
// them (RecipeCostFields::stored).
struct CostingPress {
  std::optional<LoadedCostFields> read;
  double rate = 0, waste = 0, laborHours = 0;
  bool asItem = false;         // a saved recipe: kept as an item too when its total is not 0
  std::string likelyItemName;  // the item its read is asked for ahead by
};
struct CostingStored {
  std::string recipeCost, total;  // as the editor shows them
  std::optional<LoadedCostFields> read;  // the cost fields as stored, for the next press
};
// Stores the rate and the waste where they differ from the fields as read,
// only while those stand as read, and the total worked from the recipe's
// lines and their items as they stand, in one transaction with the recipe's
// item in the item master list (added once, updated after) priced from its
// cost row. The reads go before the transaction, the checks that they stand
// with the writes (on a server with the commit; read again while they
// don't). `stored` is filled before the commit (so that a save whose
// answer was lost but settled as stored has it). When the fields, or the
// lines and items it rests on, changed meanwhile nothing is stored: the
// outcome is ChangedElsewhere with the box that tells which. A recipe gone
// meanwhile is raised as gone.
ToldOutcome SaveRecipeCosting(Database& db, std::int64_t recipeId, const CostingPress& press,
                                 CostingStored& stored);
// The one transaction's failure when the recipe's rate or waste changed
// since the editor read them: nothing was stored. A recipe deleted
// meanwhile (Delete All at another terminal) is told as gone.
[[noreturn]] void ThrowCostingChanged(Database& db, std::int64_t recipeId);
// The recipe's item priced from its cost row: its cost a pound, its yield
// in pounds and its batch's cost; unpriced without a row.
RecipeItem PricedRecipeItem(const std::string& name, const std::optional<RecipeCostRow>& cost);
// The costing's total as the editor shows it: the labour's hours at the
// rate, and the recipe's cost with its waste (a percent of it).
std::string RecipeTotalCost(double laborHours, double rate, double waste, const std::string& recipeCost);

// The ingredient editor's whole costing of a saved recipe, worked out from
// one reading of the recipe's name, lines, their items, its cost row and
// its own item, and stored in one transaction: the cost fields, each line's
// cost, the recipe's item priced from those costs and, when the recipe has
// lines, the servings the Scale button stores. On a server the reads go
// before the transaction, together (those not asked for ahead yet go with
// the first of them), and its commit carries the checks that they stand
// (read again while they don't). What the costing rests on read,
// `readAfter` asks for the reads after it, to go with the commit.
struct WholeCostingInput {
  // The labour rate and the waste as the editor's boxes hold them; with
  // storedEntriesFirst (the editor's close, which loads it again) those
  // stored take their place.
  std::string rate, waste;
  bool storedEntriesFirst = false;
  double laborHours = 0;
  std::optional<std::string> servings;
  std::string likelyItemName;  // the item its read is asked for ahead by
  // The recipe's cost the editor shows when a costing of its own comes
  // before the lines' linking (the save's): stored with the linking, first.
  std::optional<std::string> recipeCostBefore;
  // The cost fields as the editor read them (RecipeCostFields::stored): the
  // typed rate and waste are stored where they differ from them, only while
  // they stand so (with storedEntriesFirst, those the costing reads).
  std::optional<LoadedCostFields> fieldsRead;
};
struct WholeCosting {
  std::string recipeCost, total;  // as the editor shows them
  bool servingsStored = false;
  std::optional<LoadedCostFields> fieldsRead;  // the cost fields as stored
};
// Lines to link to their items are linked in the same transaction, the
// costing before the linking first, worked out from the linking's reads (on
// a try after a failed check, with the item each linked key joins first, as
// read): on either engine the linking and the costing are stored together or
// not at all. None, with nothing stored, when a step of the costing changes
// what a later one rests on (a line of the recipe's own item, a line to link
// that bears the item's name, a line the linking leaves or links to no
// item's key) or the costing refuses its rate or waste: the editor then
// takes its steps one by one. `costed` is what it stored, none when it
// stored nothing. The rate or the waste changed meanwhile, the lines, their
// items or the recipe's own item changed at every try: nothing stored, the outcome ChangedElsewhere with the box
// that tells which (a recipe gone meanwhile raised as gone, as
// SaveRecipeCosting's).
ToldOutcome SaveWholeCosting(Database& db, std::int64_t recipeId, const WholeCostingInput& in,
                                    const std::function<void()>& readAfter, std::optional<WholeCosting>& costed);
// The lines linked to their items and each line's cost stored (Attach
// Costs), in one transaction worked out as the whole costing's linking and
// checked as its: on either engine the links and the costs are stored
// together or not at all. None, with nothing stored, where a line's cost
// rests on what the linking leaves (the caller then links, and costs the
// lines as they then stand). What the lines or their items rest on changed
// at every try: nothing stored, the outcome ChangedElsewhere with the
// linking's box (RecipeLinksChanged). `readAfter` asks for the reads after
// it, to go with the commit.
std::optional<ToldOutcome> SaveLinkedLineCosts(Database& db, std::int64_t recipeId,
                                               const std::function<void()>& readAfter);
// Its reads asked for ahead, as PrefetchRecipeCosting's, and (`withLinking`)
// the linking's reads of the lines and of the items their names find.
void PrefetchWholeCosting(Database& db, std::int64_t recipeId, const std::string& itemName, bool withLinking = true);
// The item a recipe of that name is kept as: the name, blanks around it and
// apostrophes taken out, + " (Recipe)" (RecipeItemNamed: within the item's
// name); "" for a recipe without a name.
std::string RecipeItemName(const std::string& recipeName);
// The costing's reads before it asked for ahead: the recipe's header, its
// cost row and the item of the name it is likely kept as ("" for none).
void PrefetchRecipeCosting(Database& db, std::int64_t recipeId, const std::string& itemName);

}  // namespace kelvaro
