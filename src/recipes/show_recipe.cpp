// ShowRecipe and its parts: grid set-up, the ingredient fill, the
// directions and the yield display; the yield measure's save.
#include "recipes/show_recipe.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/recipe_display.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

void ShowHeader(RecipeWindow& w, const RecipeHeader& h) {
  w.txtRecipeName.setText(h.recipe.toTextOrEmpty());
  w.Text4.setText(h.recipeby.toTextOrEmpty());
  w.txtScale.setText(h.servings.toTextOrEmpty());
  w.Text1.setText(h.servingtype.toTextOrEmpty());
  w.Text5.setText(h.preptime.toTextOrEmpty());
  w.showStoredServings(h.servings.toTextOrEmpty());
  w.TextBox1.setText(h.notes.toTextOrEmpty());
  w.Check1.setValue(h.picturepath.toTextOrEmpty().empty() ? 0 : 1);
  w.Text3.setText(std::to_string(w.lstRecipeList.listIndex()));
}

void ShowDirections(Database& db, RecipeWindow& w, std::int64_t id) {
  std::vector<std::vector<std::string>> cells;
  for (const Direction& d : ReadDirections(db, id)) cells.push_back({d.steps.toTextOrEmpty(), d.directions.toTextOrEmpty()});
  w.flxg2.addRows(std::move(cells));
  w.flxg2.setCol(0);
  w.flxg2.sort(grid_sort::kNumericAscending);
}

}  // namespace

// Selecting a U.S. option that was not selected runs its Click, which
// stores the measure and shows the recipe again before the labels are set
// (but at the window's opening).
void ShowYieldLabels(RecipeWindow& w, const std::string& yieldType, const std::string& poundsYield,
                     bool markOption) {
  std::vector<GridCells> rows;
  for (int r = 1; r < w.flxg.rows(); ++r) rows.push_back({w.flxg.textMatrix(r, 0), w.flxg.textMatrix(r, 1)});
  const YieldDisplay shown = ComputeYieldDisplay(yieldType, poundsYield, rows);
  OptionButton* option = shown.option == YieldOption::USWt      ? &w.optUSWt
                         : shown.option == YieldOption::USOunce ? &w.optUSOunce
                         : shown.option == YieldOption::USVol   ? &w.optUSVol
                                                                : nullptr;
  if (option && markOption) w.markStoredMeasure(*option);
  w.showYield(shown.amount);
  if (shown.unit) w.showYieldUnit(*shown.unit);
}

void LayOutIngredientGrid(RecipeWindow& w) {
  w.flxg.clear();
  w.flxg.setRows(1);
  w.flxg.setCols(4);
  const int widths[] = {1000, 900, w.layout().ingredientsWidth};
  for (int c = 0; c < 3; ++c) w.flxg.setColWidth(c, widths[c]);
  const char* headings[] = {"Quantity", "Units", "Ingredients", "Order"};
  for (int c = 0; c < 4; ++c) w.flxg.setTextMatrix(0, c, headings[c]);
  w.flxg.setColAlignment(1, 1);
  w.flxg.setColAlignment(2, 1);
}

void LayOutRecipeGrids(RecipeWindow& w, int directionsWidth) {
  LayOutIngredientGrid(w);
  w.flxg2.clear();
  w.flxg2.setCols(3);
  w.flxg2.setColWidth(0, 600);
  w.flxg2.setColWidth(1, directionsWidth);
  w.flxg2.setRows(1);
  w.flxg2.setTextMatrix(0, 0, "Steps");
  w.flxg2.setTextMatrix(0, 1, "Instructions");
  w.flxg2.setColAlignment(1, 1);
}

void FillIngredientGrid(App& app, RecipeWindow& w) {
  const auto id = CurrentRecipeId(w);
  if (!id) return;
  const QuantityDisplay display{w.mnuDecimals.checked(), w.mnuSmartFractions.checked()};
  std::vector<std::vector<std::string>> cells;
  for (const IngredientLine& line : ReadIngredientLines(MainDatabase(app), *id, w.lstRecipeList.enabled()))
    cells.push_back(IngredientGridRow(line, display));
  w.flxg.addRows(std::move(cells));
}

void ShowRecipe(App& app, RecipeWindow& w) {
  Database& db = MainDatabase(app);
  w.SSTab1.setTab(0);
  const auto id = CurrentRecipeId(w);
  // The showing's reads go together.
  if (id) PrefetchRecipeShown(db, *id, w.lstRecipeList.enabled());
  const auto header = id ? ReadRecipeHeader(db, *id) : std::nullopt;
  w.shownHeader = header ? std::optional(header->read) : std::nullopt;
  LayOutRecipeGrids(w, w.layout().directionsWidthShown);
  w.lstRecipeList.setTabIndex(0);
  if (!header) {
    w.showYield("");
    w.showYieldUnit("");
    return;
  }
  // A recipe shown unscaled, as usual, writes nothing; the reads after the
  // write go with its commit.
  if (header->scaleStored)
    ResetNewServings(db, *id, [&] { PrefetchRecipeShownPastHeader(db, *id, w.lstRecipeList.enabled()); });
  ShowHeader(w, *header);
  if (!RecipeHasIngredients(db, *id)) {
    w.showYield("");
    w.showYieldUnit("");
    ShowDirections(db, w, *id);
    return;
  }
  const std::string totalYield = TotalYieldText(db, *id);
  FillIngredientGrid(app, w);
  w.flxg.setCol(3);
  w.flxg.sort(grid_sort::kNumericAscending);
  ShowDirections(db, w, *id);
  if (!Trim(header->notes.toTextOrEmpty()).empty()) w.SSTab1.setTab(1);
  w.showYield("0");
  ShowYieldLabels(w, header->yieldtype.toTextOrEmpty(), totalYield, true);
}

void ShowRecipe(App& app) {
  if (RecipeWindow* w = CurrentRecipeWindow(app)) ShowRecipe(app, *w);
}

namespace {

// The yield measures in the order the store tests their options.
struct YieldMeasure {
  OptionButton RecipeWindow::*option;
  const char* code;
};
constexpr YieldMeasure kYieldMeasures[] = {
    {&RecipeWindow::optUSWt, "uswt"},         {&RecipeWindow::optUSOunce, "usoz"},
    {&RecipeWindow::optMetricL, "metricL"},   {&RecipeWindow::optMetrickg, "metrickg"},
    {&RecipeWindow::optUSVol, "usvol"},       {&RecipeWindow::optMetricWt, "metricwt"},
    {&RecipeWindow::optMetricVol, "metricvol"},
};

}  // namespace

OptionButton* RecipeWindow::yieldOption(std::string_view code) {
  for (const YieldMeasure& m : kYieldMeasures)
    if (code == m.code) return &(this->*m.option);
  return nullptr;
}

// A yield measure option stores its code for the current recipe, shows the
// recipe again and brings the portioning tab forward; also after a code the
// server stored without its answer.
void RecipeWindow::saveYieldMeasure() {
  App& a = app();
  const StepScope step(a);
  bool recipe = false;
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!a.guardSave("cmdSaveYield_Click", [&] {
        const auto id = CurrentRecipeId(*this);
        if (!id) return;
        recipe = true;
        // Only while the recipe stands as shown.
        for (const YieldMeasure& m : kYieldMeasures) {
          if (!(this->*m.option).value()) continue;
          outcome = shownHeader && shownHeader->row.id == *id
                        ? SaveYieldMeasure(MainDatabase(a), *shownHeader, m.code)
                        : WriteOutcome::ChangedElsewhere;
          break;
        }
      })) {
    // Not stored: the options show the measure as it stands, for the press
    // to be made again.
    if (recipe) showStoredMeasure();
    return;
  }
  if (!recipe) return;
  if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  if (a.guard("cmdSaveYield_Click", [&] { ShowRecipe(a, *this); })) SSTab1.setTab(2);
}

}  // namespace kelvaro
