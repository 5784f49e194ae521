// The meal planner's statements.
#include "recipes/meals/meal_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

namespace {

// The columns a meal is read by, its id first: its writes check them.
constexpr const char* kMealColumns[] = {"id",       "Date", "Recipe",   "Servings", "Type",
                                        "NoteID",   "Day",  "RecipeID", "Note",     "Daily"};
constexpr const char* kMealRow =
    "SELECT id, Date, Recipe, Servings, Type, NoteID, Day, RecipeID, Note, Daily FROM tblmeals ";
// The grid's column order (Date, Recipe, Servings, Type, NoteID, Day, id,
// RecipeID, Note, Daily) as places of kMealColumns.
constexpr int kCellColumns[kMealRowCells] = {1, 2, 3, 4, 5, 6, 0, 7, 8, 9};

MealRows readRows(Database& db, const std::string& sql, const Params& params) {
  MealRows rows;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    MealRowCells& cells = rows.cells.emplace_back();
    cells.reserve(kMealRowCells);
    for (int c : kCellColumns) cells.emplace_back(row.text(c));
    std::vector<Variant>& read = rows.read.emplace_back();
    for (int c = 0; c < kMealRowCells; ++c) read.push_back(row[c]);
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

}  // namespace

MealRows ReadWeekdayMeals(Database& db, int weekday) {
  return readRows(db, std::string(kMealRow) + "WHERE Day = ? ORDER BY id", {Variant(std::int64_t{weekday})});
}

MealRows ReadDailyMeals(Database& db) {
  return readRows(db, std::string(kMealRow) + "WHERE Daily = 'Yes' COLLATE BINARY ORDER BY Type, id", {});
}

std::int64_t AddMeal(Database& db, const MealFields& meal) {
  db.execute(
      "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      fieldParams(meal));
  return db.lastInsertId();
}

bool UpdateMeal(Database& db, const std::vector<Variant>& read, const MealFields& meal) {
  // fieldParams' order as places of kMealColumns.
  constexpr std::size_t kFieldColumns[] = {1, 2, 3, 4, 6, 8, 9, 5, 7};
  const Params now = fieldParams(meal);
  std::vector<ColumnSet> set;
  for (std::size_t i = 0; i < now.size(); ++i)
    SetWhereDiffers(set, kMealColumns[kFieldColumns[i]], read[kFieldColumns[i]], now[i]);
  return UpdateRowAsRead(db, "tblmeals", kMealColumns, read, set);
}

bool DeleteMeal(Database& db, const std::vector<Variant>& read) {
  return DeleteRowAsRead(db, "tblmeals", kMealColumns, read);
}

void DeleteAllMeals(Database& db) {
  const RowWriteReason reason("rests on no row read: the user asks for every meal to go, whatever stands.");
  db.execute("DELETE FROM tblmeals");
}

}  // namespace kelvaro
