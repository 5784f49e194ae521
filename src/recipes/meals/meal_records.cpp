// The meal planner's statements.
#include "recipes/meals/meal_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

// Null and Empty are caught before CStr, so in a MealRow a missing text and an empty one look the
// same.
std::string textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

template <std::string MealRow::*member>
RowColumn<MealRow> textColumn(const char* name) {
  // The member is a template argument, so neither lambda captures anything. The first reads the
  // field for a write, the second fills it from a loaded value.
  return {name, [](const MealRow& r) { return Variant(r.*member); },
          [](MealRow& r, const Variant& v) { r.*member = textOf(v); }};
}
template <std::optional<std::int64_t> MealRow::*member>
RowColumn<MealRow> numberColumn(const char* name) {
  return {name, [](const MealRow& r) { return r.*member ? Variant(*(r.*member)) : Variant(); },
          [](MealRow& r, const Variant& v) {
            // A missing number stays none and does not become 0. The getter above turns none back
            // into a default Variant, so the difference survives both ways.
            r.*member = v.isNull() || v.isEmpty() ? std::nullopt : std::optional(v.toInt64());
          }};
}

// The meal's row: every column the planner reads and writes, its id first.
const RowDef<MealRow>& mealRow() {
  // Built on the first call and shared from then on. The id has to stay first: AddMeal passes 1 to
  // skip exactly that column.
  static const RowDef<MealRow> def(
      "tblmeals", {{"id", [](const MealRow& r) { return Variant(r.id); },
                    [](MealRow& r, const Variant& v) { r.id = v.toInt64(); }},
                   textColumn<&MealRow::date>("Date"), textColumn<&MealRow::recipe>("Recipe"),
                   textColumn<&MealRow::servings>("Servings"), textColumn<&MealRow::type>("Type"),
                   textColumn<&MealRow::noteId>("NoteID"), numberColumn<&MealRow::day>("Day"),
                   numberColumn<&MealRow::recipeId>("RecipeID"), textColumn<&MealRow::note>("Note"),
                   textColumn<&MealRow::daily>("Daily")});
  return def;
}

// None gives an empty cell, which the grid can tell from a stored "0".
std::string numberText(const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : std::string(); }

// The grid's cells of a meal: Date, Recipe, Servings, Type, NoteID, Day, id,
// RecipeID, Note, Daily.
MealRowCells cellsOf(const MealRow& m) {
  // The cells go by position, with the id as text at index 6. The order must match the one listed
  // for MealRowCells.
  return {m.date, m.recipe, m.servings, m.type, m.noteId, numberText(m.day), std::to_string(m.id),
          numberText(m.recipeId), m.note, m.daily};
}

MealRows readRows(Database& db, const std::string& where, const Params& params, const std::string& orderBy) {
  MealRows rows;
  rows.read = mealRow().load(db, where, params, orderBy);
  // One cell row is added per meal read, in the same order, so cells[i] and read[i] are the same
  // meal.
  for (const LoadedMeal& meal : rows.read) rows.cells.push_back(cellsOf(meal.row));
  return rows;
}

// `row` with the planner's fields of `meal`.
MealRow withFields(MealRow row, const MealFields& meal) {
  // The row came in by value, so the caller's copy stays as it was. The id is not assigned: an
  // update keeps the shown meal's id, a new meal the default 0.
  row.date = meal.date;
  row.recipe = meal.recipe;
  row.servings = meal.servings;
  row.type = meal.type;
  // Worked out from the note itself, so the flag and the text cannot disagree in what is written.
  row.noteId = meal.note.empty() ? "No" : "Yes";
  row.day = meal.day;
  row.recipeId = meal.recipeId;
  row.note = meal.note;
  // The exact spelling matters: ReadDailyMeals compares with 'Yes' byte for byte.
  row.daily = meal.daily ? "Yes" : "No";
  return row;
}

}  // namespace

MealRows ReadWeekdayMeals(Database& db, int weekday) {
  // A meal whose Day is Null equals no weekday in SQL and is not returned, nor is one saved with 9
  // when 1 to 7 is asked for.
  return readRows(db, "Day = ?", {Variant(std::int64_t{weekday})}, "id");
}

// The binary collation leaves out "yes" or "YES". Meals of the same type follow in id order.
MealRows ReadDailyMeals(Database& db) { return readRows(db, "Daily = 'Yes' COLLATE BINARY", {}, "Type, id"); }

std::int64_t AddMeal(Database& db, const MealFields& meal) {
  // Starting at column 1 leaves the id out, so the database assigns it. The column list below must
  // start at the same column, or values land under the wrong names.
  const Params fields = mealRow().values(withFields({}, meal), 1);
  std::string marks;
  // One mark per value, with a comma before all but the first: three values give "?, ?, ?".
  for (std::size_t i = 0; i < fields.size(); ++i) marks += i == 0 ? "?" : ", ?";
  db.execute("INSERT INTO tblmeals (" + mealRow().columnList(1) + ") VALUES (" + marks + ")", fields);
  return db.lastInsertId();
}

WriteOutcome UpdateMeal(Database& db, const LoadedMeal& shown, const MealFields& meal) {
  // The copy keeps everything that was read along with the meal, and only its row is replaced.
  // That lets save compare the new values with those read.
  LoadedMeal changed = shown;
  changed.row = withFields(shown.row, meal);
  return mealRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteMeal(Database& db, const LoadedMeal& shown) {
  return mealRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

void DeleteAllMeals(Database& db) {
  // A named object, so it lives until the function returns and is still in place while the DELETE
  // runs.
  const RowWriteReason reason("rests on no row read: the user asks for every meal to go, whatever stands.");
  db.execute("DELETE FROM tblmeals");
}

}  // namespace kelvaro
