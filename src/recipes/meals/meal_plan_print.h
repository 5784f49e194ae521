// The printed meal plans: the meals of a mode in their order and the pieces
// every plan prints (the header, the page break, the meal block).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/page_frame.h"

namespace kelvaro {

class Database;

struct PlannedMeal {
  std::string date{}, recipe{}, servings{}, type{}, note{}, daily{};
  std::optional<std::int64_t> day{};
};

enum class PlanSort { Meal, MealType, Date };

// Every planned meal, in stored order.
std::vector<PlannedMeal> ReadPlannedMeals(Database& db);

// The list modes' order: by recipe, by type then recipe, or by date (as a
// date) then recipe.
void SortMealList(std::vector<PlannedMeal>& meals, PlanSort sort);
// The weekly order: by weekday (Sunday first), then as the sort says.
void SortMealWeek(std::vector<PlannedMeal>& meals, PlanSort sort);

// "   1  " up to 9, "  10  " from 10 on.
std::string MealNumberLeadIn(std::int64_t number);
// "Mon " ... "Sun " ("Thur" cut to 4) by the meal's day, else its date's
// weekday, else blanks; with the date, the label and the stored date in 15
// characters.
std::string MealDayLabel(const PlannedMeal& meal, bool withDate);

class MealPlanPrint {
 public:
  MealPlanPrint(Printer& printer, bool withType, bool weekly);
  void header(int blankLines, const std::string& title);
  void meal(const std::string& leadIn, const PlannedMeal& meal);
  void end();

 private:
  Printer& p_;
  PageFrame pages_;
  bool withType_;
  bool weekly_;
};

}  // namespace kelvaro
