// fraMeal: the editor band (add, update, delete, clear, the date), the row
// load, the copy and the shopping-list hand-off.
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/input/fraCalendar.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "recipes/ingredient_links.h"
#include "recipes/meals/fraMeal.h"
#include "recipes/meals/meal_records.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

std::int64_t wholeNumber(const std::string& text) { return static_cast<std::int64_t>(LeadingNumber(text)); }

// The weekday of the date, which the chosen day follows unless no date can
// be read (a tab change after the pick changes the day).
std::int64_t mealWeekday(const std::string& dateText, std::optional<std::int64_t> day) {
  if (const auto date = ParseDateTime(Trim(dateText))) return Weekday(*date);
  return day.value_or(0);
}

}  // namespace

void fraMeal::setMode(EditMode mode) {
  mode_ = mode;
  cmdAdd.setCaption(EditModeCaption(mode_));
}

void fraMeal::resetEditor() {
  setMode(EditMode::Add);
  cboRecipe.setText("");
  cboType.setText("");
  txtServings.setText("");
  Text1.setText("");
  Check1.setValue(0);
}

void fraMeal::cmdAdd_Click() {
  App& a = app();
  if (!day_ || Trim(lblDate.caption()).empty()) {
    a.dialogs().msgBox("Please Enter A Date And Try Again", MsgButtons::OK, "No Date or Day Chosen");
    cboRecipe.setFocus();
    return;
  }
  const bool update = mode_ == EditMode::Update;
  MealFields meal;
  meal.date = update ? lblDate.caption() : lblDate.caption() + " ";
  meal.recipe = cboRecipe.text();
  meal.servings = txtServings.text();
  meal.type = cboType.text();
  meal.day = mealWeekday(lblDate.caption(), day_);
  meal.note = Text1.text();
  meal.daily = Check1.value() == 1;
  if (cboRecipe.listIndex() >= 0)
    meal.recipeId = cboRecipe.itemData(cboRecipe.listIndex());
  else if (update)
    meal.recipeId = loadedRecipeId_;
  {
    const StepScope step(a);
    WriteOutcome outcome = WriteOutcome::Stored;
    if (!a.guardSave("cmdAdd_Click", [&] {
          Database& db = MainDatabase(a);
          // Only while the meal stands as loaded.
          if (update)
            outcome = loaded_ ? UpdateMeal(db, *loaded_, meal) : WriteOutcome::ChangedElsewhere;
          else
            AddMeal(db, meal);
        }))
      return;
    if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  }
  setDay(meal.day);
  RefreshMeal();
  resetEditor();
  Command7.setFocus();
}

void fraMeal::cboRecipe_Click() {
  const int entry = cboRecipe.listIndex();
  if (entry < 0) return;
  if (Option2.value()) {
    txtServings.setText("");
    return;
  }
  App& a = app();
  const StepScope step(a);
  a.guard("cboRecipe_Click", [&] {
    if (const auto servings = ReadServingsText(MainDatabase(a), cboRecipe.itemData(entry)))
      txtServings.setText(*servings + " Servings");
  });
}

void fraMeal::cmdDelete_Click() {
  if (mode_ != EditMode::Update || shownGrid().row() < 1) return;
  App& a = app();
  resetEditor();
  lblDate.setCaption("");
  if (a.dialogs().msgBox("Are you sure you want to delete this Meal ?", MsgButtons::YesNo, "Deleting Meal") !=
      MsgAnswer::Yes)
    return;
  {
    const StepScope step(a);
    const std::optional<LoadedMeal> shown = loaded_;
    WriteOutcome outcome = WriteOutcome::Stored;
    // A delete that failed leaves the meal shown as it stands, so that Delete
    // can be pressed again.
    if (!a.guardSave("cmdDelete_Click",
                     [&] { outcome = shown ? DeleteMeal(MainDatabase(a), *shown) : WriteOutcome::ChangedElsewhere; }))
      return showAsItStands();
    if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  }
  RefreshMeal();
  Command7.setFocus();
}

void fraMeal::mnuDeleteMeals_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete All meals ?", MsgButtons::YesNo, "Deleting All Meals") ==
      MsgAnswer::Yes) {
    const StepScope step(a);
    if (!a.guardSave("mnuDeleteMeals_Click", [&] { DeleteAllMeals(MainDatabase(a)); })) return;
  }
  RefreshMeal();
}

void fraMeal::Command2_Click() {
  resetEditor();
  lblDate.setCaption("");
  Command7.setFocus();
}

void fraMeal::Command7_Click() {
  ChooseDay(*this, {DateTarget::MealPlanner});
}

// The picker stores the loaded meal again on the picked date.
void fraMeal::Command1_Click() {
  if (mode_ != EditMode::Update) return;
  if (fraCalendar* picker = ChooseDay(*this, {DateTarget::MealPlanner, DateBox::Copy}))
    picker->setCaption("Copying Meal");
}

void fraMeal::setDay(std::optional<std::int64_t> weekday) {
  day_ = weekday;
  lblDay.setCaption(day_ ? std::to_string(*day_) : "");
}

void fraMeal::storeCopy() {
  setMode(EditMode::Add);
  cmdAdd_Click();
}

void fraMeal::flxg_Click() {
  if (filling_) return;
  Grid& grid = shownGrid();
  const int row = grid.rowSel();
  const MealRows& rows = rows_[static_cast<std::size_t>(SSTab1.tab())];
  if (row < 1 || row >= grid.rows() || static_cast<std::size_t>(row) > rows.cells.size()) return;
  // The meal as read, whatever the grid's cells show.
  const MealRowCells& meal = rows.cells[static_cast<std::size_t>(row - 1)];
  loaded_ = rows.read[static_cast<std::size_t>(row - 1)];
  setMode(EditMode::Update);
  lblDate.setCaption(meal[0]);
  loadedRecipe_ = meal[1];
  cboRecipe.setText(loadedRecipe_);
  txtServings.setText(meal[2]);
  cboType.setText(meal[3]);
  setDay(Trim(meal[5]).empty() ? std::nullopt : std::optional(wholeNumber(meal[5])));
  lblID.setCaption(meal[6]);
  lblRecipeID.setCaption(meal[7]);
  loadedId_ = wholeNumber(meal[6]);
  loadedRecipeId_ = wholeNumber(meal[7]);
  Check1.setValue(meal[9] == "Yes" ? 1 : 0);
  Text1.setText(meal[8]);
  grid.setToolTipText(meal[8]);
}

void fraMeal::showChangedElsewhere() {
  app().dialogs().msgBox("This meal was changed at another terminal while it was shown: nothing was stored. It is "
                         "shown as it now stands.",
                         MsgButtons::OK, "Meal Changed");
  showAsItStands();
}

void fraMeal::showAsItStands() {
  const std::optional<std::int64_t> id = loaded_ ? std::optional(loaded_->asRead().id) : std::nullopt;
  resetEditor();
  lblDate.setCaption("");
  loaded_.reset();
  RefreshMeal();
  const MealRows& rows = rows_[static_cast<std::size_t>(SSTab1.tab())];
  for (std::size_t i = 0; i < rows.read.size(); ++i) {
    if (!id || rows.read[i].asRead().id != *id) continue;
    Grid& grid = shownGrid();
    grid.setRow(static_cast<int>(i) + 1);
    grid.setRowSel(static_cast<int>(i) + 1);
    return flxg_Click();
  }
}

// Only a recipe that carries the loaded meal's name is handed over: a menu
// item's id is no recipe id.
void fraMeal::mnuShop_Click() {
  if (shownGrid().rowSel() < 1) return;
  App& a = app();
  const std::int64_t recipeId = loadedRecipeId_;
  const StepScope step(a);
  ToldOutcome handed;
  a.guard("mnuShop_Click", [&] {
    Database& db = MainDatabase(a);
    if (recipeId == 0 || !RecipeHasName(db, recipeId, loadedRecipe_)) {
      a.dialogs().msgBox(
          "The selected meal does not have a valid recipe and will not not be added to the shopping list !");
      return;
    }
    if (RecipeWindow* window = LoadedRecipeWindow(a)) window->Text2.setText(std::to_string(recipeId));
    if (a.dialogs().msgBox("Adding selected recipe's ingredients to the shopping list, continue addition ?",
                           MsgButtons::YesNo, "Adding To Shopping List") == MsgAnswer::Yes)
      handed = AddIngredientsToList(db, recipeId, ItemListFlag::Shop);
  });
  a.tellChangedElsewhere(handed);
}

}  // namespace kelvaro
