// The bulk clean-up's writes, each command one transaction.
#include "recipes/cookbook_cleanup.h"

#include "platform/data/database.h"

namespace kelvaro {

void ClearRecipeCategories(Database& db, const std::vector<std::int64_t>& recipeIds) {
  Database::Transaction tx(db);
  for (std::int64_t id : recipeIds)
    db.execute("UPDATE tblrecipedetails SET Categoryname = '', Categoryname2 = '', Categoryname3 = '', "
               "Categoryname4 = '', Categoryname5 = '', Categoryname6 = '', Categoryname7 = '', "
               "Categoryname8 = '' WHERE ID = ?1",
               {Variant(static_cast<long long>(id))});
  tx.commit();
}

std::string WithoutPreparation(const std::string& text) {
  const std::size_t marker = text.find("--");
  if (marker == std::string::npos || marker == 0) return text;
  return text.substr(0, marker);
}

std::int64_t RemoveIngredientPreparations(Database& db) {
  std::vector<std::pair<std::int64_t, std::string>> changes;
  db.forEachRow("SELECT rowid, Ingredients FROM tblingredients WHERE instr(Ingredients, '--') > 1", {},
                [&](const std::vector<Variant>& row) {
                  const std::string text = row[1].toTextOrEmpty();
                  const std::string cut = WithoutPreparation(text);
                  if (cut != text) changes.emplace_back(row[0].toInt64(), cut);
                });
  Database::Transaction tx(db);
  for (const auto& [rowid, cut] : changes)
    db.execute("UPDATE tblingredients SET Ingredients = ?1 WHERE rowid = ?2",
               {Variant(cut), Variant(static_cast<long long>(rowid))});
  tx.commit();
  return static_cast<std::int64_t>(changes.size());
}

}  // namespace kelvaro
