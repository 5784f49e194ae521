// AttachRecipeIngredients: every recipe ingredient line linked to its item.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/item_list_records.h"
#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/system/screen.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
std::string RecipeLineItemName(const std::string& text) {
  const auto dashes = text.find(" -- ");
  return dashes == std::string::npos ? text : text.substr(0, dashes);
}

namespace {

using LinkedLine = RecipeLineLinking::Line;

// Lines checked as read in statements of this many, so that a book's first
// attach stays within the server's count of values a statement takes.
constexpr std::size_t kCheckedLines = 1000;

// Each line of one recipe with the item its name (the text before " -- ")
// finds, as the item's read by name finds it.
std::string LineNameItemsSql() {
  const std::string name =
      "CASE WHEN instr(i.Ingredients, ' -- ') > 0 THEN substr(i.Ingredients, 1, instr(i.Ingredients, ' -- ') - 1) "
      "ELSE i.Ingredients END";
  return "select i.ingredientid, " + InventoryItemRow(kMasterItemColumns).columnList(0, "n.") +
         " from tblingredients AS i" + NamedItemJoin(name) + " where i.RecipeID = ?";
}

}  // namespace

namespace {

// Every column of a recipe line after its key with its member, in the
// table's order (as RecipeLineColumn names them).
struct LineColumnDef {
  const char* name;
  Variant RecipeLineRow::*member;
};
constexpr LineColumnDef kLineColumns[] = {
    {"Steps", &RecipeLineRow::steps},         {"Quantity", &RecipeLineRow::quantity},
    {"Units", &RecipeLineRow::units},         {"Ingredients", &RecipeLineRow::ingredients},
    {"Percent", &RecipeLineRow::percent},     {"Yield", &RecipeLineRow::yield},
    {"ingredid", &RecipeLineRow::ingredid},   {"PercentMain", &RecipeLineRow::percentMain},
    {"Static", &RecipeLineRow::staticAmount}, {"staticunits", &RecipeLineRow::staticUnits}};
static_assert(std::size(kLineColumns) == static_cast<std::size_t>(RecipeLineColumn::End));

RowDef<RecipeLineRow> makeLineRow(RecipeLineColumns set) {
  std::vector<RowColumn<RecipeLineRow>> columns{{"ingredientid", [](const RecipeLineRow& l) { return Variant(l.id); },
                                                 [](RecipeLineRow& l, const Variant& v) { l.id = v.toInt64(); }}};
  for (std::size_t c = 0; c < std::size(kLineColumns); ++c) {
    if (!set.has(static_cast<RecipeLineColumn>(c))) continue;
    Variant RecipeLineRow::*member = kLineColumns[c].member;
    columns.push_back({kLineColumns[c].name, [member](const RecipeLineRow& l) { return l.*member; },
                       [member](RecipeLineRow& l, const Variant& v) { l.*member = v; }});
  }
  return RowDef<RecipeLineRow>("tblingredients", std::move(columns));
}

}  // namespace

const RowDef<RecipeLineRow>& RecipeLineRowOf(RecipeLineColumns columns) {
  return RowDefOfColumns(columns, makeLineRow);
}

void CheckRecipeLinesStand(Database& db, RecipeLineColumns columns, const std::vector<LoadedRecipeLine>& rows) {
  const RowDef<RecipeLineRow>& def = RecipeLineRowOf(columns);
  for (std::size_t from = 0; from < rows.size(); from += kCheckedLines) {
    Params ids, params;
    std::string marks;
    const std::vector<LoadedRecipeLine> part(rows.begin() + static_cast<std::ptrdiff_t>(from),
                                             rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), from + kCheckedLines)));
    for (const LoadedRecipeLine& row : part) {
      ids.push_back(Variant(row.asRead().id));
      marks += marks.empty() ? "?" : ", ?";
    }
    CheckStands(db, def.rowsStandSql("ingredientid IN (" + marks + ")", ids, part, params), params);
  }
}

namespace {

// The line's columns the linking rests on.
constexpr RecipeLineColumns kLinkedColumns{RecipeLineColumn::Units, RecipeLineColumn::Ingredients,
                                           RecipeLineColumn::Ingredid};
// The lines (their row over kLinkedColumns) with their item's ID by their
// key (Null: none).
std::string LineLinksSql() {
  return "select " + RecipeLineRowOf(kLinkedColumns).columnList(0, "i.") + ", l.ID from tblingredients AS i" +
         LinkedItemJoin();
}

// The lines of one recipe, or of the book without one, as the linking reads them.
std::vector<LinkedLine> ReadLinkedLines(Database& db, std::optional<std::int64_t> recipeId) {
  std::vector<LinkedLine> lines;
  const RowDef<RecipeLineRow>& def = RecipeLineRowOf(kLinkedColumns);
  const auto take = [&](const std::vector<Variant>& row) {
    LoadedRecipeLine stored = def.fromStored({row.begin(), row.end() - 1});
    const RecipeLineRow& l = stored.row;
    const std::string key = l.ingredid.toTextOrEmpty();
    lines.push_back({row[0], l.ingredients.toTextOrEmpty(), l.units.toTextOrEmpty(), key,
                     RecipeLineLinked(row.back(), key), std::move(stored)});
  };
  if (recipeId)
    db.forEachRow(LineLinksSql() + " where i.RecipeID = ?", {Variant(*recipeId)}, take);
  else
    db.forEachRow(LineLinksSql(), {}, take);
  return lines;
}

}  // namespace

// The unlinked lines as read, each name's item read before the transaction;
// the checks that the lines and the items stand as read go with the items
// added and the lines' keys (on a server with the commit, in one exchange).
// The lines of a name go together, so that those of a new item take its id
// right after its insert.
RecipeLineLinking::RecipeLineLinking(Database& db, std::optional<std::int64_t> recipeId, std::vector<Line> lines)
    : lines_(std::move(lines)) {
  // Names that differ in the letter case of ASCII letters alone find one
  // item (as both engines compare them): the first line's names it, or the
  // item it adds.
  std::unordered_map<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].linked) continue;
    const std::string name = RecipeLineItemName(lines_[i].text);
    std::string key = name;
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto [at, added] = byName.emplace(key, names_.size());
    if (added) names_.push_back({name, {}, {}});
    names_[at->second].lines.push_back(i);
  }
  ReadBeforeTransaction(db, [&] {
    // The items found by the lines' names where that read, asked for with
    // the lines', waits: the checks under the lock hold them to the reads by
    // name (a try after a failed check reads by name).
    std::unordered_map<std::int64_t, std::optional<InventoryItem>> found;
    if (recipeId && PrefetchedRowsWait(db, LineNameItemsSql(), {Variant(*recipeId)}))
      db.forEachRow(LineNameItemsSql(), {Variant(*recipeId)}, [&](const std::vector<Variant>& r) {
        std::optional<InventoryItem> item;  // none where the join found no item (its key Null)
        if (!r[1].isNull()) item = InventoryItemRow(kMasterItemColumns).fromStored({r.begin() + 1, r.end()}).asRead();
        found.emplace(r[0].toInt64(), std::move(item));
      });
    for (Name& n : names_) {
      const auto line = found.find(lines_[n.lines.front()].id.toInt64());
      n.item = line != found.end() ? CheckedMasterItemOf(n.name, line->second) : ReadCheckedMasterItem(db, n.name);
    }
  });
  for (const Name& n : names_) {
    std::optional<std::string> added;  // the new item's unit
    for (const std::size_t i : n.lines) {
      if (!n.item.item && !added) {
        // The first line with units names a new item; those before it stay unlinked.
        if (lines_[i].units.empty() || n.name.empty()) continue;
        added = lines_[i].units;
      }
      links_.emplace(lines_[i].id.toInt64(), Link{n.item.row, added.value_or("")});
    }
  }
}

RecipeLineLinking RecipeLineLinking::read(Database& db, std::int64_t recipeId) {
  std::vector<Line> lines;
  ReadBeforeTransaction(db, [&] { lines = ReadLinkedLines(db, recipeId); });
  return RecipeLineLinking(db, recipeId, std::move(lines));
}

bool RecipeLineLinking::linksAny() const {
  return std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return !line.linked; });
}

void RecipeLineLinking::queue(Database& db, const Variant& inventory, bool keysChecked) const {
  std::vector<LoadedRecipeLine> read;
  for (const Line& line : lines_)
    if (!line.linked) read.push_back(line.stored);
  CheckRecipeLinesStand(db, kLinkedColumns, read);
  // The first item bearing the key, the item `id` names.
  const auto firstOfKey = [&](const std::string& id, const std::string& key, const Params& params) {
    if (keysChecked) CheckStands(db, FirstItemOfKeySql(id, key), params);
  };
  for (const Name& n : names_) {
    CheckStands(db, n.item.stands, n.item.standsValues);
    bool added = false;
    for (const std::size_t i : n.lines) {
      const Line& line = lines_[i];
      if (n.item.item) {
        if (i == n.lines.front() && !n.item.item->ingredid.empty())
          firstOfKey("?", "?", {Variant(n.item.item->id), Variant(n.item.item->ingredid)});
        const RowWriteReason reason(
            "checks as read in its transaction: the lines checked to stand as read (CheckRecipeLinesStand), the "
            "item of their name by its own check.");
        if (line.ingredid != n.item.item->ingredid)
          QueueWrite(db, "update tblingredients set ingredid = ? where ingredientid = ?",
                     {Variant(n.item.item->ingredid), line.id});
        continue;
      }
      if (!added) {
        if (!links_.contains(line.id.toInt64())) continue;
        ItemColumns item;
        item.name = n.name;
        item.unit = line.units;
        item.cost = 0.0;
        item.unitPrice = 0.0;
        item.inventory = inventory;
        AddItem(db, item);
        firstOfKey("(SELECT last_insert_rowid())", "CAST((SELECT last_insert_rowid()) AS TEXT)", {});
        added = true;
      }
      // The new item's id: the connection's last insert.
      const RowWriteReason reason(
          "checks as read in its transaction: the lines checked to stand as read (CheckRecipeLinesStand).");
      QueueWrite(db, "update tblingredients set ingredid = CAST((SELECT last_insert_rowid()) AS TEXT) where ingredientid = ?",
                 {line.id});
    }
  }
}

void PrefetchRecipeLineLinks(Database& db, std::int64_t recipeId) {
  PrefetchUnlessWaiting(db, LineLinksSql() + " where i.RecipeID = ?", {Variant(recipeId)});
  if (db.onServer()) PrefetchUnlessWaiting(db, LineNameItemsSql(), {Variant(recipeId)});
}

bool RecipeLineLinked(const Variant& itemId, const std::string& ingredid) {
  return !itemId.isNull() && !ingredid.empty() && ingredid != kNoCostKey;
}

WriteOutcome LinkRecipeLines(Database& db, std::optional<std::int64_t> recipeId, const Variant& inventory,
                             const LinkHooks& hooks) {
  std::vector<LinkedLine> lines;
  // Lines that are all linked already need no transaction: read first
  // outside one, so that a save of such a recipe takes no lock on a server.
  ReadBeforeTransaction(db, [&] { lines = ReadLinkedLines(db, recipeId); });
  if (std::all_of(lines.begin(), lines.end(), [](const LinkedLine& line) { return line.linked; }))
    return WriteOutcome::Stored;
  // Each try after a failed check reads the lines again, the items their
  // names find asked for with them, in one exchange (the reads the failed
  // try's commit carried went with it).
  std::optional<RecipeLineLinking> linking;
  bool first = true;
  WritePlan plan;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    if (!std::exchange(first, false)) {
      if (recipeId) PrefetchRecipeLineLinks(db, *recipeId);
      lines = ReadLinkedLines(db, recipeId);
    }
    linking.emplace(RecipeLineLinking(db, recipeId, lines));
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (!linking->linksAny()) return WriteOutcome::Stored;  // linked meanwhile: nothing to write
    if (hooks.writeFirst) hooks.writeFirst();
    linking->queue(db, inventory, false);
    if (hooks.readAfter) hooks.readAfter();
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

RuntimeError RecipeLinksChanged() {
  return RuntimeError(err::kChangedMeanwhile,
                      "The recipe lines or their items were changed at another terminal while they were read: "
                      "nothing was stored. Attach the ingredients again to link them as they now stand.",
                      "Attach Ingredients");
}

WriteOutcome AttachRecipeIngredients(App& app) {
  app.dialogs().msgBox("Ingredient Attachement May Take Some Time, Please Be Patient");
  const BusyPointer hourglass(app.screen());
  return LinkRecipeLines(MainDatabase(app), std::nullopt, Variant("No"));
}

}  // namespace kelvaro
