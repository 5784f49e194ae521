// The recipe book's queries. Ids reach them as bound values like any other.
#include "recipes/recipe_rows.h"

#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

// The text of an id field as the list's item data; no number gives 0.
std::int64_t IdOf(const Variant& v) {
  // Null and empty are settled before the parse, so a row without an id gives an entry with item
  // data 0.
  if (v.isNull() || v.isEmpty()) return 0;
  const auto n = ParseNumber(v.toTextOrEmpty());
  return n ? static_cast<std::int64_t>(*n) : 0;
}

// Reads by position: each query passed in must select the name first and the id second. Entries
// keep the order of the query's own ORDER BY.
std::vector<ListControl::Item> ReadEntries(Database& db, const std::string& sql, const Params& params) {
  std::vector<ListControl::Item> entries;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) {
    entries.push_back({row[0].toTextOrEmpty(), IdOf(row[1])});
  });
  return entries;
}

}  // namespace

std::vector<ListControl::Item> ReadRecipeList(Database& db) {
  return ReadEntries(db, "SELECT Recipe, RecipeID FROM tblrecipedetails ORDER BY Recipe", {});
}

std::vector<ListControl::Item> ReadRecipeListInCategory(Database& db, const std::string& category) {
  std::string where;
  // The numbered ?1 lets one bound value serve all eight comparisons: "Categoryname = ?1 OR
  // Categoryname2 = ?1" and so on. Being one WHERE over one table, it lists a recipe once even
  // when two of its slots match.
  for (const char* field : {"Categoryname", "Categoryname2", "Categoryname3", "Categoryname4", "Categoryname5",
                            "Categoryname6", "Categoryname7", "Categoryname8"})
    where += std::string(where.empty() ? "" : " OR ") + field + " = ?1";
  return ReadEntries(db, "SELECT Recipe, RecipeID FROM tblrecipedetails WHERE " + where + " ORDER BY Recipe",
                     {Variant(category)});
}

// The row must exist before its id is known, so RecipeID takes a second statement; the transaction
// commits both together.
std::int64_t AddNewRecipeRecord(Database& db) {
  Database::Transaction t(db);
  db.execute("INSERT INTO tblrecipedetails (Recipe) VALUES (NULL)");
  const std::int64_t id = db.lastInsertId();
  // The new id is bound in two forms: for id 42, the text "42" goes into RecipeID and the number
  // 42 finds the row.
  db.execute("UPDATE tblrecipedetails SET RecipeID = ?1 WHERE ID = ?2", {Variant(std::to_string(id)), Variant(id)});
  t.commit();
  return id;
}

std::optional<RecipeHeader> ReadRecipeHeader(Database& db, std::int64_t id) {
  std::optional<RecipeHeader> header;
  db.forEachRow(
      "SELECT Recipe, Recipeby, Servings, ServingType, PrepTime, Notes, picturepath, YieldType "
      "FROM tblrecipedetails WHERE ID = ?1",
      {Variant(id)}, [&](const std::vector<Variant>& r) {
        // Filled by position, so the SELECT's column order must follow the field order of
        // RecipeHeader; a swapped pair would still compile.
        header = RecipeHeader{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
      });
  return header;
}

bool RecipeHasIngredients(Database& db, std::int64_t id) {
  // The selected constant is never null, so a null result means no line matched.
  return !db.scalar("SELECT 1 FROM tblingredients WHERE RecipeID = ?1 LIMIT 1", {Variant(id)}).isNull();
}

std::vector<IngredientLine> ReadIngredientLines(Database& db, std::int64_t id, bool scaled) {
  std::vector<IngredientLine> lines;
  // Both queries give quantity, units, ingredients and steps in that order, so one row reader
  // serves them.
  const std::string sql =
      scaled ? "SELECT multiple, units, ingredients, steps FROM sqlvevododozo WHERE recipeid = ?1"
             : "SELECT Quantity, Units, Ingredients, Steps FROM tblingredients WHERE RecipeID = ?1 "
               "ORDER BY ingredientid";
  db.forEachRow(sql, {Variant(id)}, [&](const std::vector<Variant>& r) {
    lines.push_back({r[0], r[1].toTextOrEmpty(), r[2].toTextOrEmpty(), r[3]});
  });
  return lines;
}

std::vector<Direction> ReadDirections(Database& db, std::int64_t id) {
  std::vector<Direction> directions;
  db.forEachRow("SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ?1 ORDER BY directionsid",
                {Variant(id)}, [&](const std::vector<Variant>& r) { directions.push_back({r[0], r[1]}); });
  return directions;
}

std::string TotalYieldText(Database& db, std::int64_t id) {
  // SQL's sum skips nulls and is itself null when nothing is left to add: yields 1.5, null and 2
  // give 3.5, while no yields give empty text, not "0".
  const Variant total = db.scalar("SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1", {Variant(id)});
  return total.isNull() ? std::string() : NumberToText(total.toDouble());
}

void ResetNewServings(Database& db, std::int64_t id) {
  // One statement sets both columns, and RecipeID gets the same text form of the id that
  // AddNewRecipeRecord stores.
  db.execute("UPDATE tblrecipedetails SET newservings = Servings, RecipeID = CAST(ID AS TEXT) WHERE ID = ?1",
             {Variant(id)});
}

void SaveYieldType(Database& db, std::int64_t id, const std::string& yieldType) {
  db.execute("UPDATE tblrecipedetails SET YieldType = ?1 WHERE ID = ?2", {Variant(yieldType), Variant(id)});
}

}  // namespace kelvaro
