// The printed meal plans.
#include "recipes/meals/meal_plan_print.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/report_lines.h"
#include "core/text_helpers.h"
#include "platform/data/database.h"
#include "platform/print/printer.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// The characters a recipe's name keeps on a line that its figures fill.
constexpr std::size_t kLeastRecipe = 20;

// A date sorts as a date; an unreadable one after every date, by its text.
std::pair<double, std::string> dateKey(const std::string& text) {
  // A readable date carries an empty text, so two meals on the same date tie here and the next
  // part of the key decides between them.
  if (const auto date = ParseDateTime(Trim(text))) return {date->serial, ""};
  // HUGE_VAL is greater than any finite serial, which puts these meals last. The text is kept
  // untrimmed and orders them among themselves.
  return {HUGE_VAL, text};
}

// Every sort yields the same tuple type, so one function serves all three. A part that a sort does
// not use holds the same constant for each meal and ties. Meal gives recipe, then date; MealType
// gives type, then recipe; Date gives date, then recipe. Names are compared in lower case.
auto sortKey(const PlannedMeal& m, PlanSort sort) {
  const std::string& first = sort == PlanSort::MealType ? m.type : m.recipe;
  return std::tuple(sort == PlanSort::Date ? dateKey(m.date) : std::pair<double, std::string>{0, LCase(first)},
                    LCase(sort == PlanSort::MealType ? m.recipe : std::string()),
                    sort == PlanSort::Meal ? dateKey(m.date) : std::pair<double, std::string>{0, ""},
                    LCase(sort == PlanSort::Date ? m.recipe : std::string()));
}

// Sunday (1) first; a day outside 1..7 goes by its date's weekday.
int weekdayOf(const PlannedMeal& m) {
  // The range is checked on the 64-bit value before it is narrowed to int. A stored 9 fails it and
  // falls through to the date.
  if (m.day && *m.day >= 1 && *m.day <= 7) return static_cast<int>(*m.day);
  if (const auto date = ParseDateTime(Trim(m.date))) return Weekday(*date);
  // 8 is past Saturday's 7, so a meal with neither a usable day nor a readable date sorts after
  // the whole week, and MealDayLabel gives it blanks.
  return 8;
}

}  // namespace

std::vector<PlannedMeal> ReadPlannedMeals(Database& db) {
  std::vector<PlannedMeal> meals;
  // The six texts come back as '' where the column is Null. Day is selected bare, as its field is
  // the optional one.
  db.forEachRowView(
      "SELECT coalesce(Date, ''), coalesce(Recipe, ''), coalesce(Servings, ''), coalesce(Type, ''), "
      "coalesce(Note, ''), coalesce(Daily, ''), Day FROM tblmeals ORDER BY id",
      {}, [&](const Database::RowView& r) {
        // The values fill PlannedMeal by position, so the SELECT list, these indexes and the order
        // of the struct's fields must change together.
        meals.push_back({std::string(r.text(0)), std::string(r.text(1)), r[2].toText(), std::string(r.text(3)),
                         std::string(r.text(4)), std::string(r.text(5)), r.integer(6)});
      });
  return meals;
}

namespace {

// Sorts by keys worked out once per meal.
template <class Key>
void sortBy(std::vector<PlannedMeal>& meals, Key key) {
  using K = decltype(key(meals.front()));
  // Each key travels with the index of its meal, so the sort moves these pairs and leaves the
  // meals in place until the order is known.
  std::vector<std::pair<K, std::size_t>> keyed;
  keyed.reserve(meals.size());
  for (std::size_t i = 0; i < meals.size(); ++i) keyed.emplace_back(key(meals[i]), i);
  // Only the key is compared, and the sort is stable: meals with equal keys keep the order they
  // came in. The projection returns a reference, so no key is copied per comparison.
  std::ranges::stable_sort(keyed, {}, [](const auto& k) -> const K& { return k.first; });
  std::vector<PlannedMeal> sorted;
  sorted.reserve(meals.size());
  // Each index occurs once in keyed, so no meal is read again after it has been moved from.
  for (const auto& k : keyed) sorted.push_back(std::move(meals[k.second]));
  meals = std::move(sorted);
}

}  // namespace

void SortMealList(std::vector<PlannedMeal>& meals, PlanSort sort) {
  if (meals.empty()) return;
  sortBy(meals, [sort](const PlannedMeal& m) { return sortKey(m, sort); });
}

void SortMealWeek(std::vector<PlannedMeal>& meals, PlanSort sort) {
  if (meals.empty()) return;
  // The weekday leads the key, so the chosen sort only orders meals within one day. A Sunday stew
  // (1) comes before a Monday apple pie (2) even when sorting by recipe.
  sortBy(meals, [sort](const PlannedMeal& m) { return std::tuple(weekdayOf(m), sortKey(m, sort)); });
}

std::string MealNumberLeadIn(std::int64_t number) {
  // One digit gets three spaces before it and two digits get two, so both make 6 characters and
  // the recipes line up. From 100 on the lead-in is 7 wide.
  return (number < 10 ? "   " : "  ") + std::to_string(number) + "  ";
}

std::string MealDayLabel(const PlannedMeal& meal, bool withDate) {
  static const char* const kLabels[] = {"Sun ", "Mon ", "Tue ", "Wed ", "Thur ", "Fri ", "Sat "};
  const int weekday = weekdayOf(meal);
  // Weekdays count from 1 and the array from 0: Sunday is 1 and takes entry 0. The test keeps 8
  // from reading past the array.
  std::string label = weekday <= 7 ? kLabels[weekday - 1] : "";
  if (withDate) label += meal.date;
  // The resize cuts as well as pads. Without the date "Thur " loses its space to fit 4; with it
  // "Thur 12/25/2024" fills the 15 exactly and "Mon 12/25/2024" gets one space.
  label.resize(withDate ? 15 : 4, ' ');
  return label;
}

MealPlanPrint::MealPlanPrint(Printer& printer, bool withType, bool weekly)
    : p_(printer),
      pages_(printer, {.indent = 24, .blankAbove = true}, [&p = printer] { p.setFontBold(true); }),
      withType_(withType),
      weekly_(weekly) {}

// The font name is set here and not in meal(), so the header has to be printed before the meals.
// It leaves the printer at 12 points with bold and underline off.
void MealPlanPrint::header(int blankLines, const std::string& title) {
  p_.setFontName("Courier New");
  for (int i = 0; i < blankLines; ++i) p_.print();
  p_.setFontSize(16);
  p_.setFontBold(true);
  p_.setFontUnderline(true);
  p_.print({spc(3), title});
  p_.setFontUnderline(false);
  p_.setFontBold(false);
  p_.setFontSize(12);
  p_.print();
}

void MealPlanPrint::meal(const std::string& leadIn, const PlannedMeal& m) {
  // The lines to reserve follow from this: a blank line and the meal line make 2, a note adds one,
  // and the weekly plan adds one more for the blank line after the note.
  const bool note = !m.note.empty();
  // A new page when the whole meal block would not fit on this one.
  pages_.makeRoom(2 + (note ? (weekly_ ? 2 : 1) : 0));
  p_.setFontBold(false);
  p_.setFontSize(12);
  p_.print();
  // The servings and the type stay on the page: a recipe name that would
  // push them past its edge gives up the columns.
  const std::string rest = " , " + m.servings + (withType_ ? " , " + m.type : std::string());
  const auto name = static_cast<std::size_t>(Len(m.recipe));
  // The columns the line needs uncut: a lead-in of 6, a rest of 4 (" , 4") and a name of 30 make
  // 40.
  const auto length = static_cast<std::size_t>(Len(leadIn) + Len(rest)) + name;
  // keepLine holds the position on the line, so three prints form one line and only the recipe's
  // name is bold.
  p_.print({leadIn, keepLine});
  p_.setFontBold(true);
  p_.print({FitText(m.recipe, WidthWithin(name, length, LineColumns(p_), kLeastRecipe)), keepLine});
  p_.setFontBold(false);
  p_.print({rest});
  if (!note) return;
  p_.setFontBold(true);
  p_.setFontSize(10);
  p_.print({spc(weekly_ ? 9 : 7), "Note: ", keepLine});
  p_.setFontBold(false);
  p_.print({m.note});
  // Printed while the font is still at 10 points; the size goes back to 12 afterwards, as it
  // stands after a meal without a note.
  if (weekly_) p_.print();
  p_.setFontSize(12);
}

void MealPlanPrint::end() { p_.endDoc(); }

}  // namespace kelvaro
