// The multi-serving print's SQL.
#include "recipes/servings_records.h"

#include "platform/data/database.h"

namespace kelvaro {

std::int64_t CountIngredientLines(Database& db, std::int64_t id) {
  std::int64_t count = 0;
  db.forEachRowView("SELECT COUNT(*) FROM tblingredients WHERE RecipeID = ?1", {Variant(id)},
                    [&](const Database::RowView& r) { count = r[0].toInt64(); });
  return count;
}

std::vector<ServingLine> ReadServingLines(Database& db, std::int64_t id, const std::array<double, 6>& amounts) {
  // query1's lines, each quantity scaled as query1 scales it, to the amounts
  // chosen for this print rather than to the ones stored with the recipe.
  std::string sql = "SELECT i.Units, i.Ingredients";
  for (int i = 0; i < 6; ++i)
    sql += ", CAST(i.Quantity AS REAL) * CAST(?" + std::to_string(i + 2) + " AS REAL) / r.Servings";
  const Params params{Variant(id),         Variant(amounts[0]), Variant(amounts[1]), Variant(amounts[2]),
                      Variant(amounts[3]), Variant(amounts[4]), Variant(amounts[5])};
  sql +=
      " FROM tblingredients AS i JOIN tblrecipedetails AS r ON r.ID = i.RecipeID WHERE i.RecipeID = ?1"
      " ORDER BY i.Steps, i.ingredientid";
  std::vector<ServingLine> lines;
  db.forEachRowView(sql, params, [&](const Database::RowView& r) {
    auto text = [&](int c) { return r.isNull(c) ? std::string() : r[c].toTextOrEmpty(); };
    ServingLine line{text(0), text(1), {}};
    for (int i = 0; i < 6; ++i) line.amounts[i] = text(2 + i);
    lines.push_back(std::move(line));
  });
  return lines;
}

}  // namespace kelvaro
