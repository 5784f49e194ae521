// The ingredient editor's costing: the costing sequence (Attach Costs,
// Update Costs), the stored line costs, Recalculate Total Cost with the
// recipe as an item, the recomputations from the main ingredient, and the
// close that recosts the recipe and redraws the recipe window's ingredient
// grid and yield.
#include <optional>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/money_entry.h"
#include "core/quantity.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/forms/grid.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_links.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

void fraEditIngredient::cmdUpdateCost_Click() { RunCostingSequence(); }

// A saved recipe's lines linked and costed in one transaction, the editor
// then reloaded with the commit's reads; where the costs rest on what the
// linking leaves, linked first, then reloaded, so the costs stored are the
// ones now shown. A linking that stored nothing, its lines changed at
// another terminal, is told and the editor shows them as they stand,
// nothing costed.
bool fraEditIngredient::RunCostingSequence() {
  App& a = app();
  const StepScope step(a);
  const RecipeWindow* w = CurrentRecipeWindow(a);
  if (const auto id = w && w->lstRecipeList.enabled() ? CurrentRecipeId(*w) : std::nullopt; id && id == recipeId()) {
    std::optional<ToldOutcome> stored;
    if (!a.guardSave("SaveIngredientLineCosts", [&] {
          Database& db = MainDatabase(a);
          stored = SaveLinkedLineCosts(db, *id, [&] { PrefetchEditorReload(db, *id, true); });
        }))
      return false;
    if (stored) {
      const bool changed = a.tellChangedElsewhere(*stored);
      LoadIngredientEditor();
      if (changed) return false;
      SSTab1.setTab(0);
      return true;
    }
  }
  ToldOutcome linked;
  if (!a.guard("AttachCurrentRecipeIngredients", [&] { linked = AttachCurrentRecipeIngredients(a); })) return false;
  const bool changed = a.tellChangedElsewhere(linked);
  LoadIngredientEditor();
  if (changed) return false;
  const bool stored = SaveIngredientLineCosts();
  SSTab1.setTab(0);
  return stored;
}

bool fraEditIngredient::SaveIngredientLineCosts() {
  const RecipeWindow* w = CurrentRecipeWindow(app());
  if (!w || !w->lstRecipeList.enabled()) return false;
  std::vector<std::pair<const EditorLine*, std::string>> costs;
  for (int r = 1; r < flxg.rows(); ++r)
    if (const GridRow* row = shownRow(r)) costs.emplace_back(&row->line, row->cells[4]);
  App& a = app();
  const StepScope step(a);
  // The costing's reads that follow go with the commit.
  const auto id = recipeId();
  const std::string itemName = likelyItemName();
  return a.guardSave("SaveIngredientLineCosts", [&] {
    Database& db = MainDatabase(a);
    SaveLineCosts(db, costs, [&] {
      if (id) PrefetchRecipeCosting(db, *id, itemName);
    });
  });
}

std::string fraEditIngredient::likelyItemName() const {
  const RecipeWindow* w = CurrentRecipeWindow(app());
  return w ? RecipeItemName(w->txtRecipeName.text()) : "";
}

std::optional<double> fraEditIngredient::mainWeight() {
  App& a = app();
  std::optional<double> main;
  a.guard("mainWeight", [&] { main = MainWeight(MainDatabase(a), recipeId().value_or(0)); });
  if (!main)
    a.dialogs().msgBox("No Main Ingredient Has Been Selected (Main Ingredients Are Set To 100 %), Please Select "
                       "Ingredient & Try Again.",
                       MsgButtons::OK, "No Main Ingredient Available !");
  return main;
}

// Every line's share of the main ingredient's weight.
void fraEditIngredient::cmdPercentages_Click() {
  App& a = app();
  const StepScope step(a);
  if (const auto main = mainWeight();
      main && a.guard("cmdPercentages_Click", [&] { SavePercentages(MainDatabase(a), *recipeId()); })) {
    LoadIngredientEditor();
    Combo3.setFocus();
  }
  SSTab1.setTab(0);
}

// Every line's weight from its percentage; the other lines follow the main
// ingredient from the quantity the selected line shows to the typed one.
void fraEditIngredient::cmdQuanties_Click() {
  App& a = app();
  const StepScope step(a);
  if (const auto main = mainWeight()) {
    const GridRow* row = shownRow(flxg.row());
    const double old = row ? ParseNumber(row->cells[1]).value_or(0) : 0;
    std::optional<std::pair<double, double>> quantities;
    if (old != 0) {
      // The rescale needs the main ingredient's new quantity.
      const std::optional<std::string> quantity = QuantityText(txtInput.text());
      const double typed = quantity ? ParseNumber(*quantity).value_or(0) : 0;
      if (typed == 0) {
        a.dialogs().msgBox("Please Enter A Number or A Fraction In The 'Quantity' Field And Try Again",
                           MsgButtons::OK, "Invalid Data Type!");
        SSTab1.setTab(0);
        return;
      }
      if (!QuantityInRange(typed)) {
        a.dialogs().msgBox(kQuantityOutOfRange, MsgButtons::OK, kQuantityOutOfRangeTitle);
        SSTab1.setTab(0);
        return;
      }
      quantities = std::pair{old, typed};
    }
    if (a.guard("cmdQuanties_Click",
                [&] { SaveQuantitiesFromPercent(MainDatabase(a), *recipeId(), quantities); }))
      LoadIngredientEditor();
  }
  SSTab1.setTab(0);
}

void fraEditIngredient::Command2_Click() {
  App& a = app();
  // The waste is a percent of the recipe's cost, 0 to 100.
  if (!AcceptMoneyEntries(a, {{&txtLaborCost, "Labor Cost Per Hr."}}) ||
      !AcceptPercentEntries(a, {{&txtWaste, "Waste ( As % of Recipe Cost)"}}))
    return;
  const StepScope step(a);
  const RecipeWindow* w = CurrentRecipeWindow(a);
  const CostingPress press{costFieldsRead_,
                           TypedAmount(txtLaborCost.text()).value_or(0),
                           PercentEntry(txtWaste.text()).value_or(0),
                           laborHours_,
                           w && w->lstRecipeList.enabled(),
                           likelyItemName()};
  if (visible()) txtLaborCost.setFocus();
  const auto id = recipeId();
  if (!id) {
    showTotalCost(RecipeTotalCost(press.laborHours, press.rate, press.waste, lblRecipeCost.caption()));
    return;
  }
  // The total worked from the lines as they stand, shown with the recipe's
  // cost it rests on; the rate and the waste stored only while they stand
  // as read, else the editor shows them as they stand.
  CostingStored stored;
  ToldOutcome saved;
  if (!a.guardSave("Command2_Click", [&] { saved = SaveRecipeCosting(MainDatabase(a), *id, press, stored); }))
    return;
  if (a.tellChangedElsewhere(saved)) {
    // Refused: the costing as it stands (the entry band kept as typed).
    reloadAfterRefusal(loadedLine_, false);
    return;
  }
  costFieldsRead_ = stored.read;
  showRecipeCost(stored.recipeCost);
  showTotalCost(stored.total);
}

// The check mark follows the loaded line; taken off a main ingredient's
// line it clears the main ingredient and every percentage of the recipe.
void fraEditIngredient::mnuDeselectMain_Click() {
  App& a = app();
  const RecipeWindow* w = CurrentRecipeWindow(a);
  if (!w || !w->lstRecipeList.enabled()) return;
  mnuDeselectMain.setChecked(!mnuDeselectMain.checked());
  const GridRow* row = shownRow(flxg.row());
  const std::string main = row ? row->line.percentMain.toTextOrEmpty() : "";
  if (mnuDeselectMain.checked() || main.empty() || Val(main) != 100) return;
  const StepScope step(a);
  if (a.guardSave("mnuDeselectMain_Click", [&] { ClearMainIngredient(MainDatabase(a), recipeId().value_or(0)); }))
    LoadIngredientEditor();
  else
    reloadAfterRefusal(row->line.ingredientId, true);  // its check mark as the line now stands
}

// The recipe window after the close: its ingredient grid rebuilt by order
// number and its yield, through Scale for a saved recipe.
void fraEditIngredient::refreshRecipeWindow(RecipeWindow& w) {
  App& a = app();
  LayOutIngredientGrid(w);
  a.guard("Form_Unload", [&] {
    FillIngredientGrid(a, w);
    w.flxg.setCol(3);
    w.flxg.sort(grid_sort::kNumericAscending);
  });
  w.TextBox1.setFocus();
  if (w.lstRecipeList.enabled()) {
    w.cmdScale.press();
  } else {
    // The pounds of the lines for the new number of servings; without a
    // serving count the yield shown stays as it was.
    a.guard("Form_Unload", [&] {
      const auto id = CurrentRecipeId(w);
      if (!id) return;
      const RecipeServings s = ReadRecipeServings(MainDatabase(a), *id);
      const double servings = s.servings.isNull() ? 0 : Val(s.servings.toTextOrEmpty());
      if (servings == 0) return;
      const double newServings = s.newservings.isNull() ? 0 : Val(s.newservings.toTextOrEmpty());
      w.showYield(FormatNumber(Val(s.totalYield) / servings * newServings, "####.##"));
    });
    w.showYieldUnit("lbs (Yield)");
  }
  w.Option1.setValue(false);
  w.Option2.setValue(false);
}

std::optional<bool> fraEditIngredient::costAtOnce(bool closing) {
  App& a = app();
  RecipeWindow* w = CurrentRecipeWindow(a);
  const auto id = recipeId();
  // A new recipe takes the steps one by one.
  if (!w || !w->lstRecipeList.enabled() || !id) return std::nullopt;
  // The close loads the editor again before it costs: the rate and the
  // waste stored take the place of those typed.
  // The save costs the recipe before the editor's close links its lines.
  const WholeCostingInput in{txtLaborCost.text(),
                             txtWaste.text(),
                             closing,
                             laborHours_,
                             w->servingsToScale(),
                             likelyItemName(),
                             closing ? std::nullopt : std::optional(lblRecipeCost.caption()),
                             costFieldsRead_};
  std::optional<WholeCosting> costed;
  ToldOutcome saved;
  const bool ran = a.guard("Command2_Click", [&] {
    Database& db = MainDatabase(a);
    WritePlan plan;
    plan.carried = LoadedSettingsCounts(a, db);
    plan.write = [&](Database&) {
      // The recipe window's lines drawn again and scaled, read with the commit.
      saved = SaveWholeCosting(
          db, *id, in,
          [&] {
            PrefetchIngredientLines(db, *id, true);
            if (in.servings) PrefetchScaledShowing(db, *id);
          },
          costed);
      return WriteOutcome::Stored;
    };
    RunWrite(db, plan);
  });
  // Refused, nothing stored: told, the recipe window then drawn as it stands.
  if (!ran || a.tellChangedElsewhere(saved)) return false;
  if (!costed) return std::nullopt;
  costFieldsRead_ = costed->fieldsRead;
  showRecipeCost(costed->recipeCost);
  showTotalCost(costed->total);
  if (costed->servingsStored) w->servingsStoredWithCosting(*id, *in.servings);
  return true;
}

void fraEditIngredient::costAndClose() {
  App& a = app();
  const StepScope step(a);
  costedAtOnce_ = costAtOnce(false);
  costedBeforeClose_ = true;
  if (!costedAtOnce_) {
    if (const auto id = recipeId())
      a.guard("Command2_Click", [&] {
        Database& db = MainDatabase(a);
        PrefetchRecipeLineLinks(db, *id);
        PrefetchEditorReload(db, *id, true);
      });
    Command2_Click();
  }
  unload();
  costedBeforeClose_ = false;
  costedAtOnce_.reset();
}

// The lines' costs, the recipe's costing, then the recipe window drawn
// again: once the costs are stored, a loss in what follows says so. The
// window's lines read again go with the costing's commit.
void fraEditIngredient::Form_Unload(int& /*cancel*/) {
  App& a = app();
  const StepScope step(a);
  std::optional<App::ConnectionLossNote> stored;
  const auto noteStored = [&] {
    stored.emplace(a, "The ingredients' costs were stored before the connection was lost.");
  };
  RecipeWindow* w = CurrentRecipeWindow(a);
  const std::optional<bool> atOnce =
      std::exchange(costedBeforeClose_, false) ? std::exchange(costedAtOnce_, std::nullopt) : costAtOnce(true);
  if (atOnce) {
    if (*atOnce) noteStored();
    SSTab1.setTab(0);
  } else {
    if (RunCostingSequence()) noteStored();
    if (const auto id = w ? CurrentRecipeId(*w) : std::nullopt)
      a.guard("Form_Unload", [&] { PrefetchIngredientLines(MainDatabase(a), *id, w->lstRecipeList.enabled()); });
    Command2.press();
  }
  if (w) refreshRecipeWindow(*w);
}

}  // namespace kelvaro
