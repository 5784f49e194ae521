// The meal planner's statements.
#include "recipes/meals/meal_rows.h"

#include "platform/data/database.h"

namespace kelvaro {

namespace {

// The grid's column order; a field without a value gives an empty text.
constexpr const char* kRowColumns =
    "SELECT coalesce(Date, ''), coalesce(Recipe, ''), coalesce(Servings, ''), coalesce(Type, ''), "
    "coalesce(NoteID, ''), coalesce(Day, ''), id, coalesce(RecipeID, ''), coalesce(Note, ''), "
    "coalesce(Daily, '') FROM tblmeals ";

std::vector<MealRowText> readRows(Database& db, const std::string& sql, const Params& params) {
  std::vector<MealRowText> rows;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    std::string text;
    for (int c = 0; c < 10; ++c) {
      if (c) text += '\t';
      text += row.text(c);
    }
    rows.push_back(std::move(text));
  });
  return rows;
}

Params fieldParams(const MealFields& meal) {
  const bool hasNote = !meal.note.empty();
  return {Variant(meal.date),   Variant(meal.recipe),
          Variant(meal.servings), Variant(meal.type),
          Variant(meal.day),    Variant(meal.note),
          Variant(meal.daily ? "Yes" : "No"), Variant(hasNote ? "Yes" : "No"),
          Variant(meal.recipeId)};
}

std::vector<NamedId> readNames(Database& db, const std::string& sql) {
  std::vector<NamedId> names;
  db.forEachRowView(sql, {}, [&](const Database::RowView& row) {
    names.push_back({std::string(row.text(0)), row.integer(1).value_or(0)});
  });
  return names;
}

}  // namespace

std::vector<MealRowText> ReadWeekdayMeals(Database& db, int weekday) {
  return readRows(db, std::string(kRowColumns) + "WHERE Day = ? ORDER BY id", {Variant(std::int64_t{weekday})});
}

std::vector<MealRowText> ReadDailyMeals(Database& db) {
  return readRows(db, std::string(kRowColumns) + "WHERE Daily = 'Yes' COLLATE BINARY ORDER BY Type, id", {});
}

std::int64_t AddMeal(Database& db, const MealFields& meal) {
  db.execute(
      "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      fieldParams(meal));
  return db.lastInsertId();
}

bool UpdateMeal(Database& db, std::int64_t id, const MealFields& meal) {
  Params params = fieldParams(meal);
  params.emplace_back(id);
  return db.execute(
             "UPDATE tblmeals SET Date = ?, Recipe = ?, Servings = ?, Type = ?, Day = ?, Note = ?, Daily = ?, "
             "NoteID = ?, RecipeID = ? WHERE id = ?",
             params) > 0;
}

void DeleteMeal(Database& db, std::int64_t id) { db.execute("DELETE FROM tblmeals WHERE id = ?", {Variant(id)}); }

void DeleteAllMeals(Database& db) { db.execute("DELETE FROM tblmeals"); }

std::vector<NamedId> ReadRecipeNames(Database& db) {
  return readNames(db, "SELECT coalesce(recipe, ''), id FROM tblrecipedetails ORDER BY recipe");
}

std::vector<NamedId> ReadPlateNames(Database& db) {
  return readNames(db, "SELECT coalesce(plate, ''), id FROM tblplates ORDER BY plate");
}

std::optional<std::string> ReadRecipeServings(Database& db, std::int64_t recipeId) {
  std::optional<std::string> servings;
  db.forEachRowView("SELECT coalesce(servings, '') FROM tblrecipedetails WHERE id = ?", {Variant(recipeId)},
                    [&](const Database::RowView& row) { servings = row[0].toText(); });
  return servings;
}

bool RecipeHasName(Database& db, std::int64_t recipeId, const std::string& name) {
  return db.scalar("SELECT count(*) FROM tblrecipedetails WHERE id = ? AND recipe = ?",
                   {Variant(recipeId), Variant(name)})
             .toInt64() > 0;
}

}  // namespace kelvaro
