// The planned meals (tblmeals) and the names the planner picks them from:
// every statement of the meal planner on the database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The meals of one weekday, in stored order.
std::vector<MealRowCells> ReadWeekdayMeals(Database& db, int weekday);
// The meals whose Daily is exactly "Yes", by meal type.
std::vector<MealRowCells> ReadDailyMeals(Database& db);

std::int64_t AddMeal(Database& db, const MealFields& meal);
// False when no meal has that id.
bool UpdateMeal(Database& db, std::int64_t id, const MealFields& meal);
void DeleteMeal(Database& db, std::int64_t id);
void DeleteAllMeals(Database& db);

}  // namespace kelvaro
