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
  for (const auto& [id, name] : RecipesEndingInNew(db))
    if (auto base = ImportedDuplicateBase(name)) duplicates.emplace_back(id, std::move(*base));
  Database::Transaction t(db);
  std::set<std::int64_t> renamed;
  for (const auto& [id, base] : duplicates) {
    if (!RecipeExists(db, id) || base.empty()) continue;
    const std::optional<std::int64_t> namesake = OtherRecipeNamed(db, base, id);
    if (namesake && mode == DuplicateRemoval::Imported) {
      DeleteRecipeRows(db, id);
      continue;
    }
    if (namesake && !renamed.contains(*namesake)) DeleteRecipeRows(db, *namesake);
    if (RecipeNameTaken(db, base, id)) continue;
    RenameRecipe(db, id, base);
    renamed.insert(id);
  }
  t.commit();
}

}  // namespace kelvaro
