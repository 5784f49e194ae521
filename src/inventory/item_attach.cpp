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
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/system/screen.h"

namespace kelvaro {
std::string RecipeLineItemName(const std::string& text) {
  const auto dashes = text.find(" -- ");
  return dashes == std::string::npos ? text : text.substr(0, dashes);
}

void LinkRecipeLines(Database& db, std::optional<std::int64_t> recipeId, const Variant& inventory) {
  struct Line {
    Variant id;
    std::string text, units, ingredid;
    bool linked;  // its key names an item of the list (not "No Cost")
  };
  std::vector<Line> lines;
  const auto take = [&](const std::vector<Variant>& row) {
    const std::string key = row[3].toTextOrEmpty();
    lines.push_back({row[0], row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), key,
                     !row[4].isNull() && !key.empty() && key != kNoCostKey});
  };
  const auto readLines = [&] {
    lines.clear();
    const std::string columns = std::string("select i.ingredientid, i.Ingredients, i.Units, i.ingredid, l.ID "
                                            "from tblingredients AS i") +
                                LinkedItemJoin();
    if (recipeId)
      db.forEachRow(columns + " where i.RecipeID = ?", {Variant(*recipeId)}, take);
    else
      db.forEachRow(columns, {}, take);
  };
  // Lines that are all linked already need no transaction: read first
  // outside one, so that a save of such a recipe takes no lock on a server.
  ReadBeforeTransaction(db, readLines);
  if (std::all_of(lines.begin(), lines.end(), [](const Line& line) { return line.linked; })) return;
  Database::Transaction t(db);
  // The ingredid each name resolved to in this run, so every name is looked
  // up once; the walk is the only writer while the transaction lasts.
  std::unordered_map<std::string, std::string> keys;
  readLines();
  for (const Line& line : lines) {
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
  t.commit();
}

void AttachRecipeIngredients(App& app) {
  app.dialogs().msgBox("Ingredient Attachement May Take Some Time, Please Be Patient");
  const BusyPointer hourglass(app.screen());
  LinkRecipeLines(MainDatabase(app), std::nullopt, Variant("No"));
}

}  // namespace kelvaro
