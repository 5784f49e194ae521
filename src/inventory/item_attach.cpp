// AttachRecipeIngredients: every recipe ingredient line linked to its item.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "inventory/item_list_data.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/system/screen.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
std::string RecipeLineItemName(const std::string& text) {
  const auto dashes = text.find(" -- ");
  return dashes == std::string::npos ? text : text.substr(0, dashes);
}

namespace {

struct LinkedLine {
  Variant id;
  std::string text, units, ingredid;
  bool linked;  // its key names an item of the list (not "No Cost")
};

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

void QueueRecipeLinesStand(Database& db, std::span<const char* const> columns,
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
    QueueCheck(db, RowsStandSql("tblingredients", names, "ingredientid IN (" + marks + ")", ids, part, params), params);
  }
}

namespace {

// On a server: the unlinked lines as read, each name's item read before the
// transaction; its commit carries the checks that the lines and the items
// stand as read, the items added and the lines' keys, in one exchange. The
// lines of a name go together, so that those of a new item take its id
// right after its insert.
void linkReadLines(Database& db, std::optional<std::int64_t> recipeId, const std::vector<LinkedLine>& lines,
                   const Variant& inventory, const LinkHooks& hooks) {
  struct Name {
    std::string name;
    std::vector<std::size_t> lines;  // into `lines`, in their order
    CheckedMasterItem item;
  };
  std::vector<Name> names;
  std::unordered_map<std::string, std::size_t> byName;
  std::vector<std::size_t> unlinked;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].linked) continue;
    unlinked.push_back(i);
    const std::string name = RecipeLineItemName(lines[i].text);
    const auto [at, added] = byName.emplace(name, names.size());
    if (added) names.push_back({name, {}, {}});
    names[at->second].lines.push_back(i);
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
    for (Name& n : names) {
      const auto line = found.find(lines[n.lines.front()].id.toInt64());
      n.item = line != found.end() ? CheckedMasterItemOf(n.name, line->second) : ReadCheckedMasterItem(db, n.name);
    }
  });
  static constexpr const char* kColumns[] = {"Ingredients", "Units", "ingredid"};
  std::vector<std::vector<Variant>> read;
  for (const std::size_t i : unlinked)
    read.push_back({lines[i].id, Variant(lines[i].text), Variant(lines[i].units), Variant(lines[i].ingredid)});
  Database::Transaction t(db);
  if (hooks.writeFirst) hooks.writeFirst();
  QueueRecipeLinesStand(db, kColumns, read);
  for (const Name& n : names) {
    QueueCheck(db, n.item.stands, n.item.standsValues);
    bool added = false;
    for (const std::size_t i : n.lines) {
      const LinkedLine& line = lines[i];
      if (n.item.item) {
        if (line.ingredid != n.item.item->ingredid)
          QueueWrite(db, "update tblingredients set ingredid = ? where ingredientid = ?",
                     {Variant(n.item.item->ingredid), line.id});
        continue;
      }
      if (!added) {
        // The first line with units names a new item; those before it stay unlinked.
        if (line.units.empty() || n.name.empty()) continue;
        ItemColumns item;
        item.name = n.name;
        item.unit = line.units;
        item.cost = 0.0;
        item.unitPrice = 0.0;
        item.inventory = inventory;
        AddItem(db, item);
        added = true;
      }
      // The new item's id: the connection's last insert.
      QueueWrite(db, "update tblingredients set ingredid = CAST((SELECT last_insert_rowid()) AS TEXT) where ingredientid = ?",
                 {line.id});
    }
  }
  if (hooks.readAfter) hooks.readAfter();
  t.commit();
}

}  // namespace

namespace {
// The lines with their item's ID by their key (Null: none).
std::string LineLinksSql() {
  return std::string("select i.ingredientid, i.Ingredients, i.Units, i.ingredid, l.ID from tblingredients AS i") +
         LinkedItemJoin();
}
}  // namespace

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
  const auto take = [&](const std::vector<Variant>& row) {
    const std::string key = row[3].toTextOrEmpty();
    lines.push_back({row[0], row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), key, RecipeLineLinked(row[4], key)});
  };
  const auto readLines = [&] {
    lines.clear();
    const std::string columns = LineLinksSql();
    if (recipeId)
      db.forEachRow(columns + " where i.RecipeID = ?", {Variant(*recipeId)}, take);
    else
      db.forEachRow(columns, {}, take);
  };
  // Lines that are all linked already need no transaction: read first
  // outside one, so that a save of such a recipe takes no lock on a server.
  ReadBeforeTransaction(db, readLines);
  if (std::all_of(lines.begin(), lines.end(), [](const LinkedLine& line) { return line.linked; })) return;
  if (db.onServer() && !db.inTransaction()) {
    if (!WriteWhileUnchanged([&] { linkReadLines(db, recipeId, lines, inventory, hooks); }))
      throw RuntimeError(err::kChangedMeanwhile,
                         "The recipe lines or their items were changed at another terminal while they were read: "
                         "nothing was stored. Attach the ingredients again to link them as they now stand.",
                         "Attach Ingredients");
    return;
  }
  Database::Transaction t(db);
  if (hooks.writeFirst) hooks.writeFirst();
  // The ingredid each name resolved to in this run, so every name is looked
  // up once; the walk is the only writer while the transaction lasts.
  std::unordered_map<std::string, std::string> keys;
  readLines();
  for (const LinkedLine& line : lines) {
    // A line linked to an item keeps it, whatever the item is called now.
    if (line.linked) continue;
    const std::string name = RecipeLineItemName(line.text);
    auto known = keys.find(name);
    if (known == keys.end()) {
      if (const auto id = FindItemByName(db, name)) {
        known = keys.emplace(name, ItemKeyOf(db, *id)).first;
      } else if (!line.units.empty() && !name.empty()) {
        ItemColumns item;
        item.name = name;
        item.unit = line.units;
        item.cost = 0.0;
        item.unitPrice = 0.0;
        item.inventory = inventory;
        known = keys.emplace(name, std::to_string(*AddItem(db, item).id())).first;
      } else {
        continue;
      }
    }
    if (line.ingredid != known->second)
      db.execute("update tblingredients set ingredid = ? where ingredientid = ?", {known->second, line.id});
  }
  if (hooks.readAfter) hooks.readAfter();
  t.commit();
}

void AttachRecipeIngredients(App& app) {
  app.dialogs().msgBox("Ingredient Attachement May Take Some Time, Please Be Patient");
  const BusyPointer hourglass(app.screen());
  LinkRecipeLines(MainDatabase(app), std::nullopt, Variant("No"));
}

}  // namespace kelvaro
