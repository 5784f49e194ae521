// The one writer of imported recipes.
#include "recipes/exchange/recipe_store.h"

#include "core/text_files.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// The ingredient item every imported line starts with: "No Cost".
constexpr const char* kNoCostItem = "93";

bool RecipeNameTaken(Database& db, const std::string& name) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE Recipe = ? COLLATE NOCASE LIMIT 1", {name}).isNull();
}

}  // namespace

std::int64_t StoreImportedRecipe(Database& db, const ImportedRecipe& recipe) {
  const std::string name =
      FreeImportName(recipe.name, [&](const std::string& candidate) { return RecipeNameTaken(db, candidate); });
  std::string columns = "Recipe";
  std::string marks = "?";
  Params params{Variant(name)};
  for (const auto& [column, value] : recipe.header) {
    columns += ", \"" + std::string(column) + "\"";
    marks += ", ?";
    params.push_back(value);
  }
  db.execute("INSERT INTO tblrecipedetails (" + columns + ") VALUES (" + marks + ")", params);
  const std::int64_t id = db.lastInsertId();
  db.execute("UPDATE tblrecipedetails SET RecipeID = ? WHERE ID = ?", {Variant(std::to_string(id)), Variant(id)});
  std::int64_t step = 0;
  for (const ImportedIngredient& line : recipe.lines) {
    const StaticWeight weight = StaticWeightOf(line.unit, line.amountValue);
    const auto orNull = [](const std::optional<std::string>& v) { return v ? Variant(*v) : Variant(); };
    db.execute(
        "INSERT INTO tblingredients (Units, staticunits, Quantity, Static, Yield, yieldmetric, Ingredients, "
        "RecipeID, recipeid2, Steps, ingredid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(line.unit.word), Variant(line.unit.word), Variant(line.amount), Variant(line.amount),
         orNull(weight.yield), orNull(weight.yieldMetric), Variant(line.text), Variant(id),
         Variant(std::to_string(id)), Variant(++step), Variant(kNoCostItem)});
  }
  // Each line's link copy of its own id, for the whole recipe at once.
  if (!recipe.lines.empty())
    db.execute("UPDATE tblingredients SET ingredientid2 = CAST(ingredientid AS TEXT) WHERE RecipeID = ?", {Variant(id)});
  std::int64_t direction = 0;
  for (const std::string& text : recipe.directions) {
    ++direction;
    db.execute("INSERT INTO tbldirections (Directions, RecipeID, recipeid2, Steps, steps2) VALUES (?, ?, ?, ?, ?)",
               {Variant(text), Variant(id), Variant(std::to_string(id)), Variant(direction), Variant(direction)});
  }
  if (!recipe.directions.empty())
    db.execute("UPDATE tbldirections SET directionsid2 = CAST(directionsid AS TEXT) WHERE RecipeID = ?", {Variant(id)});
  return id;
}

RecipeImport StoreRecipeRecords(Database& db, const std::vector<ReadRecipeRecord>& records, std::string* storing) {
  RecipeImport result;
  Database::Transaction t(db);
  for (const ReadRecipeRecord& record : records) {
    if (record.recipe) {
      if (storing) *storing = record.recipe->name;
      result.ids.push_back(StoreImportedRecipe(db, *record.recipe));
    } else {
      result.problems.push_back("Recipe " + std::to_string(record.place) + ": " + record.reason);
    }
  }
  if (storing) storing->clear();
  t.commit();
  return result;
}

}  // namespace kelvaro
