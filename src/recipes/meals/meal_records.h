// The planned meals (tblmeals) and the names the planner picks them from:
// every statement of the meal planner on the database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Database;

// One planned meal as the planner writes it: texts, save the two numbers.
struct MealFields {
  std::string date;
  std::string recipe;
  std::string servings;
  std::string type;
  std::int64_t day = 0;  // 1 = Sunday ... 7 = Saturday (9: saved from the daily list)
  std::string note;
  bool daily = false;
  std::int64_t recipeId = 0;
};

// The ten grid columns of a meal, a text each: Date, Recipe, Servings,
// Type, NoteID, Day, id, RecipeID, Note, Daily.
constexpr int kMealRowCells = 10;
using MealRowCells = std::vector<std::string>;

// A stored meal, every column as read (a Null number as none).
struct MealRow {
  std::int64_t id = 0;
  std::string date;
  std::string recipe;
  std::string servings;
  std::string type;
  std::string noteId;  // "Yes" while it has a note
  std::optional<std::int64_t> day;
  std::optional<std::int64_t> recipeId;
  std::string note;
  std::string daily;  // "Yes" for the daily list
};
using LoadedMeal = RowAsRead<MealRow>;

// Meals as read: each one's cells and, beside them, the meal as read, what a
// write of it checks.
struct MealRows {
  std::vector<MealRowCells> cells;
  std::vector<LoadedMeal> read;
};

// The meals of one weekday, in stored order.
MealRows ReadWeekdayMeals(Database& db, int weekday);
// The meals whose Daily is exactly "Yes", by meal type.
MealRows ReadDailyMeals(Database& db);

std::int64_t AddMeal(Database& db, const MealFields& meal);
// The meal `shown` (a meal of MealRows) rewritten with what differs in
// `meal`, or deleted, only while it stands as read; ChangedElsewhere,
// nothing stored, when it changed or went meanwhile.
WriteOutcome UpdateMeal(Database& db, const LoadedMeal& shown, const MealFields& meal);
WriteOutcome DeleteMeal(Database& db, const LoadedMeal& shown);
void DeleteAllMeals(Database& db);

}  // namespace kelvaro
