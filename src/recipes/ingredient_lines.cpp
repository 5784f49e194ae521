// The ingredient editor's lines: add or update, load from the grid, move,
// delete, the measure types with the divider, and the new-line button.
#include <cmath>
#include <utility>

#include "catalog/unit_model.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "core/database/step_scope.h"
#include "core/quantity.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/forms/grid.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_records.h"
#include "recipes/ingredient_units.h"

namespace kelvaro {

namespace {

// The values are list positions in Combo3, in the order layoutControls adds the entries, and are
// compared directly with its listIndex.
enum MeasureType { kQuantity = 0, kPercentage = 1, kMainIngredient = 2, kDivider = 3, kEmbeddedRecipe = 4 };

constexpr const char* kNoIngredient = "Please Enter Correct Ingredient & Try Again";
constexpr const char* kNoOrder = "Please Enter Order Sequence & Then Update Or Add Recipe";

// The mark is 8 characters long, and the size test keeps the subtraction from wrapping on a
// shorter name. Letter case is ignored, so "Pie Dough (RECIPE)" counts as marked.
bool EndsWithRecipe(const std::string& text) {
  return text.size() >= 8 && LCase(text.substr(text.size() - 8)) == "(recipe)";
}

}  // namespace

// The mode decides whether cmdAdd_Click inserts a line or updates the loaded one. Changing it here
// keeps the button's caption in step with what a press will do.
void fraEditIngredient::setMode(EditMode mode) {
  mode_ = mode;
  cmdAdd.setCaption(EditModeCaption(mode_));
}

// The id and its copy in Text2 change together; no id empties the box and leaves an update without
// a line.
void fraEditIngredient::setLoadedLine(std::optional<std::int64_t> id) {
  loadedLine_ = id;
  Text2.setText(id ? std::to_string(*id) : "");
}

void fraEditIngredient::setLoadedItem(std::string item) {
  loadedItem_ = std::move(item);
  Text4.setText(loadedItem_);
}

// Works in four stages: the entry is read and checked, the line's values are computed, the line is
// saved in one write, and the editor is cleared and reloaded for the next line. The checks with a
// message stand before the write, so a refused entry stores nothing and stays in the boxes.
void fraEditIngredient::cmdAdd_Click() {
  App& a = app();
  const StepScope step(a);
  // With nothing chosen the list index is negative, which is taken as Quantity.
  const int type = std::max(0, Combo3.listIndex());
  const bool adding = mode_ == EditMode::Add;
  // The preparation is appended to the name as stored; the box itself keeps
  // what was typed, so a refused press pressed again stores it once.
  const std::string suffix = txtPrep.text().empty() ? "" : " -- " + Trim(txtPrep.text());
  std::string ingredient = Combo2.text();
  if (type == kEmbeddedRecipe && !EndsWithRecipe(ingredient))
    ingredient += " (Recipe)";
  else
    ingredient += suffix;
  // A text that is no quantity ("1,5", "1e3") is refused as one out of range.
  const std::optional<std::string> typedQuantity = txtInput.text().empty() ? "0" : QuantityText(Trim(txtInput.text()));
  // An empty box has become "0" by now. A text that is no quantity also gets "0" here, but the
  // missing typedQuantity still has it refused below.
  const std::string quantityText = typedQuantity.value_or("0");
  // A percentage is worked from the main ingredient's amount, so the line takes that ingredient's
  // unit instead of the one in Combo1.
  const bool mainUnit = type == kPercentage && txtMainUnit.text() != "None" && !txtInput.text().empty();
  // A word is read by its unit key: "T" is a tablespoon and "t" a teaspoon,
  // every other word folds its letter case.
  const std::string unitWord = mainUnit ? txtMainUnit.text() : UnitKeyOf(Combo1.text());
  // The ingredient already includes the preparation or the recipe mark, so either of these, or a
  // unit alone, is enough to pass.
  const bool nothing = Trim(Combo1.text()).empty() && ingredient.empty();
  auto refuse = [&](const char* message, const char* title) { a.dialogs().msgBox(message, MsgButtons::OK, title); };
  // When the order number is missing as well, an add is told of the ingredient first and an update
  // of the order number first.
  if (adding && nothing) return refuse(kNoIngredient, "No Ingredient Added");
  if (Text1.text().empty()) {
    refuse(kNoOrder, "No Order Sequence Entered");
    Text1.setFocus();
    return;
  }
  if (!adding && nothing) return refuse(kNoIngredient, "No Ingredient Added");
  // NAN stands in for a text that gives no number, so that it is not mistaken for a valid 0.
  if (!typedQuantity || (!quantityText.empty() && !QuantityInRange(ParseNumber(quantityText).value_or(NAN)))) {
    refuse(kQuantityOutOfRange, kQuantityOutOfRangeTitle);
    txtInput.setFocus();
    return;
  }

  LineValues v;
  v.steps = Text1.text();
  v.ingredients = Trim(ingredient);
  // Each box takes no more than the field, the two together may: refused
  // whole, as no reader would take the line back.
  if (const std::int64_t limit = FieldLimit("tblingredients", "Ingredients"); OverLimit(v.ingredients, limit)) {
    refuse(("The Ingredient With Its Preparation Is Longer Than " + std::to_string(limit) +
            " Characters, Please Shorten It & Try Again")
               .c_str(),
           "Ingredient Too Long");
    txtPrep.setFocus();
    return;
  }
  if (quantityText.empty()) {
    v.units = unitWord;  // a fraction without a value: the short form
  } else {
    double amount = Val(quantityText);
    const double main = EntryAmount(Text3.text()).value_or(0);
    // The typed percentage is kept in v.percent while the amount becomes the share of the main
    // ingredient, rounded to four places: 33.33 % of 1.25 is 0.416625, stored as 0.4166. Without a
    // main amount there is nothing to take a share of, and the save stops.
    if (type == kPercentage) {
      if (main == 0) {
        a.dialogs().msgBox("No Main Ingredient Selected, Please Select Main Ingredient And Try Again !");
        return;
      }
      v.percent = amount;
      amount = std::round(main * amount / 100 * 10000) / 10000;
    } else if (type == kMainIngredient) {
      // A percentMain of 100 is what marks the main ingredient: flxg_Click and
      // mnuDeselectMain_Click recognise the line by it.
      v.percent = 100;
      v.percentMain = 100;
    }
    const ReducedUnit reduced = ReduceUnit(unitWord, amount, mnuConvertM.checked(), Trim(Combo1.text()));
    // The weight is worked from the unit and amount before reduction, not from the reduced pair
    // stored as the quantity.
    const LineWeight weight = WeightYield(unitWord, amount);
    v.units = reduced.unit;
    v.quantity = reduced.amount;
    v.staticAmount = reduced.amount;
    v.yield = weight.yield;
    v.yieldMetric = weight.yieldMetric;
  }
  const int chosen = Combo2.listIndex();
  // A list entry counts while the box still shows its text. Otherwise an update with a quantity
  // keeps the item the line was loaded with, and whatever remains is saved as kNoCostItem.
  std::int64_t item = kNoCostItem;
  if (chosen >= 0 && Combo2.list(chosen) == Combo2.text())
    item = Combo2.itemData(chosen);
  else if (!adding && !quantityText.empty() && !loadedItem_.empty())
    item = static_cast<std::int64_t>(Val(loadedItem_));
  // The item is linked by its name without the preparation: "Onion -- diced" gives "Onion".
  const auto cut = ingredient.find(" -- ");
  const ItemLink link{cut == std::string::npos ? ingredient : ingredient.substr(0, cut),
                      chkAddIngred.isChecked() && !ingredient.empty() && !txtInput.text().empty(), Combo1.text()};
  const GridRow* previous = shownRow(flxg.row());
  // Copied before the save, because the question asked afterwards depends on what the line was
  // until now.
  const std::string previousMain = previous ? previous->line.percentMain.toTextOrEmpty() : "";
  // A save the server stored whose answer was lost goes on as saved.
  const bool saved = a.guardSave("cmdAdd_Click", [&] {
    const auto id = recipeId();
    if (!id) return;
    const GridRow* loaded = adding ? nullptr : loadedRow();
    // An id without a row means the loaded line is no longer among those shown, which is reported
    // as a change; no id at all leaves nothing to update.
    if (!adding && !loaded) {
      if (loadedLine_) ThrowLinesChanged("Ingredient Editor");
      return;  // no line loaded: nothing to update
    }
    Database& db = MainDatabase(a);
    PrefetchEditorReload(db, *id, true);  // the reload after it, read with its commit
    const auto save = [&] { return SaveLine(db, *id, loaded ? &loaded->line : nullptr, v, item, link); };
    WritePlan plan;
    plan.carried = LoadedSettingsCounts(a, db);
    plan.write = [&](Database&) {
      if (link.autoAdd)
        save();  // an item added may price other lines
      else if (adding)
        pickers_.keepAcross(db, [&] { lines_.addAcross(db, save); });
      else
        pickers_.keepAcross(db, save);
      return WriteOutcome::Stored;
    };
    RunWrite(db, plan);
  });
  if (!saved) {
    reloadAfterRefusal(loadedLine_, false);
    return;
  }
  // This has to run before the boxes are cleared and the editor is reloaded: cmdQuanties_Click
  // takes the old quantity from the selected row and the new one from txtInput. With 4 in the row
  // and 6 typed, the other lines are rescaled from 4 to 6; after a reload the old quantity would
  // be lost.
  if (type == kMainIngredient && flxg.row() > 0 && IsNumeric(Variant(previousMain))) {
    if (previousMain == "100") {
      if (a.dialogs().msgBox("Do You Want To Update All Other Ingredient Quantities ?  NOTE: All Ingredient units "
                             "will be converted back to the std unit - Pound (lb).",
                             MsgButtons::YesNo, "Main Ingredient Update") == MsgAnswer::Yes)
        cmdQuanties_Click();
    } else if (Val(previousMain) == 0) {
      if (a.dialogs().msgBox("Do You Want To Update All Other Ingredient Percentages ?", MsgButtons::YesNo,
                             "Main Ingredient Update") == MsgAnswer::Yes)
        cmdPercentages_Click();
    }
  }
  if (SSTab1.tab() == 1) SSTab1.setTab(0);
  setLoadedLine(std::nullopt);
  setLoadedItem("");
  Combo3.setFocus();
  Combo1.setText("");
  Combo2.setText("");
  txtPrep.setText("");
  setMode(EditMode::Add);
  LoadIngredientEditor();
}

// Copies the selected row into the entry boxes and remembers its line and item, so that the next
// press of cmdAdd updates that line. Row 0 is the heading and is passed over.
void fraEditIngredient::flxg_Click() {
  const int r = flxg.rowSel();
  if (r <= 0) return;
  setMode(EditMode::Update);
  const GridRow* shown = shownRow(r);
  // A row past the lines loads empty fields, as its empty cells did.
  static const GridRow kNoLine{};
  const GridRow& row = shown ? *shown : kNoLine;
  // The bound matters for kNoLine, which has no cells to read.
  auto cell = [&](std::size_t c) { return c < row.cells.size() ? row.cells[c] : std::string(); };
  const std::string text = cell(3);
  const auto dashes = text.find("--");
  txtInput.setText(cell(1));
  Text1.setText(cell(0));
  Combo1.setText(cell(2));
  Combo2.setText(dashes == std::string::npos ? text : RTrim(text.substr(0, dashes)));
  // Skips the two dashes and the blank after them: in "Onion -- diced" the dashes start at 6 and
  // the preparation at 9. The min keeps a text that ends right after its dashes from starting past
  // its end.
  txtPrep.setText(dashes == std::string::npos ? "" : Trim(text.substr(std::min(text.size(), dashes + 3))));
  setLoadedLine(shown ? std::optional(shown->line.ingredientId) : std::nullopt);
  setLoadedItem(shown ? shown->line.ingredid.toTextOrEmpty() : "");
  const std::string percentMain = shown ? shown->line.percentMain.toTextOrEmpty() : "";
  const bool main = Val(percentMain) == 100 && !percentMain.empty();
  // Lines other than the main ingredient come back as Quantity, including those entered by
  // percentage. Neither value is kDivider, so Combo3_Click has nothing to do for them.
  Combo3.setListIndex(main ? kMainIngredient : kQuantity);
  mnuDeselectMain.setChecked(main);
}

// A row outside the grid leaves the selection as it is, and flxg_Click then loads whatever is
// selected.
void fraEditIngredient::selectAndLoad(int row, int lastCol) {
  if (row > 0 && row < flxg.rows()) {
    flxg.setRow(row);
    flxg.setCol(0);
    flxg.setColSel(lastCol);
  }
  flxg_Click();
}

// Up and Down: the selected line and its neighbour exchange order numbers.
// Nothing happens when either row holds no line.
void fraEditIngredient::moveLine(int neighbour) {
  App& a = app();
  const StepScope step(a);
  const int c = flxg.rowSel();
  const int n = c + neighbour;
  const GridRow* current = shownRow(c);
  const GridRow* other = shownRow(n);
  bool limit = c <= 0 || n <= 0 || n >= flxg.rows() || !current || !other;
  // A move down is also checked against the stored number of lines: from row 5 of 5, 6 > 5 stops
  // it. The database is not asked when the grid has already settled the matter.
  if (!limit && neighbour > 0)
    a.guard("cmdDown_Click", [&] { limit = c + 1 > LineCount(MainDatabase(a), recipeId().value_or(0)); });
  if (limit) {
    flxg.setFocus();
    setMode(EditMode::Add);
    return;
  }
  // Kept apart from the row, so the reload after a refusal can still find the line.
  const std::int64_t moved = current->line.ingredientId;
  if (!a.guardSave(neighbour > 0 ? "cmdDown_Click" : "cmdUp_Click", [&] {
        PrefetchEditorReload(MainDatabase(a), recipeId().value_or(0), true);  // the reload, read with the commit
        SwapSteps(MainDatabase(a), current->line, other->line);
      })) {
    reloadAfterRefusal(moved, true);
    return;
  }
  LoadIngredientEditor();
  setMode(EditMode::Add);
  // The line now stands in its neighbour's row, so the selection follows it and a repeated press
  // moves it further. flxg_Click also turns the mode back to Update.
  selectAndLoad(n, 6);
}

void fraEditIngredient::cmdUp_Click() { moveLine(-1); }
void fraEditIngredient::cmdDown_Click() { moveLine(1); }

// Deletes the loaded line, found by its id, while the row selected afterwards is counted from the
// grid's selection.
void fraEditIngredient::cmdDeleteIngredient_Click() {
  App& a = app();
  const StepScope step(a);
  const int after = flxg.rowSel() - 1;
  if (!loadedLine_) {
    setLoadedItem("");
    Combo3.setFocus();
    return;
  }
  const std::int64_t line = *loadedLine_;
  // Two rows are the heading and a single line, and the last line of a recipe is not deleted.
  if (flxg.rows() == 2) {
    a.dialogs().msgBox("Add Another Ingredient Before Deleting Current One.", MsgButtons::OK,
                       "At Least One Ingredient Must Remain!");
    txtInput.setText("");
    Combo1.setText("");
    Combo2.setText("");
    Text1.setText("");
    Combo3.setFocus();
    setMode(EditMode::Add);
    LoadIngredientEditor();
    return;
  }
  if (a.dialogs().msgBox("Are you sure you want to delete ingredient ?", MsgButtons::YesNo, "Deleting Ingredient") !=
      MsgAnswer::Yes) {
    setLoadedItem("");
    Combo3.setFocus();
    return;
  }
  if (!a.guardSave("cmdDeleteIngredient_Click", [&] {
        // Looked up inside the guarded save, so a line that has gone is handled as a refusal, like
        // a failed delete.
        const GridRow* loaded = loadedRow();
        if (!loaded) ThrowLinesChanged("Ingredient Editor");
        PrefetchEditorReload(MainDatabase(a), recipeId().value_or(0), true);  // the reload, read with the commit
        DeleteLine(MainDatabase(a), loaded->line);
      })) {
    reloadAfterRefusal(line, true);
    return;
  }
  LoadIngredientEditor();
  setMode(EditMode::Add);
  // After the first line is deleted there is no row above it: the heading is selected and the mode
  // stays Add. Otherwise the line above is loaded for update.
  if (after <= 0) {
    flxg.setRow(0);
    return;
  }
  selectAndLoad(after, 5);
}

// Choosing the divider adds it at once; the other types wait for cmdAdd. Command1 comes first
// because it drops the loaded line and sets the mode to Add, without which the divider would
// overwrite that line. The type returns to Quantity before cmdAdd is pressed, so the dashes are
// saved as an ordinary line with quantity 0.
void fraEditIngredient::Combo3_Click() {
  if (Combo3.listIndex() != kDivider) return;
  Command1.press();
  Combo3.setListIndex(kQuantity);
  txtInput.setText("0");
  Combo1.setText("-----");
  Combo2.setText(std::string(24, '-'));
  cmdAdd.press();
}

// Forgets the loaded line and its item along with the boxes, so what is typed next becomes a new
// line. The reload follows the clearing of Text1, whose order number cmdAdd_Click requires.
void fraEditIngredient::Command1_Click() {
  setMode(EditMode::Add);
  for (TextBox* box : {&Text1, &txtPrep, &txtInput}) box->setText("");
  setLoadedLine(std::nullopt);
  setLoadedItem("");
  Combo1.setText("");
  Combo2.setText("");
  Combo3.setFocus();
  LoadIngredientEditor();
  Combo3.setListIndex(kQuantity);
}

}  // namespace kelvaro
