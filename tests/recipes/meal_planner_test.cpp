// The meal planner's numbering, its meal-type type-ahead and the meals each
// grid lists.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "recipes/meals/fraMeal.h"
#include "recipes/meals/meal_plan_print.h"
#include "recipes/meals/meal_records.h"

namespace kelvaro {
namespace {

// Tabs 0 to 5 are Monday to Saturday, the tab plus 2, and tab 6 is Sunday as 1. The way back gives
// -1 for 9 and 0, which belong to no weekday tab.
TEST(MealPlannerTabs, TabsAndWeekdayNumbers) {
  // tab, weekday number (1 = Sunday); the Daily tab writes 9.
  const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {6, 1}, {7, 9}};
  for (const auto& [tab, weekday] : cases) {
    EXPECT_EQ(MealTabWeekday(tab), weekday) << tab;
    EXPECT_EQ(MealWeekdayTab(weekday), tab == 7 ? -1 : tab) << weekday;
  }
  EXPECT_EQ(MealWeekdayTab(0), -1);
}

// The selected length is the part filled in behind the typed letters: S and a give Sanwich with 7
// - 2 = 5 selected. Key 8 is backspace; it shortens the typed part and matches again, so S, a,
// backspace ends at Soup as S alone does.
TEST(MealPlannerTypeAhead, LastMatchingMealTypeWins) {
  struct Case {
    std::vector<int> keys;
    const char* text;
    int selected;
  };
  const Case cases[] = {
      {{'S'}, "Soup", 3}, {{'S', 'a'}, "Sanwich", 5}, {{'s', 'n'}, "snack", 3},
      {{'B'}, "Breakfast", 8}, {{'X'}, "X", 0},      {{'S', 'a', 8}, "Soup", 3}, {{'S', 8}, "", 0},
  };
  for (const Case& c : cases) {
    fraMeal w;
    for (int key : c.keys) {
      int k = key;
      w.cboType.onKeyPress(k);
      // The handler takes the key by reference and sets it to 0, even when no meal type matches.
      EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(w.cboType.text(), c.text) << c.text;
    EXPECT_EQ(w.cboType.selLength(), c.selected) << c.text;
  }
}

// Monday lists both meals of day 2 whatever their Daily text. The daily list leaves out Soup,
// whose "yes" is in small letters, and orders by type with the missing one first: Tea, Toast,
// Stew.
TEST(MealPlannerGrids, WeekdayByDayDailyByExactYesAndType) {
  testing::ShopApp t;
  t.db().execute(
      "INSERT INTO tblmeals (id, Date, Recipe, Type, Day, Daily, NoteID) VALUES "
      "(1, '1/5/2026 ', 'Stew', 'Dinner', 2, 'Yes', 'No'), (2, '1/12/2026 ', 'Soup', 'Lunch', 2, 'yes', 'No'), "
      "(3, '1/7/2026 ', 'Toast', 'Breakfast', 4, 'Yes', 'No'), (4, '1/7/2026 ', 'Tea', NULL, 9, 'Yes', NULL), "
      "(5, '', 'Cake', 'Appetizer', NULL, 'No', 'No')");
  const std::vector<MealRowCells> monday = ReadWeekdayMeals(t.db(), 2).cells;
  ASSERT_EQ(monday.size(), 2u);
  EXPECT_EQ(monday[0], (MealRowCells{"1/5/2026 ", "Stew", "", "Dinner", "No", "2", "1", "", "", "Yes"}));
  EXPECT_EQ(ReadWeekdayMeals(t.db(), 4).cells.size(), 1u);
  std::vector<std::string> daily;
  for (const MealRowCells& row : ReadDailyMeals(t.db()).cells) daily.push_back(row[1]);
  EXPECT_EQ(daily, (std::vector<std::string>{"Tea", "Toast", "Stew"}));
}

TEST(MealPlanPrint, LeadInsAndDayLabels) {
  // The number is right-aligned in four places with two spaces behind it, so one and two digits
  // line up.
  EXPECT_EQ(MealNumberLeadIn(1), "   1  ");
  EXPECT_EQ(MealNumberLeadIn(10), "  10  ");
  struct Case {
    std::optional<std::int64_t> day;
    const char* date;
    bool withDate;
    const char* label;
  };
  // Labels are padded to 4 characters without the date and 15 with it, so an empty date still
  // fills its column. Day 9 is no weekday, so the name comes from the date.
  const Case cases[] = {
      {5, "1/15/2026 ", false, "Thur"},
      {5, "1/15/2026 ", true, "Thur 1/15/2026 "},
      {2, "12/14/2026 ", true, "Mon 12/14/2026 "},
      {1, "", true, "Sun            "},
      {9, "1/14/2026 ", false, "Wed "},  // the date's weekday
      {std::nullopt, "", false, "    "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MealDayLabel({.date = c.date, .day = c.day}, c.withDate), c.label) << c.label;
  }
}

TEST(MealPlanPrint, DatesSortAsDates) {
  // As text, 1/10 would sort before 1/2. The two spellings of 1/2/2026 differ only in the trailing
  // space, and b is put in first, so the expected order isn't the input order.
  std::vector<PlannedMeal> meals = {{.date = "1/10/2026 "}, {.date = "1/2/2026 ", .recipe = "b"},
                                    {.date = "1/2/2026", .recipe = "a"}};
  SortMealList(meals, PlanSort::Date);
  EXPECT_EQ(meals[0].recipe, "a");
  EXPECT_EQ(meals[1].recipe, "b");
  EXPECT_EQ(meals[2].date, "1/10/2026 ");
}

}  // namespace
}  // namespace kelvaro
