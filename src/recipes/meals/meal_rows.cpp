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

// The statement must begin with kRowColumns, since the loop below reads ten columns by their
// position.
std::vector<MealRowCells> readRows(Database& db, const std::string& sql, const Params& params) {
  std::vector<MealRowCells> rows;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    // The reference is used only within this call for one row, so it does not matter that a later
    // emplace_back may move the vector's elements.
    MealRowCells& cells = rows.emplace_back();
    cells.reserve(kMealRowCells);
    for (int c = 0; c < kMealRowCells; ++c) cells.emplace_back(row.text(c));
  });
  return rows;
}

// The nine values in the order in which both AddMeal and UpdateMeal name their columns. This is
// not the grid's order: NoteID comes after Daily here. A change to the order has to be made in
// both statements too.
Params fieldParams(const MealFields& meal) {
  const bool hasNote = !meal.note.empty();
  return {Variant(meal.date),   Variant(meal.recipe),
          Variant(meal.servings), Variant(meal.type),
          Variant(meal.day),    Variant(meal.note),
          Variant(meal.daily ? "Yes" : "No"), Variant(hasNote ? "Yes" : "No"),
          Variant(meal.recipeId)};
}

}  // namespace

std::vector<MealRowCells> ReadWeekdayMeals(Database& db, int weekday) {
  // kRowColumns ends in a space, so the WHERE can follow directly. The weekday is bound as a
  // parameter and not written into the text.
  return readRows(db, std::string(kRowColumns) + "WHERE Day = ? ORDER BY id", {Variant(std::int64_t{weekday})});
}

std::vector<MealRowCells> ReadDailyMeals(Database& db) {
  // Only the exact spelling "Yes" matches, which is what fieldParams writes for a daily meal.
  return readRows(db, std::string(kRowColumns) + "WHERE Daily = 'Yes' COLLATE BINARY ORDER BY Type, id", {});
}

std::int64_t AddMeal(Database& db, const MealFields& meal) {
  db.execute(
      "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      fieldParams(meal));
  // Must follow the INSERT directly on the same database, as another insert in between would
  // change the answer.
  return db.lastInsertId();
}

bool UpdateMeal(Database& db, std::int64_t id, const MealFields& meal) {
  Params params = fieldParams(meal);
  // The id goes in last, as the tenth value, because the WHERE holds the statement's last mark.
  params.emplace_back(id);
  return db.execute(
             "UPDATE tblmeals SET Date = ?, Recipe = ?, Servings = ?, Type = ?, Day = ?, Note = ?, Daily = ?, "
             "NoteID = ?, RecipeID = ? WHERE id = ?",
             params) > 0;
}

// An id that no meal has deletes nothing, and the caller is not told.
void DeleteMeal(Database& db, std::int64_t id) { db.execute("DELETE FROM tblmeals WHERE id = ?", {Variant(id)}); }

void DeleteAllMeals(Database& db) { db.execute("DELETE FROM tblmeals"); }

}  // namespace kelvaro
