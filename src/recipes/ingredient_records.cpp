// The ingredient editor's queries. Ids and names reach them as bound values.
#include "recipes/ingredient_records.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalog/item_list_records.h"
#include "catalog/item_records.h"
#include "core/money_entry.h"
#include "inventory/item_list_procedures.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/format.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/costing_rules.h"
#include "recipes/recipe_records.h"

namespace kelvaro {
namespace {

std::optional<double> NumberOf(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  if (v.isNumber()) return v.toDouble();
  return ParseNumber(v.toTextOrEmpty());
}

Variant Optional(const std::optional<double>& v) { return v ? Variant(*v) : Variant(); }

// The item key a found item gives a line: its ingredid as a number.
std::optional<std::int64_t> KeyNumber(const std::optional<MasterItem>& item) {
  if (!item) return std::nullopt;
  const auto n = ParseNumber(item->ingredid);
  return n ? std::optional<std::int64_t>(static_cast<std::int64_t>(*n)) : std::nullopt;
}

std::vector<ListControl::Item> Entries(Database& db, const std::string& sql) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView(sql, {}, [&](const Database::RowView& r) {
    std::int64_t id = r.integer(1).value_or(0);
    if (id == 0) {
      const auto n = ParseNumber(r.text(1));
      id = n ? static_cast<std::int64_t>(*n) : 0;
    }
    entries.push_back({std::string(r.text(0)), id});
  });
  return entries;
}

}  // namespace

namespace {

// The line's row as the editor reads and writes it: its key and every
// column.
const RowDef<RecipeLineRow>& lineRow() {
  static const RowDef<RecipeLineRow>& def = RecipeLineRowOf(
      {RecipeLineColumn::Steps, RecipeLineColumn::Quantity, RecipeLineColumn::Units, RecipeLineColumn::Ingredients,
       RecipeLineColumn::Percent, RecipeLineColumn::Yield, RecipeLineColumn::Ingredid, RecipeLineColumn::PercentMain,
       RecipeLineColumn::Static, RecipeLineColumn::StaticUnits});
  return def;
}
// The line row's columns in LinesStatement, then its item's from kLineUnit.
constexpr int kLineUnit = 11;

// The statement of the lines `where` picks: the line row's columns, then
// its item's Unit, Cost, ParUnit, UnitSpec and ID.
std::string LinesStatement(const std::string& where) {
  return "SELECT " + lineRow().columnList(0, "i.") + ", l.Unit, l.Cost, l.ParUnit, l.UnitSpec, l.ID"
         " FROM tblingredients AS i" + std::string(LinkedItemJoin()) + " WHERE " + where;
}

// A recipe's lines in the editor's order.
constexpr const char* kRecipeLines = "i.RecipeID = ?1 ORDER BY i.Steps, i.ingredientid";
// The reload's reads of a recipe (?1).
constexpr const char* kNextStepSql = "SELECT max(Steps) FROM tblingredients WHERE RecipeID = ?1";
constexpr const char* kMainIngredientSql = "SELECT sumofyield, units FROM sqlsum WHERE percentmain = 100 AND recipeid = ?1";
constexpr const char* kMainShareSql = "SELECT sum(PercentMain) FROM tblingredients WHERE RecipeID = ?1";

// The recipe's cost fields as the costing writes them back, its ID first.
const RowDef<RecipeDetails>& costFieldsRow() {
  static const RowDef<RecipeDetails>& def = RecipeDetailsRow(kRecipeCostColumns);
  return def;
}
// The cost fields' row (?1), then its TotalCost.
const std::string& CostFieldsSql() {
  static const std::string sql =
      "SELECT " + costFieldsRow().columnList() + ", TotalCost FROM tblrecipedetails WHERE ID = ?1";
  return sql;
}

// A line's cost from its own Static and staticunits and its item's Unit,
// Cost, ParUnit and UnitSpec, as read: none when it can't be costed.
std::optional<double> LineCostOf(const Variant& staticAmount, const Variant& staticUnits, const Variant& itemUnit,
                                 const Variant& itemCost, const Variant& itemParUnit, const Variant& itemUnitSpec) {
  return GetLineCost({itemUnit.toTextOrEmpty(), itemParUnit.toTextOrEmpty(), itemUnitSpec.toTextOrEmpty()},
                     staticUnits.toTextOrEmpty(), itemCost.toTextOrEmpty(), staticAmount.toTextOrEmpty());
}

void SetLineCost(EditorLine& line, const std::optional<double>& cost) {
  line.costed = cost.has_value();
  line.cost = cost.value_or(0);
}

// A line of LinesStatement: the first item bearing its ingredid prices it,
// and a line whose ingredid names no item costs nothing.
EditorLine EditorLineOf(const Database::RowView& r) {
  std::vector<Variant> stored;
  for (int c = 0; c < kLineUnit; ++c) stored.push_back(r[c]);
  EditorLine line;
  line.stored = lineRow().fromStored(stored);
  const RecipeLineRow& l = line.stored.row;
  line.steps = l.steps;
  line.quantity = l.quantity;
  line.units = l.units.toTextOrEmpty();
  line.ingredients = l.ingredients.toTextOrEmpty();
  line.percent = l.percent;
  line.ingredientId = l.id;
  line.yield = l.yield;
  line.ingredid = l.ingredid;
  line.percentMain = l.percentMain;
  SetLineCost(line, LineCostOf(l.staticAmount, l.staticUnits, r[kLineUnit], r[kLineUnit + 1], r[kLineUnit + 2],
                               r[kLineUnit + 3]));
  return line;
}

// The lines `where` picks, each once.
std::vector<EditorLine> ReadLines(Database& db, const std::string& where, const Params& params) {
  std::vector<EditorLine> lines;
  db.forEachRowView(LinesStatement(where), params,
                    [&](const Database::RowView& r) { lines.push_back(EditorLineOf(r)); });
  return lines;
}

}  // namespace

std::vector<EditorLine> ReadEditorLines(Database& db, std::int64_t recipeId) {
  return ReadLines(db, kRecipeLines, {Variant(recipeId)});
}

std::optional<ChangeStamp> ChangeStamp::of(Database& db, std::span<const std::string> serverTables) {
  if (db.onServer() && serverTables.empty()) return std::nullopt;
  const std::optional<Database::ChangeCounts> counts = db.tableChanges(serverTables);
  if (!counts) return std::nullopt;
  return ChangeStamp{counts->others, counts->own};
}

const std::vector<EditorLine>& ShownLines::read(Database& db, std::int64_t recipeId) {
  const std::optional<std::int64_t> added = std::exchange(added_, std::nullopt);
  if (isCurrent(db) && recipe_ == recipeId) {
    if (!added) return lines_;
    if (auto lines = withAdded(db, *added)) {
      lines_ = std::move(*lines);
      return lines_;
    }
  }
  // Stamped before the read: a commit made meanwhile is read again next time.
  db_ = nullptr;
  const std::optional<ChangeStamp> before = ChangeStamp::of(db);
  lines_ = ReadEditorLines(db, recipeId);
  db_ = &db;
  stamp_ = before;
  recipe_ = recipeId;
  return lines_;
}

std::optional<std::vector<EditorLine>> ShownLines::withAdded(Database& db, std::int64_t line) const {
  std::vector<EditorLine> fresh = ReadLines(db, "i.ingredientid = ?1 AND i.RecipeID = ?2",
                                            {Variant(line), Variant(recipe_)});
  std::vector<std::int64_t> order;
  db.forEachRowView("SELECT ingredientid FROM tblingredients WHERE RecipeID = ?1 ORDER BY Steps, ingredientid",
                    {Variant(recipe_)},
                    [&](const Database::RowView& r) { order.push_back(r.integer(0).value_or(0)); });
  if (fresh.size() != 1 || order.size() != lines_.size() + 1) return std::nullopt;
  std::vector<EditorLine> lines;
  lines.reserve(order.size());
  std::size_t kept = 0;
  for (const std::int64_t id : order) {
    if (id == line) {
      lines.push_back(fresh.front());
    } else if (kept < lines_.size() && lines_[kept].ingredientId == id) {
      lines.push_back(lines_[kept++]);
    } else {
      return std::nullopt;  // the kept lines moved: read them all
    }
  }
  return lines;
}

void ShownLines::addAcross(Database& db, const std::function<std::optional<std::int64_t>()>& add) {
  const bool current = isCurrent(db);
  const std::optional<ChangeStamp> before = stamp_;
  const std::optional<std::int64_t> line = add();
  if (!current || !line) return;
  // The add made its own transaction: the lines stay current, with the
  // added one, when no other terminal committed since they were read.
  const std::optional<ChangeStamp> after = ChangeStamp::of(db);
  if (!after || after->others != before->others) return;
  stamp_ = after;
  added_ = line;
}

constexpr const char* kUnitEntriesSql = "SELECT Unit, unitid FROM tblunits ORDER BY Unit";

std::vector<ListControl::Item> ReadUnitEntries(Database& db) { return Entries(db, kUnitEntriesSql); }

std::vector<ListControl::Item> ReadItemEntries(Database& db) {
  // The exclusion is exact: the same name in other letters is listed.
  return Entries(db, ItemLinkEntriesStatement());
}

// The tables the entries come from.
std::optional<ChangeStamp> PickerEntries::stampOf(Database& db) {
  static const std::string kTables[] = {"tblunits", "tblingredlist"};
  return ChangeStamp::of(db, kTables);
}

const PickerEntries::Lists& PickerEntries::read(Database& db) {
  if (!isCurrent(db)) {
    // Stamped before the reads: a commit made meanwhile is read again next time.
    db_ = nullptr;
    const std::optional<ChangeStamp> before = stampOf(db);
    // On a server both lists are read in one exchange.
    for (const char* sql : {kUnitEntriesSql, ItemLinkEntriesStatement()}) PrefetchUnlessWaiting(db, sql);
    lists_ = {ReadUnitEntries(db), ReadItemEntries(db)};
    ++generation_;
    db_ = &db;
    stamp_ = before;
  }
  return lists_;
}

void PickerEntries::keepAcross(Database& db, const std::function<void()>& write) {
  // The write makes its own transaction: the entries stay current when no
  // change of another terminal to them was noticed meanwhile.
  const bool current = isCurrent(db);
  const std::optional<ChangeStamp> before = stamp_;
  write();
  const std::optional<ChangeStamp> after = stampOf(db);
  if (current && after && after->others == before->others) stamp_ = after;
}

std::int64_t NextStep(Database& db, std::int64_t recipeId) {
  const auto last = NumberOf(db.scalar(kNextStepSql, {Variant(recipeId)}));
  return last && *last != 0 ? static_cast<std::int64_t>(*last) + 1 : 1;
}

std::int64_t LineCount(Database& db, std::int64_t recipeId) {
  return db.scalar("SELECT count(*) FROM tblingredients WHERE RecipeID = ?1", {Variant(recipeId)}).toInt64();
}

std::optional<MainIngredient> ReadMainIngredient(Database& db, std::int64_t recipeId) {
  std::optional<MainIngredient> main;
  db.forEachRowView(kMainIngredientSql, {Variant(recipeId)}, [&](const Database::RowView& r) {
                      main = MainIngredient{r[0].toTextOrEmpty(), std::string(r.text(1))};
                    });
  // Lines marked with another share than 100 name no main unit.
  if (!main && NumberOf(db.scalar(kMainShareSql, {Variant(recipeId)})).value_or(0) > 0)
    main = MainIngredient{"0", ""};
  return main;
}

std::optional<RecipeCostFields> ReadRecipeCostFields(Database& db, std::int64_t recipeId) {
  std::optional<RecipeCostFields> fields;
  db.forEachRow(CostFieldsSql(), {Variant(recipeId)}, [&](const std::vector<Variant>& r) {
    const std::size_t held = r.size() - 1;  // TotalCost after the row's columns
    fields = RecipeCostFields{costFieldsRow().fromStored({r.begin(), r.begin() + static_cast<std::ptrdiff_t>(held)}),
                              r[held]};
  });
  return fields;
}

void PrefetchEditorReload(Database& db, std::int64_t recipeId, bool withOrderNumber) {
  if (!db.onServer()) return;
  const Params recipe{Variant(recipeId)};
  // A server's lines are read whole every time (ShownLines).
  std::vector<std::string> reads = {LinesStatement(kRecipeLines), kMainIngredientSql, kMainShareSql, CostFieldsSql()};
  if (withOrderNumber) reads.insert(reads.begin(), kNextStepSql);
  for (const std::string& sql : reads)
    PrefetchUnlessWaiting(db, sql, recipe);
}

namespace {

// The item key a saved line takes: an item's, or that of the item the
// transaction added before (QueueLinkedItem), kept on the connection.
struct LineItemKey {
  std::string ingredid;
  bool added = false;
};
constexpr const char* kAddedItemKey = "CAST(kept_ahead() AS TEXT)";

// Adds a line with its values (a field whose value is unset left empty),
// or writes the loaded line's values that differ from it as read while it
// stands so (false, nothing written, else); on a server the writes and the
// check go with the commit.
std::optional<QueuedInsert> WriteLine(Database& db, std::int64_t recipeId, const EditorLine* loaded,
                                      const LineValues& v, const LineItemKey& key, bool& stands) {
  stands = true;
  if (loaded) {
    LoadedEditorLine line = loaded->stored;
    RecipeLineRow& l = line.row;
    l.steps = Variant(v.steps);
    l.ingredients = Variant(v.ingredients);
    l.units = l.staticUnits = Variant(v.units);
    l.quantity = Variant(v.quantity);
    if (v.staticAmount) l.staticAmount = Variant(*v.staticAmount);
    if (v.yield) l.yield = Variant(*v.yield);
    if (v.percent) l.percent = Variant(*v.percent);
    if (v.percentMain) l.percentMain = Variant(*v.percentMain);
    std::vector<ColumnSet> also;
    // The metric weight, not read, goes with the weight it is worked from.
    if (v.yieldMetric && !SameStoredValue(l.yield, line.asRead().yield))
      also.push_back({"yieldmetric = ?", {Variant(*v.yieldMetric)}});
    // The item the transaction added: its key kept on the connection.
    if (key.added)
      also.push_back({std::string("ingredid = ") + kAddedItemKey, {}});
    else
      l.ingredid = Variant(key.ingredid);
    stands = lineRow().save(db, line, also);
    return std::nullopt;
  }
  const std::pair<const char*, Variant> kept[] = {
      {"Static", Optional(v.staticAmount)},
      {"Yield", Optional(v.yield)},
      {"yieldmetric", Optional(v.yieldMetric)},
      {"Percent", Optional(v.percent)},
      {"PercentMain", v.percentMain ? Variant(*v.percentMain) : Variant()}};
  std::string set = "Steps = ?, Ingredients = ?, Units = ?, staticunits = ?, Quantity = ?";
  Params values{Variant(v.steps), Variant(v.ingredients), Variant(v.units), Variant(v.units), Variant(v.quantity)};
  for (const auto& [field, value] : kept) {
    if (value.isNull()) continue;
    set += std::string(", ") + field + " = ?";
    values.push_back(value);
  }
  if (!key.added) values.emplace_back(key.ingredid);
  // A new line is added bare and then written with its own id's text; every
  // mark meets its field, so that on a server both writes go with the
  // commit, also on their first run.
  QueuedInsert added = QueueInsert(db, "INSERT INTO tblingredients (RecipeID, recipeid2) VALUES (?, ?)",
                                   {Variant(recipeId), Variant(std::to_string(recipeId))});
  const RowWriteReason reason("rests on no row read: the key of the line this transaction just inserted.");
  QueueWrite(db,
             "UPDATE tblingredients SET " + set + ", ingredid = " + (key.added ? kAddedItemKey : "?") +
                 ", ingredientid2 = CAST(ingredientid AS TEXT) WHERE ingredientid = (SELECT last_insert_rowid())",
             values);
  return added;
}

}  // namespace

void ThrowLinesChanged(const char* title) {
  throw RuntimeError(err::kChangedMeanwhile,
                     "The recipe's ingredients were changed at another terminal while they were shown: nothing was "
                     "stored. They are shown as they now stand.",
                     title);
}

namespace {

constexpr const char* kEditorTitle = "Ingredient Editor";

// Whether the line stands as the editor read it, read now.
bool LineStands(Database& db, const EditorLine& line) {
  return lineRow().stands(db, line.stored);
}

// The lines' writes as read (`write`: false when one of them changed) in one
// transaction through the write runner, the reads `readAfter` asks for
// ahead going with its commit; a line changed meanwhile stores nothing and
// is raised as such.
void WriteLinesAsRead(Database& db, const char* title, const std::function<bool()>& write,
                      const std::function<void()>& readAfter = {}) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (!write()) return WriteOutcome::ChangedElsewhere;
    if (readAfter) readAfter();
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) ThrowLinesChanged(title);
}

}  // namespace

std::optional<std::int64_t> SaveLine(Database& db, std::int64_t recipeId, const EditorLine* loaded,
                                     const LineValues& v, std::int64_t item, const ItemLink& link) {
  // The item of the name read before the transaction, checked (or that none
  // is of the name) with the loaded line as read under the lock, with the
  // writes, the item the line adds among them (on a server with the commit,
  // in one exchange). A try after a failed check first reads whether the
  // line still stands.
  bool stands = true;
  CheckedMasterItem read;
  std::optional<QueuedInsert> added;
  int tries = 0;
  WritePlan plan;
  plan.read = [&](Database&) {
    if (loaded && tries++ > 0) stands = LineStands(db, *loaded);
    if (stands) read = ReadCheckedMasterItem(db, link.name);
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    added.reset();
    if (!stands) return WriteOutcome::ChangedElsewhere;
    const std::optional<std::int64_t> linked = KeyNumber(read.item);
    const bool adds = !linked && link.autoAdd;
    CheckStands(db, read.stands, read.standsValues);
    if (adds) QueueLinkedItem(db, link.name, Variant(link.unitTyped));
    added = WriteLine(db, recipeId, loaded, v, {std::to_string(linked.value_or(item)), adds}, stands);
    return stands ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) {
    if (!stands) ThrowLinesChanged(kEditorTitle);
    throw RuntimeError(err::kChangedMeanwhile,
                       "The ingredient's item was changed at another terminal while it was read: nothing was "
                       "stored. Press Add or Update again to save the line as it now stands.",
                       kEditorTitle);
  }
  if (loaded) return loaded->ingredientId;
  // A new line's id, known at once on a file; a server's is left unasked.
  return added && !db.onServer() ? added->id() : std::nullopt;
}

// Each write below goes through the one write of a line as read: on a
// server with its transaction's commit, the check with it.

void SwapSteps(Database& db, const EditorLine& a, const EditorLine& b) {
  const auto writeSteps = [&](const EditorLine& line, const Variant& steps) {
    LoadedEditorLine moved = line.stored;
    moved.row.steps = steps;
    return lineRow().save(db, moved);
  };
  WriteLinesAsRead(db, kEditorTitle, [&] { return writeSteps(a, b.steps) && writeSteps(b, a.steps); });
}

void DeleteLine(Database& db, const EditorLine& line) {
  WriteLinesAsRead(db, kEditorTitle,
                   [&] { return lineRow().remove(db, line.stored); });
}

namespace {
// A line's cost as the editor shows it, stored as its number; a line that
// can't be costed stores 0.
Variant StoredLineCost(const std::string& cost) {
  if (cost == kNoCostShown) return Variant(0.0);
  const auto n = ParseNumber(cost);
  return n ? Variant(*n) : Variant(cost);
}
void QueueLineCost(Database& db, std::int64_t line, const std::string& cost) {
  const RowWriteReason reason(
      "checks as read in its transaction: the lines and their items the cost rests on (the whole costing's checks).");
  QueueWrite(db, "UPDATE tblingredients SET TheCost = ? WHERE ingredientid = ?", {StoredLineCost(cost), Variant(line)});
}
}  // namespace

void SaveLineCosts(Database& db, const std::vector<std::pair<const EditorLine*, std::string>>& costs,
                   const std::function<void()>& readAfter) {
  WriteLinesAsRead(
      db, "Recipe Costing",
      [&] {
        // TheCost is no column of the line as read: it rests on its item.
        for (const auto& [line, cost] : costs)
          if (!lineRow().save(db, line->stored, {{"TheCost = ?", {StoredLineCost(cost)}}})) return false;
        return true;
      },
      readAfter);
}

std::optional<double> MainWeight(Database& db, std::int64_t recipeId) {
  const auto weight = NumberOf(
      db.scalar("SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1 AND PercentMain = 100", {Variant(recipeId)}));
  if (!weight || *weight == 0) return std::nullopt;
  return weight;
}

namespace {

// Writes worked out from every line of the recipe as read (its row type),
// read before the lock and checked to stand as read with the writes by the
// row's own check. `write` is handed the lines and the main weight they give
// (none when 0 or absent: nothing is written, and the user is told, as the
// main ingredient was there when the press began).
void WriteFromRecipeLines(Database& db, std::int64_t recipeId, const char* again, const char* title,
                          const std::function<void(const std::vector<LoadedEditorLine>&, double mainWeight)>& write) {
  const Params recipe{Variant(recipeId)};
  std::vector<LoadedEditorLine> lines;
  // The summed weight of the main-ingredient lines, as MainWeight reads it.
  const auto mainWeight = [&]() -> std::optional<double> {
    double weight = 0;
    bool any = false;
    for (const LoadedEditorLine& line : lines) {
      if (NumberOf(line.row.percentMain).value_or(0) != 100) continue;
      if (const auto w = NumberOf(line.row.yield)) {
        weight += *w;
        any = true;
      }
    }
    return any && weight != 0 ? std::optional(weight) : std::nullopt;
  };
  bool noMain = false;
  WritePlan plan;
  plan.read = [&](Database& d) { lines = lineRow().load(d, "RecipeID = ?1", recipe, "ingredientid"); };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const auto weight = mainWeight();
    noMain = !weight;
    if (noMain) return WriteOutcome::ChangedElsewhere;
    Params params;
    CheckStands(d, lineRow().rowsStandSql("RecipeID = ?", recipe, lines, params), params);
    write(lines, *weight);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere && !noMain)
    throw RuntimeError(err::kChangedMeanwhile,
                       std::string("The recipe's ingredients were changed at another terminal while they were read: "
                                   "nothing was stored. ") +
                           again,
                       title);
  if (noMain)
    throw RuntimeError(err::kChangedMeanwhile,
                       std::string("The recipe's main ingredient was changed at another terminal: nothing was stored. ") +
                           again,
                       title);
}

}  // namespace

void SavePercentages(Database& db, std::int64_t recipeId) {
  WriteFromRecipeLines(db, recipeId, "Update Percentages again to figure them as they now stand.",
                       "Update Percentages", [&](const std::vector<LoadedEditorLine>& lines, double mainWeight) {
                         for (const LoadedEditorLine& line : lines) {
                           if (NumberOf(line.row.percentMain).value_or(0) == 100) continue;
                           const std::int64_t whole = WholePercent(NumberOf(line.row.yield).value_or(0), mainWeight);
                           const RowWriteReason reason(
                               "checks as read in its transaction: the recipe's lines (WriteFromRecipeLines).");
                           QueueWrite(db, "UPDATE tblingredients SET Percent = ? WHERE ingredientid = ?",
                                      {Variant(Val(FormatNumber(static_cast<double>(whole), "###.00"))),
                                       Variant(line.row.id)});
                         }
                       });
}

void SaveQuantitiesFromPercent(Database& db, std::int64_t recipeId,
                               std::optional<std::pair<double, double>> mainQuantities) {
  WriteFromRecipeLines(
      db, recipeId, "Update Quantities again to figure them as they now stand.", "Update Quantities",
      [&](const std::vector<LoadedEditorLine>& read, double mainWeight) {
        struct Line {
          std::int64_t id;
          double percent, quantity, amount;
          bool main;
        };
        std::vector<Line> lines;
        for (const LoadedEditorLine& r : read)
          lines.push_back({r.row.id, NumberOf(r.row.percent).value_or(0), NumberOf(r.row.quantity).value_or(0),
                           NumberOf(r.row.staticAmount).value_or(0), NumberOf(r.row.percentMain).value_or(0) == 100});
        std::size_t mains = 0;
        for (const Line& line : lines) mains += line.main ? 1 : 0;
        for (const Line& line : lines) {
          // Several main lines share the total: each keeps its own weight.
          if (!(line.main && mains > 1)) {
            const double yield =
                line.percent != 0 ? Val(FormatNumber(line.percent * (mainWeight / 100), "####.00")) : 0;
            const RowWriteReason reason(
                "checks as read in its transaction: the recipe's lines (WriteFromRecipeLines).");
            QueueWrite(db, "UPDATE tblingredients SET Yield = ?1 WHERE ingredientid = ?2",
                       {Variant(yield), Variant(line.id)});
          }
          if (line.amount == 0 || line.main) continue;
          const double quantity =
              mainQuantities ? line.quantity / mainQuantities->first * mainQuantities->second : line.quantity;
          const RowWriteReason reason("checks as read in its transaction: the recipe's lines (WriteFromRecipeLines).");
          QueueWrite(db, "UPDATE tblingredients SET Quantity = ?1, Static = ?1 WHERE ingredientid = ?2",
                     {Variant(quantity), Variant(line.id)});
        }
      });
}

void ClearMainIngredient(Database& db, std::int64_t recipeId) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason("rests on no row read: every line of the recipe cleared, whatever it holds.");
    QueueWrite(d, "UPDATE tblingredients SET PercentMain = 0, Percent = 0 WHERE RecipeID = ?", {Variant(recipeId)});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

namespace {
constexpr const char* kRecipeCostSql = "SELECT sumofyield, totalcost FROM sqlrecipecost WHERE id = ?1";
}  // namespace

std::optional<RecipeCostRow> ReadRecipeCost(Database& db, std::int64_t recipeId) {
  std::optional<RecipeCostRow> row;
  db.forEachRow(kRecipeCostSql, {Variant(recipeId)},
                [&](const std::vector<Variant>& r) { row = RecipeCostRow{NumberOf(r[0]), NumberOf(r[1])}; });
  return row;
}

std::string RecipeItemName(const std::string& recipeName) {
  const std::string name = Replace(Trim(recipeName), "'", "");
  return name.empty() ? name : RecipeItemNamed(name);
}

void PrefetchRecipeCosting(Database& db, std::int64_t recipeId, const std::string& itemName) {
  if (!db.onServer()) return;
  PrefetchRecipeHeader(db, recipeId);
  PrefetchUnlessWaiting(db, kRecipeCostSql, {Variant(recipeId)});
  if (!itemName.empty()) PrefetchMasterItem(db, itemName);
}

namespace {

// The cost fields written back in the transaction under way through their
// row's save: the rate and the waste where they differ from `read`
// (RecipeCostFields::stored), the total as worked, only while the rate and
// the waste stand as read; `read` then holds what it stored. Raises
// ThrowCostingChanged's failure, nothing written, when they changed (on a
// server the commit raises kChangedMeanwhile instead).
void WriteCostFields(Database& db, std::int64_t recipeId, std::optional<LoadedCostFields>& read, double rate,
                     double waste, const std::string& total) {
  if (!read || read->asRead().id != recipeId) ThrowCostingChanged(db, recipeId);
  LoadedCostFields changed = *read;
  changed.row.laborcost = Variant(rate);
  changed.row.costwaste = Variant(waste);
  // The total rests on the lines, not on the fields as read.
  if (!costFieldsRow().save(db, changed, {{"TotalCost = ?", {Variant(total)}}})) ThrowCostingChanged(db, recipeId);
  read = costFieldsRow().saved(changed);
}

// The recipe's item written in the transaction under way on the item as read
// before it (`read`, checked to stand with the writes), or with `added` on
// the item of its name the transaction added.
void WriteRecipeItem(Database& db, const RecipeItem& item, const CheckedMasterItem& read, bool added = false) {
  const std::optional<ItemPricing> pricing =
      item.priced ? std::optional(ItemPricing{Variant(item.cost), Variant(item.unitSpec), Variant(item.unitPrice)})
                  : std::nullopt;
  if (added)
    QueueRecipeItemNamed(db, item.name, pricing);
  else
    QueueRecipeItem(db, item.name, read.item, pricing);
}

}  // namespace

RecipeItem PricedRecipeItem(const std::string& name, const std::optional<RecipeCostRow>& cost) {
  RecipeItem item{name, "", "", "", false};
  if (cost) {
    const double pounds = cost->sumOfYield.value_or(0);
    const double batch = cost->totalCost.value_or(0);
    item.priced = true;
    item.cost = pounds != 0 ? FormatNumber(batch / pounds, "####.00") : "0";
    item.unitSpec = FormatNumber(pounds, "####.##") + " lbs";
    item.unitPrice = FormatNumber(batch, "####.00");
  }
  return item;
}

std::string RecipeTotalCost(double laborHours, double rate, double waste, const std::string& recipeCost) {
  return FormatNumber(laborHours * rate + (waste + 100) / 100 * Val(recipeCost), "####.00");
}

void PrefetchWholeCosting(Database& db, std::int64_t recipeId, const std::string& itemName, bool withLinking) {
  if (!db.onServer()) return;
  PrefetchRecipeCosting(db, recipeId, itemName);
  for (const std::string& sql : {LinesStatement(kRecipeLines), CostFieldsSql()})
    PrefetchUnlessWaiting(db, sql, {Variant(recipeId)});
  // The linking's read of the lines, which a line still to link takes first.
  if (withLinking) PrefetchRecipeLineLinks(db, recipeId);
}

namespace {

// A line as the whole costing reads it: the editor's line (its row as read)
// and its item's values its cost rests on, for the check that they stand.
struct CostedLine {
  EditorLine line;
  Variant itemId, itemUnit, itemCost, itemParUnit, itemUnitSpec;
  bool added = false;  // linked to an item the linking adds (its id not known yet)
  // Linked as `link` says, costed from the item its key then joins: `keyed`
  // where another item bearing the key comes first, else the link's own.
  void take(const RecipeLineLinking::Link& link, const InventoryItem* keyed = nullptr) {
    added = !link.item;
    if (link.item) {
      const InventoryItem& joined = keyed ? *keyed : *link.item;
      itemId = Variant(joined.id);
      line.ingredid = Variant(link.item->ingredid.toTextOrEmpty());
      itemUnit = joined.unit;
      itemCost = joined.cost;
      itemParUnit = joined.parUnit;
      itemUnitSpec = joined.unitSpec;
    } else {
      // As the linking adds it: its unit and a cost of 0, without pack.
      itemId = line.ingredid = Variant();
      itemUnit = Variant(link.unit);
      itemCost = Variant(0.0);
      itemParUnit = itemUnitSpec = Variant::null();
    }
    const RecipeLineRow& read = line.stored.row;
    SetLineCost(line, LineCostOf(read.staticAmount, read.staticUnits, itemUnit, itemCost, itemParUnit, itemUnitSpec));
  }
};

// The recipe's lines as the costing reads them, in the editor's order.
std::vector<CostedLine> ReadCostedLines(Database& db, std::int64_t recipeId) {
  std::vector<CostedLine> lines;
  db.forEachRowView(LinesStatement(kRecipeLines), {Variant(recipeId)}, [&](const Database::RowView& r) {
    lines.push_back({EditorLineOf(r), r[kLineUnit + 4], r[kLineUnit], r[kLineUnit + 1], r[kLineUnit + 2],
                     r[kLineUnit + 3]});
  });
  return lines;
}

// An item's values a line's cost rests on, as the costing checks them.
const RowDef<InventoryItem>& costedItemRow() {
  return InventoryItemRow({ItemColumn::Unit, ItemColumn::Cost, ItemColumn::ParUnit, ItemColumn::UnitSpec});
}

// The read of the item a line of the key (its one value) joins: by the
// lines' own join, of a line of that key alone.
const std::string& FirstItemOfKeyRead() {
  static const std::string sql = "SELECT " + costedItemRow().columnList(0, "l.") +
                                 " FROM (SELECT CAST(? AS TEXT) AS ingredid) AS i" + LinkedItemJoin();
  return sql;
}

// The item a line of the key joins (the first bearing it), as read.
std::optional<LoadedItem> ReadFirstItemOfKey(Database& db, const std::string& key) {
  const RowDef<InventoryItem>& row = costedItemRow();
  std::optional<LoadedItem> first;
  db.forEachRow(FirstItemOfKeyRead(), {Variant(key)}, [&](const std::vector<Variant>& r) {
    if (!r.front().isNull()) first = row.fromStored(r);
  });
  return first;
}

// The recipe's cost as the editor shows it: its lines' costs as shown, summed.
std::string RecipeCostOf(const std::vector<CostedLine>& lines) {
  double shown = 0;
  for (const CostedLine& l : lines) shown += Val(FormatNumber(l.line.cost, "####.00"));
  return lines.empty() ? "0" : FormatNumber(shown, "####.00");
}

// Whether the cost fields read now are those of `read`, each compared by
// their row's one rule.
bool CostFieldsAsRead(const std::optional<RecipeCostFields>& now, const std::optional<LoadedCostFields>& read) {
  return now && read && RowDef<RecipeDetails>::readAlike(now->stored, *read);
}

// The checks in a costing's transaction (on a server with its commit) that
// the recipe's name, its lines as read (`asRead`), their items but those of
// the lines the linking links (`linked`, whose items its own checks hold)
// and the recipe's own item (`own`, the item named `itemName`) stand as read.
void CheckCostingStands(Database& db, std::int64_t recipeId, const Variant& recipeName,
                        const std::vector<CostedLine>& asRead, const std::string& itemName,
                        const CheckedMasterItem& own,
                        const std::unordered_map<std::int64_t, RecipeLineLinking::Link>& linked) {
  const Params recipe{Variant(recipeId)};
  Params params;
  const RowDef<RecipeDetails>& nameRow = RecipeDetailsRow(kRecipeNameColumns);
  RecipeDetails named;
  named.id = recipeId;
  named.recipe = recipeName;
  CheckStands(db, nameRow.rowsStandSql("ID = ?", recipe, {nameRow.fromRead(std::move(named))}, params), params);
  std::vector<LoadedEditorLine> standing;
  const RowDef<InventoryItem>& itemRow = costedItemRow();
  std::vector<LoadedItem> items;
  Params itemIds;
  std::string marks;
  for (const CostedLine& l : asRead) {
    standing.push_back(l.line.stored);
    if (linked.contains(l.line.ingredientId) || l.itemId.isNull()) continue;
    if (std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.asRead().id == l.itemId.toInt64(); }))
      continue;
    InventoryItem item;
    item.id = l.itemId.toInt64();
    item.unit = l.itemUnit;
    item.cost = l.itemCost;
    item.parUnit = l.itemParUnit;
    item.unitSpec = l.itemUnitSpec;
    items.push_back(itemRow.fromRead(std::move(item)));
    itemIds.push_back(l.itemId);
    marks += marks.empty() ? "?" : ", ?";
  }
  params.clear();
  CheckStands(db, lineRow().rowsStandSql("RecipeID = ?", recipe, standing, params), params);
  if (!items.empty()) {
    params.clear();
    CheckStands(db, itemRow.rowsStandSql("ID IN (" + marks + ")", itemIds, items, params), params);
  }
  if (!itemName.empty()) CheckStands(db, own.stands, own.standsValues);
}

constexpr const char* kCostingTitle = "Recipe Costing";

}  // namespace

namespace {

// The box of a costing whose rate or waste changed since the editor read
// them.
RuntimeError CostFieldsChanged() {
  return RuntimeError(err::kChangedMeanwhile,
                      "The recipe's labour rate or waste was changed at another terminal while it was shown: nothing "
                      "was stored. It is shown as it now stands.",
                      kCostingTitle);
}

// The box of a costing whose lines or their items, or the recipe's own
// item, changed at every try.
RuntimeError CostingLinesChanged() {
  return RuntimeError(err::kChangedMeanwhile,
                      "The recipe's ingredients or its item were changed at another terminal while they were read: "
                      "nothing was stored.",
                      kCostingTitle);
}

// The same, or a recipe gone meanwhile raised as gone.
ToldOutcome CostFieldsChangedUnlessGone(Database& db, std::int64_t recipeId) {
  if (!RecipeExists(db, recipeId))
    throw RuntimeError(err::kRecordDeleted, "The recipe was deleted at another terminal: nothing was stored.",
                       kCostingTitle);
  return {WriteOutcome::ChangedElsewhere, CostFieldsChanged()};
}

}  // namespace

void ThrowCostingChanged(Database& db, std::int64_t recipeId) {
  throw *CostFieldsChangedUnlessGone(db, recipeId).told;
}

ToldOutcome SaveRecipeCosting(Database& db, std::int64_t recipeId, const CostingPress& press,
                                 CostingStored& stored) {
  if (!press.read || press.read->asRead().id != recipeId) return CostFieldsChangedUnlessGone(db, recipeId);
  std::optional<RecipeHeader> header;
  std::optional<RecipeCostFields> fields;
  std::vector<CostedLine> lines;
  std::optional<RecipeCostRow> costRow;
  std::string itemName;
  const auto read = [&] {
    header = ReadRecipeHeader(db, recipeId);
    fields = ReadRecipeCostFields(db, recipeId);
    lines = ReadCostedLines(db, recipeId);
    costRow = ReadRecipeCost(db, recipeId);
    // The item takes the recipe's stored name: an unsaved name makes none.
    itemName = press.asItem && header ? RecipeItemName(header->recipe.toTextOrEmpty()) : "";
  };
  // The recipe's cost and the total from the lines as read, the item priced
  // from the cost row read.
  std::optional<RecipeItem> item;
  const auto figure = [&] {
    stored.recipeCost = RecipeCostOf(lines);
    stored.total = RecipeTotalCost(press.laborHours, press.rate, press.waste, stored.recipeCost);
    stored.read = press.read;
    item.reset();
    if (Val(stored.total) != 0 && !itemName.empty()) item = PricedRecipeItem(itemName, costRow);
  };
  // Read before the transaction, in one exchange; the checks that the cost
  // fields, the recipe's name, its lines and their items and its own item
  // stand as read go with the writes (on a server with the commit).
  CheckedMasterItem own;
  bool fieldsStand = true;
  WritePlan plan;
  plan.read = [&](Database&) {
    PrefetchWholeCosting(db, recipeId, press.likelyItemName, false);
    read();
    own = itemName.empty() ? CheckedMasterItem{} : ReadCheckedMasterItem(db, itemName);
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    fieldsStand = CostFieldsAsRead(fields, press.read);
    if (!fieldsStand) return WriteOutcome::ChangedElsewhere;
    figure();
    if (header) CheckCostingStands(db, recipeId, header->recipe, lines, itemName, own, {});
    WriteCostFields(db, recipeId, stored.read, press.rate, press.waste, stored.total);
    if (item) WriteRecipeItem(db, *item, own);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  if (!fieldsStand) return CostFieldsChangedUnlessGone(db, recipeId);
  return {outcome, CostingLinesChanged()};
}

namespace {

// The whole costing, its lines' linking with it (`linesOnly`: the linking
// and the lines' costs alone, as Attach Costs stores them): Stored, Steps
// (nothing stored), Changed (nothing stored: the rate or the waste changed since the
// editor read them, `costing.fieldsRead`, which the costing's writes move
// on), or LinesChanged (nothing stored: what it rests on changed at every
// try). LinkFirst is a try's own: lines to link, stored with the costing.
enum class AtOnce { Stored, Steps, LinkFirst, Changed, LinesChanged };
AtOnce CostWhole(Database& db, std::int64_t recipeId, const WholeCostingInput& in,
                 const std::function<void()>& readAfter, WholeCosting& costing, bool linesOnly = false) {
  std::optional<RecipeHeader> header;
  std::string itemName;
  std::vector<CostedLine> lines;
  std::optional<RecipeCostRow> costRow;
  std::optional<RecipeCostFields> fields;
  // The cost fields as the editor read them, or as stored once the
  // costing before the linking stored them.
  const std::optional<LoadedCostFields> editorRead = costing.fieldsRead;
  const auto read = [&] {
    header = ReadRecipeHeader(db, recipeId);
    fields = ReadRecipeCostFields(db, recipeId);
    // The lines' costs alone write no item of the recipe's.
    itemName = header && !linesOnly ? RecipeItemName(header->recipe.toTextOrEmpty()) : "";
    lines = ReadCostedLines(db, recipeId);
    costRow = ReadRecipeCost(db, recipeId);
    // The stored rate and waste taken first are written back as read now.
    costing.fieldsRead = in.storedEntriesFirst && fields ? std::optional(fields->stored) : editorRead;
  };
  // The rate and the waste the editor read, changed meanwhile.
  const auto changed = [&] {
    return header && !linesOnly && !in.storedEntriesFirst && !CostFieldsAsRead(fields, editorRead);
  };
  // Worked out at once while no write of the costing changes what another
  // of its figures rests on: every line linked to an item already (so that
  // linking writes nothing), none to the recipe's own item (whose price and
  // unit the costing writes).
  std::optional<double> rate, waste;
  const auto workable = [&](std::optional<std::int64_t> ownItem) {
    const auto entry = [&](const std::string& typed, const Variant& stored) {
      return in.storedEntriesFirst && fields && !stored.isNull() ? stored.toTextOrEmpty() : typed;
    };
    const std::string rateText = entry(in.rate, fields ? fields->stored.asRead().laborcost : Variant());
    rate = MoneyEntryRefusal("", rateText).empty() ? TypedAmount(rateText) : std::nullopt;
    waste = PercentEntry(entry(in.waste, fields ? fields->stored.asRead().costwaste : Variant()));
    if (!header || (!linesOnly && (!rate || !waste))) return AtOnce::Steps;
    bool toLink = false;
    for (const CostedLine& l : lines) {
      if (l.added) continue;
      if (RecipeLineLinked(l.itemId, l.line.ingredid.toTextOrEmpty())) {
        if (ownItem && l.itemId.toInt64() == *ownItem) return AtOnce::Steps;
        continue;
      }
      // Linked first only where the linking links it (a name, and a unit
      // for an item it adds: the linking's reads tell), and not to the item
      // the costing before the linking may add (a line of the item's name).
      const std::string name = RecipeLineItemName(l.line.ingredients);
      if (!linesOnly && LCase(name) == LCase(itemName)) return AtOnce::Steps;
      toLink = true;
    }
    return toLink ? AtOnce::LinkFirst : AtOnce::Stored;
  };
  // The costing before the linking, as its own press stores it: the total
  // of the recipe's cost it showed, the item priced from the cost row read.
  bool firstItem = false;  // whether it writes the recipe's item
  std::function<void()> linkFirst;
  const auto costingBefore = [&](const CheckedMasterItem& own) {
    linkFirst = nullptr;
    firstItem = false;
    if (!in.recipeCostBefore) return;
    const std::string total = RecipeTotalCost(in.laborHours, *rate, *waste, *in.recipeCostBefore);
    std::optional<RecipeItem> first;
    if (Val(total) != 0 && !itemName.empty()) first = PricedRecipeItem(itemName, costRow);
    firstItem = first.has_value();
    // Each run from the fields as read now, what it stored the costing's after it.
    linkFirst = [&db, recipeId, rate = *rate, waste = *waste, total, first, checked = own,
                 read = costing.fieldsRead, &stored = costing.fieldsRead] {
      if (!checked.stands.empty()) CheckStands(db, checked.stands, checked.standsValues);
      std::optional<LoadedCostFields> fieldsRead = read;
      WriteCostFields(db, recipeId, fieldsRead, rate, waste, total);
      stored = std::move(fieldsRead);
      if (first) WriteRecipeItem(db, *first, checked);
    };
  };
  // The figures the editor's costing steps store one after another: the
  // lines' costs as shown, their sum, the total, the item priced from the
  // stored costs' sum (in the lines' stored order) and the yield.
  std::optional<RecipeItem> item;
  const auto figure = [&] {
    if (linesOnly) return;
    costing.recipeCost = RecipeCostOf(lines);
    costing.total = RecipeTotalCost(in.laborHours, *rate, *waste, costing.recipeCost);
    costing.servingsStored = in.servings && !lines.empty();
    item.reset();
    if (Val(costing.total) == 0 || itemName.empty()) return;
    std::vector<const CostedLine*> stored;
    for (const CostedLine& l : lines) stored.push_back(&l);
    std::sort(stored.begin(), stored.end(),
              [](const CostedLine* a, const CostedLine* b) { return a->line.ingredientId < b->line.ingredientId; });
    std::optional<RecipeCostRow> after = costRow;
    if (after) {
      double sum = 0;
      for (const CostedLine* l : stored) sum += NumberOf(StoredLineCost(FormatNumber(l->line.cost, "####.00"))).value_or(0);
      after->totalCost = lines.empty() ? std::nullopt : std::optional(sum);
    }
    item = PricedRecipeItem(itemName, after);
  };
  const auto write = [&](const CheckedMasterItem& own, bool ownAdded) {
    if (!linesOnly) {
      WriteCostFields(db, recipeId, costing.fieldsRead, *rate, *waste, costing.total);
      if (item) WriteRecipeItem(db, *item, own, ownAdded);
    }
    for (const CostedLine& l : lines) QueueLineCost(db, l.line.ingredientId, FormatNumber(l.line.cost, "####.00"));
    if (costing.servingsStored) QueueNewServings(db, recipeId, *in.servings);
    if (readAfter) readAfter();
  };
  // Read before the transaction, in one exchange (none when the reads wait
  // already); the checks that the recipe's name, its lines and their items,
  // and its own item stand as read go with every write (on a server with
  // the commit): the lines as read (`asRead`), the items but those of the
  // lines the linking links (`linked`), whose items its own checks hold.
  CheckedMasterItem own;
  AtOnce outcome = AtOnce::Steps;
  // The linking worked out from its reads, asked for with the costing's,
  // where a line is still to link. An item whose key is not its own id's
  // text (a key it took from another item) may come after another item
  // bearing that key: the item its key joins first is read (`keyed`), and
  // the lines linked to it are costed from that one. So may an item bearing
  // its own id's text, where an earlier item took that key: a try after one
  // whose check failed reads the first item of every linked key, and keeps
  // those that are another item. Those of the keys the try before linked
  // (`keysBefore`) are asked for with the costing's reads, in their exchange.
  std::optional<RecipeLineLinking> linking;
  std::unordered_map<std::string, std::optional<LoadedItem>> keyed;
  std::vector<std::string> keysBefore;
  int tries = 0;
  WritePlan plan;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    linking.reset();
    keyed.clear();
    const bool everyKey = tries++ > 0;
    PrefetchWholeCosting(db, recipeId, itemName.empty() ? in.likelyItemName : itemName);
    if (everyKey)
      for (const std::string& key : keysBefore) PrefetchUnlessWaiting(db, FirstItemOfKeyRead(), {Variant(key)});
    keysBefore.clear();
    read();
    if (changed()) {
      outcome = AtOnce::Changed;
      return;
    }
    own = itemName.empty() ? CheckedMasterItem{} : ReadCheckedMasterItem(db, itemName);
    outcome = workable(own.item ? std::optional(own.item->id) : std::nullopt);
    if (outcome != AtOnce::LinkFirst) return;
    costingBefore(own);
    if (in.storedEntriesFirst && in.recipeCostBefore) return;
    linking = RecipeLineLinking::read(db, recipeId);
    std::unordered_set<std::string> looked;  // the keys of the links before
    for (const auto& [line, link] : linking->links()) {
      const std::string key = link.item ? link.item->ingredid.toTextOrEmpty() : "";
      if (key.empty() || !looked.insert(key).second) continue;
      keysBefore.push_back(key);
      if (key != std::to_string(link.item->id)) {
        keyed.emplace(key, ReadFirstItemOfKey(db, key));
      } else if (everyKey) {
        std::optional<LoadedItem> first = ReadFirstItemOfKey(db, key);
        if (first && first->asRead().id != link.item->id) keyed.emplace(key, std::move(first));
      }
    }
  };
  // The costing after the linking from what the linking and the costing
  // before it leave: each line linked to the item it takes, costed from the
  // item its key joins, the recipe's item that of its name still (or the one
  // the costing before adds). All stored in one transaction, whose checks
  // hold what both rest on and that each line's key joins the item it is
  // costed from. False, nothing written, where the costing after the linking
  // would rest on what it leaves (a line the linking leaves whose key may yet
  // find an item, a line of the recipe's own item, the stored rate and waste
  // written first): the editor then takes its steps.
  const auto costWithLinking = [&] {
    const std::vector<CostedLine> asRead = lines;
    std::size_t taken = 0;
    // The items of the other links and their keys (checked below).
    std::vector<std::pair<Variant, std::string>> firstOfKey;
    for (CostedLine& l : lines) {
      const auto link = linking->links().find(l.line.ingredientId);
      // A line it leaves costs from the item its key finds as read: none
      // for a key of Null (no item can take it), else checked with the
      // items.
      if (link == linking->links().end()) {
        if (l.itemId.isNull() && !l.line.ingredid.isNull()) return false;
        continue;
      }
      ++taken;
      const std::string key = link->second.item ? link->second.item->ingredid.toTextOrEmpty() : "";
      const auto joined = keyed.find(key);
      if (joined != keyed.end() && !joined->second) return false;
      // An item the linking adds is the first of its key by the linking's own check.
      if (!link->second.item && !keyed.empty()) return false;
      l.take(link->second, joined != keyed.end() ? &joined->second->asRead() : nullptr);
      if (l.added) continue;
      if (joined == keyed.end()) firstOfKey.emplace_back(l.itemId, key);
      if (!RecipeLineLinked(l.itemId, l.line.ingredid.toTextOrEmpty())) return false;
      if (own.item && l.itemId.toInt64() == own.item->id) return false;
    }
    if (taken != linking->links().size()) return false;
    figure();
    CheckCostingStands(db, recipeId, header->recipe, asRead, itemName, own, linking->links());
    // Where items were read by their keys, the linking checks no key: each
    // line's key joins the item it is costed from, that item as read.
    if (!keyed.empty())
      for (const auto& [id, key] : firstOfKey) CheckStands(db, FirstItemOfKeySql("?", "?"), {id, Variant(key)});
    for (const auto& [key, first] : keyed) {
      const Params id{Variant(first->asRead().id)};
      Params params;
      CheckStands(db, FirstItemOfKeySql("?", "?"), {id[0], Variant(key)});
      CheckStands(db, costedItemRow().rowsStandSql("ID = ?", id, {*first}, params), params);
    }
    if (linkFirst) linkFirst();
    linking->queue(db, Variant("No"), keyed.empty());
    // The recipe's item: none of its name before, and none still.
    if (!itemName.empty() && !own.item && !firstItem) CheckStands(db, own.stands, own.standsValues);
    write(own, !own.item && firstItem);
    return true;
  };
  plan.writes = Database::Transaction::Writes::Any;
  // Stored, or nothing written (the outcome tells why).
  plan.write = [&](Database&) {
    if (outcome == AtOnce::LinkFirst) {
      if (!linking || !costWithLinking()) {
        outcome = AtOnce::Steps;
        return WriteOutcome::ChangedElsewhere;  // nothing to store at once
      }
      outcome = AtOnce::Stored;
    } else if (outcome == AtOnce::Stored) {
      figure();
      CheckCostingStands(db, recipeId, header->recipe, lines, itemName, own, {});
      write(own, false);
    } else {
      return WriteOutcome::ChangedElsewhere;
    }
    return WriteOutcome::Stored;
  };
  // Stored, or a try whose check failed every time.
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere &&
      (outcome == AtOnce::Stored || outcome == AtOnce::LinkFirst))
    return AtOnce::LinesChanged;
  return outcome;
}

}  // namespace

ToldOutcome SaveWholeCosting(Database& db, std::int64_t recipeId, const WholeCostingInput& in,
                                    const std::function<void()>& readAfter, std::optional<WholeCosting>& costed) {
  costed.reset();
  if (!in.storedEntriesFirst &&
      (!in.fieldsRead || in.fieldsRead->asRead().id != recipeId))
    return CostFieldsChangedUnlessGone(db, recipeId);
  WholeCosting costing;
  costing.fieldsRead = in.fieldsRead;
  const AtOnce outcome = CostWhole(db, recipeId, in, readAfter, costing);
  if (outcome == AtOnce::Changed) return CostFieldsChangedUnlessGone(db, recipeId);
  if (outcome == AtOnce::LinesChanged) return {WriteOutcome::ChangedElsewhere, CostingLinesChanged()};
  if (outcome == AtOnce::Stored) costed = std::move(costing);
  return {};
}

std::optional<ToldOutcome> SaveLinkedLineCosts(Database& db, std::int64_t recipeId,
                                               const std::function<void()>& readAfter) {
  WholeCosting costing;
  switch (CostWhole(db, recipeId, {}, readAfter, costing, true)) {
    case AtOnce::Stored:
      return ToldOutcome{};
    case AtOnce::LinesChanged:
      return ToldOutcome{WriteOutcome::ChangedElsewhere, RecipeLinksChanged()};
    default:
      return std::nullopt;
  }
}

}  // namespace kelvaro
