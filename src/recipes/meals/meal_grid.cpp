// fraMeal: the ten-column grids, the tab change and RefreshMeal.
#include "recipes/meals/fraMeal.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "platform/app/app.h"
#include "recipes/meals/meal_records.h"

namespace kelvaro {

namespace {

struct GridColumn {
  const char* header;
  int weekdayWidth;
  const char* dailyHeader;
  int dailyWidth;
  bool left;
};

// Columns 0-4 are shown; 5-9 (Day, id, RecipeID, Note, Daily) lie beyond the
// visible width and carry the rest of the meal for the row load.
constexpr GridColumn kShownColumns[] = {
    {"Date", 1000, "", 10, false},
    {"Meal/Recipe", 3100, "Meal/Recipe", 3500, true},
    {"Serving", 1300, "Serving", 1500, true},
    {"Meal Type", 1300, "Meal Type", 1700, true},
    {"Note", 900, "Note", 900, false},
};
constexpr int kLeftCentre = 1;  // flexAlignLeftCenter

}  // namespace

void fraMeal::layoutGrid(int tab) {
  Grid& grid = flxg(tab);
  const bool daily = tab == kDailyTab;
  grid.clear();
  grid.setRows(1);
  rows_[static_cast<std::size_t>(tab)] = {};
  grid.setCols(kMealRowCells);
  for (int c = 0; c < 5; ++c) {
    const GridColumn& column = kShownColumns[c];
    grid.setColWidth(c, daily ? column.dailyWidth : column.weekdayWidth);
    grid.setTextMatrix(0, c, daily ? column.dailyHeader : column.header);
    if (column.left) grid.setColAlignment(c, kLeftCentre);
  }
}

void fraMeal::fillGrid(Database& db, int tab) {
  layoutGrid(tab);
  Grid& grid = flxg(tab);
  MealRows& rows = rows_[static_cast<std::size_t>(tab)];
  rows = tab == kDailyTab ? ReadDailyMeals(db) : ReadWeekdayMeals(db, MealTabWeekday(tab));
  filling_ = true;
  grid.addRows(rows.cells);
  filling_ = false;
}

void fraMeal::RefreshMeal() {
  const int shown = SSTab1.tab();
  const int tab = shown == kDailyTab ? kDailyTab : MealWeekdayTab(static_cast<int>(day_.value_or(0)));
  if (tab < 0) return;
  App& a = app();
  const StepScope step(a);
  a.guard("RefreshMeal", [&] { fillGrid(MainDatabase(a), tab); });
}

void fraMeal::SSTab1_Click(int /*previousTab*/) {
  const int tab = SSTab1.tab();
  Check1.setValue(0);
  setDay(MealTabWeekday(tab));
  App& a = app();
  const StepScope step(a);
  a.guard("SSTab1_Click", [&] { fillGrid(MainDatabase(a), tab); });
}

}  // namespace kelvaro
