// fraMeal: the window, its two name lists, the type-ahead and closing.
#include "recipes/meals/fraMeal.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/field_limits.h"
#include "core/input/type_ahead.h"
#include "core/printer_check.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "recipes/meals/fraMealHeading.h"
#include "recipes/meals/meal_records.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

int MealTabWeekday(int tab) { return tab == 6 ? 1 : tab + 2; }

int MealWeekdayTab(int weekday) {
  if (weekday == 1) return 6;
  return weekday >= 2 && weekday <= 7 ? weekday - 2 : -1;
}

fraMeal::fraMeal() : Form("fraMeal") {
  layoutControls();
  LimitBoxesToFields({{cboRecipe, "tblmeals", "Recipe"},
                      {txtServings, "tblmeals", "Servings"},
                      {cboType, "tblmeals", "Type"},
                      {Text1, "tblmeals", "Note"}});
  Option1.onClick = [this] { Option1_Click(); };
  Option2.onClick = [this] { Option2_Click(); };
  cboRecipe.onClick = [this] { cboRecipe_Click(); };
  for (ComboBox* box : {&cboRecipe, &cboType})
    box->onKeyPress = [box](int& key) {
      autocomplete(*box, key);
      key = 0;
    };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  SSTab1.onTabClick = [this](int previous) { SSTab1_Click(previous); };
  flxg.forEach([this](Grid& grid, int) {
    grid.onClick = [this] { flxg_Click(); };
    grid.onSelChange = [this] { flxg_Click(); };
    grid.onDblClick = [this] { cmdDelete.press(); };
  });
  mnuShop.onClick = [this] { mnuShop_Click(); };
  for (Menu* command : {&mnuPrintToday, &mnuPrint, &mnuDaily, &mnuPrintDate, &mnuPMealtype})
    command->onClick = [this, command] { printPlan(*command); };
  mnuDeleteMeals.onClick = [this] { mnuDeleteMeals_Click(); };
  mnuExit.onClick = [this] { cmdExit.press(); };
}

void fraMeal::layoutControls() {
  setCaption("Meal Planner");
  const int width = 8310 + frameWidth();
  move(0, 0, width, 7320 + frameHeight());
  // In tab order: Date, recipe, servings, type, note, daily, ADD, delete, Exit.
  const DesignRow design[] = {
      {&Command7, nullptr, 0, 120, 240, 1335, 252, "Date", 8.25, true},
      {&cboRecipe, nullptr, 0, 1560, 480, 3375, 315, nullptr, 8.25, false},
      {&txtServings, nullptr, 0, 5040, 480, 1335, 288, nullptr, 8.25, false},
      {&cboType, nullptr, 0, 6480, 480, 1332, 315, nullptr, 8.25, false},
      {&Text1, nullptr, 0, 1560, 840, 6255, 285, nullptr, 8.25, false},
      {&Check1, nullptr, 0, 4920, 1200, 2655, 255, nullptr, 8.25, false},
      {&cmdAdd, nullptr, 0, 6480, 1680, 975, 375, "ADD", 8.25, true},
      {&cmdDelete, nullptr, 0, 480, 1680, 1215, 375, "Delete", 8.25, false},
      {&cmdExit, nullptr, 0, 3720, 6720, 855, 495, "Exit", 8.25, false},
      {&Command2, nullptr, 0, 2400, 1680, 1215, 375, "Clear", 8.25, false},
      {&Command1, nullptr, 0, 4680, 1680, 1095, 375, "Copy", 8.25, false},
      {&lblDate, nullptr, 0, 120, 480, 1335, 300, "", 8.25, false},
      {&Option1, nullptr, 0, 1560, 240, 1395, 255, nullptr, 8.25, false},
      {&Option2, nullptr, 0, 3000, 240, 1815, 255, nullptr, 8.25, false},
      {&Label3, nullptr, 0, 5040, 240, 735, 255, "Servings", 8.25, false},
      {&Label1, nullptr, 0, 6480, 240, 1095, 255, "Meal Type", 8.25, false},
      {&Label4, nullptr, 0, 840, 840, 615, 255, "Note:", 8.25, false},
      {&lblID, nullptr, 0, 2280, 1200, 495, 255, "ID", 8.25, false},
      {&lblDay, nullptr, 0, 3120, 1200, 615, 255, "Day", 8.25, false},
      {&lblRecipeID, nullptr, 0, 3960, 1200, 735, 255, "RecipeID", 8.25, false},
      {&Shape1, nullptr, 0, 120, 1560, 8055, 615, nullptr, 8.25, false},
      {&SSTab1, nullptr, 0, 120, 2400, 8040, 4215, nullptr, 8.25, false},
  };
  ApplyDesign(design);
  Option1.setCaption("Recipe List");
  Option2.setCaption("Menu / Plate List");
  Check1.setCaption("Include in Daily Meal Schedule");
  for (Label* hidden : {&lblID, &lblDay, &lblRecipeID}) hidden->setVisible(false);
  Option1.setValue(true);
  cboRecipe.setSorted(true);
  cboType.setSorted(true);
  for (const char* type : {"Appetizer", "Breakfast", "Dessert", "Dinner", "Entree", "Lunch", "Salad", "Sanwich",
                           "Snack", "Soup"})
    cboType.addItem(type);
  cmdAdd.setDefault(true);
  Command2.setCancel(true);
  SSTab1.setTabs(8);
  const char* tabs[] = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun", "Daily"};
  for (int k = 0; k < 8; ++k) {
    SSTab1.setTabCaption(k, tabs[k]);
    Grid& grid = flxg(k);
    grid.setContainer(&SSTab1, k);
    grid.move(120, 360, 7695, 3735);
    grid.setFixedCols(0);
    grid.setTabStop(false);
  }
  DesignMenus({
      {&mnuFile, nullptr, "File"},
      {&mnuPrintOpts, &mnuFile, "Print Options"},
      {&mnuPrintToday, &mnuPrintOpts, "Print Today"},
      {&mnuPrint, &mnuPrintOpts, "Print All Meals"},
      {&mnuDaily, &mnuPrintOpts, "Print Daily Meals"},
      {&mnuPrintDate, &mnuPrintOpts, "Print Selected Date/s"},
      {&mnuPMealtype, &mnuPrintOpts, "Print Selected Meal Type"},
      {&mnuShop, &mnuFile, "Send To Shopping List"},
      {&mnuDeleteMeals, &mnuFile, "Delete All Meals"},
      {&mnuExit, &mnuFile, "Exit"},
  });
  // The client area keeps its height under the menu bar.
  move(0, 0, width, 2 * 7320 + frameHeight() - scaleHeight());
}

// Opens on today's tab with its meals; the other grids keep their headers.
void fraMeal::Form_Load() {
  App& a = app();
  const StepScope step(a);
  a.guard("Form_Load", [&] {
    Database& db = MainDatabase(a);
    for (int k = 0; k < 8; ++k) layoutGrid(k);
    fillNames(Option2.value());
    const int today = Weekday(a.clock().now());
    const int tab = MealWeekdayTab(today);
    setDay(today);
    if (SSTab1.tab() == tab)
      fillGrid(db, tab);
    else
      SSTab1.setTab(tab);  // the tab change fills its grid
  });
}

void fraMeal::fillNames(bool plates) {
  App& a = app();
  const StepScope step(a);
  a.guard(plates ? "Option2_Click" : "Option1_Click", [&] {
    Database& db = MainDatabase(a);
    std::vector<ListControl::Item> entries;
    if (plates)
      for (const Entry& entry : plates::NamesByName(db)) entries.push_back({entry.text, entry.data});
    else
      entries = ReadRecipeNamesWithRowIds(db);
    cboRecipe.clear();
    cboRecipe.addItems(std::move(entries));
  });
}

namespace {

// Each print command's mode of the print dialog and the dialog controls
// that do not apply to it.
struct PrintMode {
  const Menu fraMeal::*command;
  MealPlanMode mode;
  std::vector<const char*> disabled;
};

const std::vector<PrintMode>& printModes() {
  static const std::vector<PrintMode> modes = {
      {&fraMeal::mnuPrintToday, MealPlanMode::Today, {"Check1", "Frame1", "Frame2", "Command3", "Command4"}},
      {&fraMeal::mnuPrint, MealPlanMode::AllMeals, {"Frame1", "Frame2", "Command3", "Command4"}},
      {&fraMeal::mnuDaily, MealPlanMode::Daily, {"Check1", "Frame1", "Frame2", "Command3", "Command4"}},
      {&fraMeal::mnuPrintDate, MealPlanMode::DateRange, {"Frame2"}},
      {&fraMeal::mnuPMealtype, MealPlanMode::MealType, {"Check1", "Frame1", "Command3", "Command4"}},
  };
  return modes;
}

}  // namespace

void fraMeal::printPlan(const Menu& command) {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  auto* dialog = dynamic_cast<fraMealHeading*>(a.forms().get("fraMealHeading"));
  if (!dialog) return;
  dialog->show();
  disableUnder(*dialog);
  for (const PrintMode& mode : printModes()) {
    if (&(this->*mode.command) != &command) continue;
    dialog->setMode(mode.mode);
    for (const char* control : mode.disabled) dialog->control(control).setEnabled(false);
  }
}

void fraMeal::Option1_Click() { fillNames(false); }
void fraMeal::Option2_Click() { fillNames(true); }

void fraMeal::cmdExit_Click() { unload(); }

// What its opening disabled is enabled again and the settings reloaded; closing is never refused.
void fraMeal::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  enableBeneath();
  const StepScope step(a);
  a.guard("Form_QueryUnload", [&] { MainDatabase(a); });
}

}  // namespace kelvaro
