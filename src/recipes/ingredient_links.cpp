// Linking recipe lines to items, the list hand-offs and the embedded-recipe
// marker.
#include "recipes/ingredient_links.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/field_limits.h"
#include "core/fractions.h"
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
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

// Letter case aside as the database compares text (ASCII letters).
std::string CaseKey(const std::string& text) {
  std::string key = text;
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

}  // namespace

ToldOutcome RecipeLinksOutcome(WriteOutcome linked) {
  if (linked != WriteOutcome::ChangedElsewhere) return {linked, std::nullopt};
  return {linked, RecipeLinksChanged()};
}

ToldOutcome AttachCurrentRecipeIngredients(App& app) {
  const RecipeWindow* w = CurrentRecipeWindow(app);
  const auto id = w ? CurrentRecipeId(*w) : std::nullopt;
  if (!id) return {};
  return RecipeLinksOutcome(LinkRecipeLines(MainDatabase(app), *id, Variant("No")));
}

ToldOutcome RelinkAllRecipeIngredients(App& app) {
  return RecipeLinksOutcome(LinkRecipeLines(MainDatabase(app), std::nullopt, Variant()));
}

ToldOutcome AddIngredientsToList(Database& db, std::int64_t recipeId, ItemListFlag flag) {
  struct Line {
    std::int64_t id;
    std::string text, ingredid;
    Variant units, quantity;
    LoadedRecipeLine stored;
  };
  // The line's columns the listing rests on.
  static constexpr RecipeLineColumns kListed{RecipeLineColumn::Quantity, RecipeLineColumn::Units,
                                             RecipeLineColumn::Ingredients, RecipeLineColumn::Ingredid};
  std::vector<Line> lines;
  const auto readLines = [&] {
    lines.clear();
    for (LoadedRecipeLine& stored :
         RecipeLineRowOf(kListed).load(db, "RecipeID = ?", {Variant(recipeId)}, "ingredientid")) {
      const RecipeLineRow& l = stored.row;
      lines.push_back({l.id, l.ingredients.toTextOrEmpty(), l.ingredid.toTextOrEmpty(), l.units, l.quantity,
                       std::move(stored)});
    }
  };
  // The line's size: its quantity in kitchen fractions and its unit.
  const auto sizeOf = [](const Line& line) {
    return line.units.isNull() || line.quantity.isNull() || line.quantity.isEmpty()
               ? Variant()
               : Variant(FormatFraction(line.quantity.toTextOrEmpty()) + " " + line.units.toTextOrEmpty());
  };
  const auto newItem = [](const std::string& name, const Line& line, const Variant& size) {
    ItemColumns added;
    added.name = name;
    added.unit = line.units.toTextOrEmpty();
    added.cost = 0.0;
    added.unitSpec = size;
    added.unitPrice = 0.0;
    return added;
  };
  const bool shop = flag == ItemListFlag::Shop;
  // The lines and each name's item read before the transaction, checked to
  // stand as read with the writes (on a server with the commit). A new
  // item's lines follow its insert, taking its id. Names that differ only
  // in letter case are one item.
  std::vector<std::string> names;  // the items' keys, in the order first met
  std::unordered_map<std::string, CheckedMasterItem> items;  // by key
  WritePlan plan;
  plan.read = [&](Database&) {
    names.clear();
    items.clear();
    readLines();
    for (const Line& line : lines) {
      const std::string name = RecipeLineItemName(line.text);
      if (auto [at, added] = items.try_emplace(CaseKey(name)); added) {
        at->second = ReadCheckedMasterItem(db, name);
        names.push_back(CaseKey(name));
      }
    }
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    std::vector<LoadedRecipeLine> read;
    for (const Line& line : lines) read.push_back(line.stored);
    CheckRecipeLinesStand(db, kListed, read);
    for (const std::string& key : names) {
      const CheckedMasterItem& item = items[key];
      CheckStands(db, item.stands, item.standsValues);
      bool added = false;
      for (const Line& line : lines) {
        const std::string lineName = RecipeLineItemName(line.text);
        if (CaseKey(lineName) != key) continue;
        if (!item.item && !added) {
          if (line.units.toTextOrEmpty().empty() || key.empty()) continue;
          AddItem(db, newItem(lineName, line, sizeOf(line)));
          added = true;
        }
        MarkItemListed(db, item.item ? std::optional(item.item->id) : std::nullopt, shop, sizeOf(line));
        if (item.item && line.ingredid == item.item->ingredid) continue;
        if (item.item) {
          const RowWriteReason reason(
              "checks as read in its transaction: the lines and the name's item as read (the checks above).");
          QueueWrite(db, "update tblingredients set ingredid = ? where ingredientid = ?",
                     {Variant(item.item->ingredid), Variant(line.id)});
        } else {
          const RowWriteReason reason(
              "checks as read in its transaction: the lines as read and no item of the name (the checks above).");
          QueueWrite(db,
                     "update tblingredients set ingredid = CAST((SELECT last_insert_rowid()) AS TEXT) where "
                     "ingredientid = ?",
                     {Variant(line.id)});
        }
      }
    }
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The recipe's ingredients or their items were changed at another terminal while they "
                                "were read: nothing was stored. Send the ingredients again as they now stand.",
                                "Recipe Ingredients")};
}

ToldOutcome MarkEmbeddedRecipes(Database& db) {
  // The line's column the mark rests on.
  static constexpr RecipeLineColumns kMarked{RecipeLineColumn::Ingredients};
  const RowDef<RecipeLineRow>& lineRow = RecipeLineRowOf(kMarked);
  std::vector<LoadedRecipeLine> read;  // the lines to mark, as read
  std::vector<std::pair<std::int64_t, std::string>> marked;
  const auto readLines = [&] {
    read.clear();
    marked.clear();
    std::unordered_map<std::string, std::string> recipes;  // the first recipe of a name, by id
    ForEachRecipeName(db, [&](std::string_view shown) {
      const std::string name(shown);
      recipes.emplace(CaseKey(name), name);
    });
    db.forEachRowView("select " + lineRow.columnList() + " from tblingredients", {}, [&](const Database::RowView& r) {
      const std::string text(r.text(1));
      if (text.empty()) return;
      const auto recipe = recipes.find(CaseKey(RecipeLineItemName(text)));
      if (recipe == recipes.end()) return;
      std::string line = recipe->second + " (Recipe)";
      // A line the mark would make longer than its field stays as it is: a
      // name cut to fit would name no recipe.
      if (line == text || OverLimit(line, FieldLimit("tblingredients", "Ingredients"))) return;
      read.push_back(lineRow.fromStored({r[0], r[1]}));
      marked.emplace_back(r.integer(0).value_or(0), std::move(line));
    });
  };
  const auto mark = [&] {
    const RowWriteReason reason(
        "checks as read in its transaction: the lines it marks, checked to stand as read (CheckRecipeLinesStand).");
    for (const auto& [id, text] : marked)
      QueueWrite(db, "update tblingredients set Ingredients = ? where ingredientid = ?", {Variant(text), Variant(id)});
  };
  // Read before the transaction, the lines to mark checked to stand as
  // read with the marks (on a server with the commit).
  WritePlan plan;
  plan.read = [&](Database&) { readLines(); };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (marked.empty()) return WriteOutcome::Stored;  // nothing to mark
    CheckRecipeLinesStand(db, kMarked, read);
    mark();
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The recipe lines were changed at another terminal while they were read: nothing was "
                                "stored. Attach the embedded recipes again to mark them as they now stand.",
                                "Attach Embedded Recipes")};
}

ToldOutcome AttachEmbeddedRecipes(App& app) {
  app.dialogs().msgBox("Embedded Recipe Attachement May Take Some Time, Please Be Patient");
  const BusyPointer hourglass(app.screen());
  return MarkEmbeddedRecipes(MainDatabase(app));
}

}  // namespace kelvaro
