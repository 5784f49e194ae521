// fraMeal, "Meal Planner": meals (a recipe or a menu item, servings, meal
// type, note) planned on dates, listed on a tab per weekday and a "Daily"
// tab. The editor band at the top adds a meal, or updates the one loaded
// from a grid row (cmdAdd's caption "Update" shows that mode); the copy
// button stores the loaded meal again on a date picked in fraCalendar. The
// handlers are split by topic: the window and its lists (fraMeal.cpp), the
// grids (meal_grid.cpp), the editor and the row load (meal_editor.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"
#include "recipes/edit_mode.h"
#include "recipes/meals/meal_records.h"

namespace kelvaro {

class App;
class Database;

// Weekday numbers count 1 = Sunday ... 7 = Saturday; tab 0 "Mon" stands for
// 2, tab 6 "Sun" for 1, tab 7 "Daily" writes 9.
constexpr int kDailyTab = 7;
int MealTabWeekday(int tab);
int MealWeekdayTab(int weekday);  // -1 outside 1..7

class fraMeal : public Form {
 public:
  fraMeal();
  App& app() const { return *Form::app(); }

  CommandButton Command7{this, "Command7"};
  Label lblDate{this, "lblDate"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  ComboBox cboRecipe{this, "cboRecipe"};
  Label Label3{this, "Label3"};
  TextBox txtServings{this, "txtServings"};
  Label Label1{this, "Label1"};
  ComboBox cboType{this, "cboType"};
  Label Label4{this, "Label4"};
  TextBox Text1{this, "Text1"};
  Label lblID{this, "lblID"};
  Label lblDay{this, "lblDay"};
  Label lblRecipeID{this, "lblRecipeID"};
  CheckBox Check1{this, "Check1"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdAdd{this, "cmdAdd"};
  TabControl SSTab1{this, "SSTab1"};
  ControlArray<Grid> flxg{this, "flxg", 8};
  CommandButton cmdExit{this, "cmdExit"};

  Menu mnuFile{this, "mnuFile"};
  Menu mnuPrintOpts{this, "mnuPrintOpts"};
  Menu mnuPrintToday{this, "mnuPrintToday"};
  Menu mnuPrint{this, "mnuPrint"};
  Menu mnuDaily{this, "mnuDaily"};
  Menu mnuPrintDate{this, "mnuPrintDate"};
  Menu mnuPMealtype{this, "mnuPMealtype"};
  Menu mnuShop{this, "mnuShop"};
  Menu mnuDeleteMeals{this, "mnuDeleteMeals"};
  Menu mnuExit{this, "mnuExit"};

  // Refills the Daily grid while its tab is shown, else the grid of the
  // weekday in lblDay.
  void RefreshMeal();
  void SSTab1_Click(int previousTab);

  void Option1_Click();
  void Option2_Click();
  void cboRecipe_Click();
  void cmdAdd_Click();
  void cmdDelete_Click();
  void mnuDeleteMeals_Click();
  void Command2_Click();
  void Command7_Click();
  void Command1_Click();
  // The picked day's copy: the loaded meal stored again as a new meal.
  void storeCopy();
  // The weekday the editor adds to (none: no day chosen), and the hidden
  // lblDay drawn from it.
  void setDay(std::optional<std::int64_t> weekday);
  void flxg_Click();
  void mnuShop_Click();
  // The five print commands: the meal plan print dialog opened in one mode.
  void printPlan(const Menu& command);
  void cmdExit_Click();

  Grid& shownGrid() { return flxg(SSTab1.tab()); }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // Lays a grid out (the weekday or the daily columns) and fills it.
  void layoutGrid(int tab);
  void fillGrid(Database& db, int tab);
  void fillNames(bool plates);
  void resetEditor();  // add mode, the typed fields empty, Check1 unticked
  void setMode(EditMode mode);  // the mode, and cmdAdd drawn from it
  EditMode mode_ = EditMode::Add;
  // The meal last loaded from a grid: its key and its recipe's (hidden
  // lblID and lblRecipeID show them).
  std::optional<std::int64_t> day_;
  std::int64_t loadedId_ = 0;
  std::optional<LoadedMeal> loaded_;  // as read: what Update and Delete rest on
  std::int64_t loadedRecipeId_ = 0;
  std::string loadedRecipe_;  // the name of the meal last loaded from a grid
  bool filling_ = false;     // a refill's own selection changes load no row
  // Each tab's meals as read, by data row: the row load reads them, not the cells.
  std::array<MealRows, 8> rows_;
  // Told that the loaded meal changed elsewhere; the grid shown as it
  // stands, the meal loaded again while it is there.
  void showChangedElsewhere();
  // The grid as the shop now holds it, the meal loaded last loaded again
  // while it stands.
  void showAsItStands();
};

}  // namespace kelvaro
