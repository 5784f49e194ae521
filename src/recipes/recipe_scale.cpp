// The recipe window's scaling: the "Serves:" box and its scale button, the
// quantity display (Decimals, Fractions, Smart Fractions) and the U.S. and
// metric unit options, each of which draws the recipe again by pressing
// the scale button.
#include <string>
#include <utility>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/quantity.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/recipe_display.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"
#include "recipes/unit_systems.h"

namespace kelvaro {

// The three displays, by the marks of "Decimals" and "Smart Fractions",
// with the value stored for each and the message that confirms it.
struct DisplayForm {
  bool decimals, smartFractions;
  const char* stored;
  const char* message;
};
constexpr DisplayForm kDecimals = {true, false, "Off", "Decimals Has Been Turned On."};
constexpr DisplayForm kFractions = {false, false, "No", "Smart Fractions Has Been Turned Off."};
constexpr DisplayForm kSmartFractions = {false, true, "Yes", "Smart Fractions Has Been Turned On."};

void RecipeWindow::bindScaling() {
  cmdScale.onClick = [this] { cmdScale_Click(); };
  txtScale.onKeyUp = [this](int& keyCode, int) { txtScale_KeyUp(keyCode); };
  mnuDecimals.onClick = [this] { mnuDecimals_Click(); };
  mnuSmartFractions.onClick = [this] { mnuSmartFractions_Click(); };
  if (Option3) Option3->onClick = [this] { showQuantityDisplay(kDecimals); };
  if (Option4) Option4->onClick = [this] { showQuantityDisplay(kFractions); };
  if (Option5) Option5->onClick = [this] { showQuantityDisplay(kSmartFractions); };
  Option1.onClick = [this] { convertUnits(UnitSystem::US); };
  Option2.onClick = [this] { convertUnits(UnitSystem::Metric); };
}

// Enter in the box scales; a disabled scale button ignores the press.
void RecipeWindow::txtScale_KeyUp(int keyCode) {
  if (keyCode == keys::kReturn) cmdScale.press();
}

namespace {
// The "Serves:" text as Scale takes it: "0" when empty, "" for a text that is
// no quantity ("abc", "1,5", "1e3"), else the quantity.
std::optional<std::string> ScaleQuantity(const std::string& typed) {
  if (typed.empty()) return std::nullopt;
  return QuantityText(Trim(typed));
}
std::string ScaleServings(const std::string& typed) {
  return typed.empty() ? "0" : ScaleQuantity(typed).value_or("");
}
}  // namespace

std::optional<std::string> RecipeWindow::servingsToScale() const {
  std::string servings = ScaleServings(txtScale.text());
  const auto count = ParseNumber(servings);
  if (!count || *count <= 0) return std::nullopt;
  return servings;
}

void RecipeWindow::cmdScale_Click() {
  App& a = app();
  const StepScope step(a);
  const auto stored = std::exchange(servingsStored_, std::nullopt);
  a.guard("cmdScale_Click", [&] {
    if (flxg.rows() == 1) return;  // no lines shown: nothing to scale
    // A text that is no quantity is refused and kept.
    const std::string servings = ScaleServings(txtScale.text());
    if (ScaleQuantity(txtScale.text())) txtScale.setText(servings);
    const auto count = ParseNumber(servings);
    if (!count) {
      a.dialogs().msgBox("Please Enter A Number or A Fraction In The 'Serves:' Field And Try Again", MsgButtons::OK,
                         "Invald Data Type!");
      txtScale.setFocus();
      return;
    }
    const auto id = CurrentRecipeId(*this);
    // Zero or negative servings are refused without a message.
    if (!id || *count <= 0) {
      txtScale.setFocus();
      return;
    }
    Database& db = MainDatabase(a);
    if (stored != std::pair{*id, servings}) {
      WritePlan plan;
      plan.carried = LoadedSettingsCounts(a, db);
      plan.write = [&](Database&) {
        SaveNewServings(db, *id, servings);
        return WriteOutcome::Stored;
      };
      RunWrite(db, plan);
    }
    LayOutIngredientGrid(*this);
    // The ingredients column as wide as the layout chosen at start-up has it.
    const bool firstLayout = Val(a.state<ScreenLayout>().strLayoutNumber) == 1;
    flxg.setColWidth(2, (firstLayout ? kRecipeLayoutSmall : kRecipeLayoutLarge).ingredientsWidth);
    FillIngredientGrid(a, *this);
    flxg.setCol(3);
    flxg.sort(grid_sort::kNumericAscending);
    txtScale.setFocus();
    const RecipeServings row = ReadRecipeServings(db, *id);
    showYield("0");
    ShowYieldLabels(*this, row.yieldtype, ScaledYieldPounds(row.totalYield, row.servings, row.newservings), false);
  });
}

void RecipeWindow::mnuDecimals_Click() {
  if (!mnuDecimals.checked()) {
    setQuantityDisplay(kDecimals);
    return;
  }
  // Decimals are left towards smart fractions.
  mnuDecimals.setChecked(false);
  mnuSmartFractions_Click();
  mnuSmartFractions.setChecked(true);
}

void RecipeWindow::mnuSmartFractions_Click() {
  setQuantityDisplay(mnuSmartFractions.checked() ? kFractions : kSmartFractions);
}

// The larger layout's options set their own display, and do nothing while
// it is shown.
void RecipeWindow::showQuantityDisplay(const DisplayForm& form) {
  if (mnuDecimals.checked() == form.decimals && mnuSmartFractions.checked() == form.smartFractions) return;
  setQuantityDisplay(form);
}

// Marks the display, stores it, confirms it and draws the grid in it. The
// marks are the display: a store that fails is reported, and the display
// changes all the same.
void RecipeWindow::setQuantityDisplay(const DisplayForm& form) {
  App& a = app();
  mnuSmartFractions.setChecked(form.smartFractions);
  mnuDecimals.setChecked(form.decimals);
  a.guard("setQuantityDisplay", [&] { SaveQuantityDisplay(MainDatabase(a), form.stored); });
  a.dialogs().msgBox(form.message);
  cmdScale.press();
}

// Rewrites the shown recipe's lines in the unit system with its yield
// measure, marks that measure (whose store shows the recipe again), then
// scales. Without a recipe nothing changes. Once converted, a loss in the
// writes after it says the conversion was stored.
void RecipeWindow::convertUnits(UnitSystem system) {
  App& a = app();
  std::optional<std::string> yieldType;
  {
    const StepScope step(a);
    ToldOutcome converted;
    a.guard(system == UnitSystem::US ? "ConvertRecipeToUS" : "ConvertRecipeToMetric", [&] {
      const auto id = CurrentRecipeId(*this);
      std::string measure;
      if (id) converted = ConvertRecipeUnits(MainDatabase(a), *id, system, measure);
      if (id && converted.outcome == WriteOutcome::Stored) yieldType = measure;
    });
    a.tellChangedElsewhere(converted);
  }
  // Nothing converted (refused, failed or not known): the options show the
  // recipe as stored, so that the press can be made again.
  if (!yieldType) showStoredUnitSystem();
  std::optional<App::ConnectionLossNote> converted;
  if (yieldType) converted.emplace(a, "The recipe's units were converted before the connection was lost.");
  if (yieldType) {
    // The measure this terminal stored is the one the window read.
    if (shownHeader) TakeYieldTypeAsRead(*shownHeader, *yieldType);
    OptionButton& option = *yieldOption(*yieldType);
    if (option.value()) saveYieldMeasure();
    else option.setValue(true);
  }
  cmdScale.press();
}

// Read quietly after the conversion's own box; shown once the press is
// over (the click that ran it selects its option once more as it ends).
void RecipeWindow::showStoredUnitSystem() {
  App& a = app();
  std::optional<UnitSystem> stored;
  {
    const StepScope step(a);
    const App::QuietConnectionLoss quiet(a);
    a.guard("ConvertRecipeUnits", [&] {
      if (const auto id = CurrentRecipeId(*this))
        stored = YieldSystem(ReadRecipeServings(MainDatabase(a), *id).yieldtype);
    });
  }
  a.forms().loop().post([&forms = a.forms(), name = std::string(this->name()), stored] {
    auto* window = dynamic_cast<RecipeWindow*>(forms.find(name));
    if (!window) return;
    for (const auto& [option, system] :
         {std::pair{&window->Option1, UnitSystem::US}, std::pair{&window->Option2, UnitSystem::Metric}}) {
      auto reaction = std::exchange(option->onClick, nullptr);
      option->setValue(stored == system);
      option->onClick = std::move(reaction);
    }
  });
}

}  // namespace kelvaro
