// Imported duplicates and their removal.
#include "recipes/duplicate_recipes.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/value/text.h"
#include "recipes/recipe_rows.h"

namespace kelvaro {

std::optional<std::string> ImportedDuplicateBase(std::string_view name) {
  const std::string t = Trim(name);
  const std::int64_t length = Len(t);
  if (length < 5 || LCase(Right(t, 5)) != "- new") return std::nullopt;
  std::string base = Left(t, length - 5);
  if (base.ends_with(' ')) base.pop_back();
  return base;
}

void RemoveDuplicateRecipes(Database& db, DuplicateRemoval mode) {
  std::vector<std::pair<std::int64_t, std::string>> duplicates;
  db.forEachRowView("SELECT ID, Recipe FROM tblrecipedetails WHERE trim(Recipe) LIKE '*- new' ORDER BY ID", {},
                    [&](const Database::RowView& row) {
                      if (auto base = ImportedDuplicateBase(row.text(1)))
                        duplicates.emplace_back(*row.integer(0), std::move(*base));
                    });
  Database::Transaction t(db);
  std::set<std::int64_t> renamed;
  for (const auto& [id, base] : duplicates) {
    if (!RecipeExists(db, id) || base.empty()) continue;
    const Variant found =
        db.scalar("SELECT ID FROM tblrecipedetails WHERE Recipe = ?1 AND ID <> ?2 LIMIT 1", {Variant(base), Variant(id)});
    const bool namesake = !found.isNull();
    if (namesake && mode == DuplicateRemoval::Imported) {
      DeleteRecipeRows(db, id);
      continue;
    }
    if (namesake && !renamed.contains(found.toInt64())) DeleteRecipeRows(db, found.toInt64());
    if (RecipeNameTaken(db, base, id)) continue;
    db.execute("UPDATE tblrecipedetails SET Recipe = ?1 WHERE ID = ?2", {Variant(base), Variant(id)});
    renamed.insert(id);
  }
  t.commit();
}

}  // namespace kelvaro
