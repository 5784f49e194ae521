// The one writer of imported recipes.
#include "recipes/exchange/recipe_store.h"

#include <algorithm>

#include "core/text_files.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/quantity.h"

namespace kelvaro {
namespace {

// The ingredient item every imported line starts with: "No Cost".
constexpr const char* kNoCostItem = "93";

constexpr std::size_t kRowsPerInsert = 32;

// The insert of that many ingredient lines, 1 to kRowsPerInsert.
const std::string& lineInsert(std::size_t rows) {
  static const std::vector<std::string> statements = [] {
    std::vector<std::string> all(kRowsPerInsert + 1);
    std::string sql =
        "INSERT INTO tblingredients (Units, staticunits, Quantity, Static, Yield, yieldmetric, Ingredients, "
        "RecipeID, recipeid2, Steps, ingredid) VALUES ";
    for (std::size_t n = 1; n <= kRowsPerInsert; ++n) {
      sql += n == 1 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
      all[n] = sql;
    }
    return all;
  }();
  return statements[rows];
}

bool RecipeNameTaken(Database& db, const std::string& name) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE Recipe = ? COLLATE NOCASE LIMIT 1", {name}).isNull();
}

bool overlong(std::string_view text) {
  if (text.size() <= static_cast<std::size_t>(kLongestFieldText)) return false;  // bytes: no more characters
  return Len(text) > kLongestFieldText;
}

}  // namespace

std::optional<std::string> OverlongValue(const ImportedRecipe& recipe) {
  if (overlong(recipe.name)) return "the name is too long";
  for (const auto& [column, value] : recipe.header) {
    if (column == "Notes" || !value.isText() || !overlong(value.toText())) continue;
    if (column.starts_with("Categoryname")) return "a category is too long";
    if (column == "Recipeby") return "the author is too long";
    if (column == "ServingType") return "the serving type is too long";
    return "the " + std::string(column) + " is too long";
  }
  for (const ImportedIngredient& line : recipe.lines)
    if (overlong(line.text) || overlong(line.unit.word)) return "an ingredient is too long";
  return std::nullopt;
}

std::optional<std::string> AmountOutOfRange(const ImportedRecipe& recipe) {
  for (const ImportedIngredient& line : recipe.lines) {
    const auto written = line.amount.empty() ? std::optional<double>(0) : ParseNumber(line.amount);
    if (!QuantityInRange(line.amountValue) || (written && !QuantityInRange(*written)))
      return "the amount \"" + Trim(line.amount) + "\" is out of range";
  }
  return std::nullopt;
}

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
  // The lines go in a few rows a statement: a whole book imports in seconds.
  std::int64_t step = 0;
  for (std::size_t first = 0; first < recipe.lines.size(); first += kRowsPerInsert) {
    const std::size_t rows = std::min(kRowsPerInsert, recipe.lines.size() - first);
    Params values;
    values.reserve(rows * 11);
    for (std::size_t k = first; k < first + rows; ++k) {
      const ImportedIngredient& line = recipe.lines[k];
      const StaticWeight weight = StaticWeightOf(line.unit, line.amountValue);
      const auto orNull = [](const std::optional<std::string>& v) { return v ? Variant(*v) : Variant(); };
      values.insert(values.end(), {Variant(line.unit.word), Variant(line.unit.word), Variant(line.amount),
                                   Variant(line.amount), orNull(weight.yield), orNull(weight.yieldMetric),
                                   Variant(line.text), Variant(id), Variant(std::to_string(id)), Variant(++step),
                                   Variant(kNoCostItem)});
    }
    db.execute(lineInsert(rows), values);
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
    std::optional<std::string> refused;
    if (record.recipe) refused = AmountOutOfRange(*record.recipe);
    if (record.recipe && !refused) {
      if (storing) *storing = record.recipe->name;
      result.ids.push_back(StoreImportedRecipe(db, *record.recipe));
    } else {
      result.problems.push_back("Recipe " + std::to_string(record.place) + ": " + (refused ? *refused : record.reason));
    }
  }
  if (storing) storing->clear();
  t.commit();
  return result;
}

}  // namespace kelvaro
