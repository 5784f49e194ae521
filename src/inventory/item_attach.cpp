// AttachRecipeIngredients: every recipe ingredient line linked to its item.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
  return "select i.ingredientid, n.ID, n.ingredid, n.Unit, n.Cost, n.ParUnit, n.UnitSpec from tblingredients AS i" +
         NamedItemJoin(name) + " where i.RecipeID = ?";
}

}  // namespace

void CheckRecipeLinesStand(Database& db, std::span<const char* const> columns,
                           const std::vector<std::vector<Variant>>& rows) {
  std::vector<std::string> checked = {"ingredientid"};
  for (const char* column : columns) checked.push_back("coalesce(" + std::string(column) + ", '')");
  std::vector<const char*> names;
  for (const std::string& c : checked) names.push_back(c.c_str());
  for (std::size_t from = 0; from < rows.size(); from += kCheckedLines) {
    Params ids, params;
    std::string marks;
    const std::vector<std::vector<Variant>> part(rows.begin() + static_cast<std::ptrdiff_t>(from),
                                                 rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), from + kCheckedLines)));
    for (const std::vector<Variant>& row : part) {
      ids.push_back(row[0]);
      marks += marks.empty() ? "?" : ", ?";
    }
    CheckStands(db, RowsStandSql("tblingredients", names, "ingredientid IN (" + marks + ")", ids, part, params), params);
  }
}

namespace {

// The lines with their item's ID by their key (Null: none).
std::string LineLinksSql() {
  return std::string("select i.ingredientid, i.Ingredients, i.Units, i.ingredid, l.ID from tblingredients AS i") +
         LinkedItemJoin();
}

// The lines of one recipe, or of the book without one, as the linking reads them.
std::vector<LinkedLine> ReadLinkedLines(Database& db, std::optional<std::int64_t> recipeId) {
  std::vector<LinkedLine> lines;
  const auto take = [&](const std::vector<Variant>& row) {
    const std::string key = row[3].toTextOrEmpty();
    lines.push_back({row[0], row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), key, RecipeLineLinked(row[4], key)});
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
    std::unordered_map<std::int64_t, std::optional<QueryRow>> found;
    if (recipeId && PrefetchedRowsWait(db, LineNameItemsSql(), {Variant(*recipeId)}))
      db.forEachRow(LineNameItemsSql(), {Variant(*recipeId)}, [&](const std::vector<Variant>& r) {
        std::optional<QueryRow> row;
        if (!r[1].isNull())
          row.emplace(std::vector<std::string>{"ID", "ingredid", "Unit", "Cost", "ParUnit", "UnitSpec"},
                      std::vector<Variant>(r.begin() + 1, r.end()));
        found.emplace(r[0].toInt64(), std::move(row));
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
  static constexpr const char* kColumns[] = {"Ingredients", "Units", "ingredid"};
  std::vector<std::vector<Variant>> read;
  for (const Line& line : lines_)
    if (!line.linked) read.push_back({line.id, Variant(line.text), Variant(line.units), Variant(line.ingredid)});
  CheckRecipeLinesStand(db, kColumns, read);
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

void LinkRecipeLines(Database& db, std::optional<std::int64_t> recipeId, const Variant& inventory,
                     const LinkHooks& hooks) {
  std::vector<LinkedLine> lines;
  // Lines that are all linked already need no transaction: read first
  // outside one, so that a save of such a recipe takes no lock on a server.
  ReadBeforeTransaction(db, [&] { lines = ReadLinkedLines(db, recipeId); });
  if (std::all_of(lines.begin(), lines.end(), [](const LinkedLine& line) { return line.linked; })) return;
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
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    throw RuntimeError(err::kChangedMeanwhile,
                       "The recipe lines or their items were changed at another terminal while they were read: "
                       "nothing was stored. Attach the ingredients again to link them as they now stand.",
                       "Attach Ingredients");
}

void AttachRecipeIngredients(App& app) {
  app.dialogs().msgBox("Ingredient Attachement May Take Some Time, Please Be Patient");
  const BusyPointer hourglass(app.screen());
  LinkRecipeLines(MainDatabase(app), std::nullopt, Variant("No"));
}

}  // namespace kelvaro
