// AttachRecipeIngredients: every recipe ingredient line linked to its item.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/database/open_database.h"
#include "inventory/item_list_data.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// The item name of a line: its text before the first " -- ".
std::string lineName(const std::string& text) {
  const auto dashes = text.find(" -- ");
  return dashes == std::string::npos ? text : text.substr(0, dashes);
}

}  // namespace

void AttachRecipeIngredients(App& app) {
  app.dialogs().msgBox("Ingredient Attachement May Take Some Time, Please Be Patient");
  Database& db = MainDatabase(app);
  Database::Transaction t(db);
  // The ingredid each name resolved to in this run, so every name is looked
  // up once; the walk is the only writer while the transaction lasts.
  std::unordered_map<std::string, std::string> keys;
  struct Line {
    Variant id;
    std::string text, units, ingredid;
  };
  std::vector<Line> lines;
  db.forEachRow("select ingredientid, Ingredients, Units, ingredid from tblingredients", {},
                [&](const std::vector<Variant>& row) {
                  lines.push_back({row[0], row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), row[3].toTextOrEmpty()});
                });
  for (const Line& line : lines) {
    const std::string name = lineName(line.text);
    auto known = keys.find(name);
    if (known == keys.end()) {
      if (const auto id = FindItemByName(db, name)) {
        const Variant key = db.scalar("select ingredid from tblingredlist where ID = ?", {*id});
        known = keys.emplace(name, key.toTextOrEmpty()).first;
      } else if (!line.units.empty() && !line.text.empty()) {
        ItemColumns item;
        item.name = name;
        item.unit = line.units;
        item.cost = 0.0;
        item.unitPrice = 0.0;
        item.inventory = "No";
        known = keys.emplace(name, std::to_string(AddItem(db, item))).first;
      } else {
        continue;
      }
    }
    if (line.ingredid != known->second)
      db.execute("update tblingredients set ingredid = ? where ingredientid = ?", {known->second, line.id});
  }
  t.commit();
}

}  // namespace kelvaro
