// fraEditIngredient: the design, the load, the close guard and the small
// handlers.
#include "recipes/fraEditIngredient.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <tuple>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/field_limits.h"
#include "core/input/type_ahead.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/forms/keys.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/fraConverter.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {
constexpr const char* kEditUnits = "..Edit Units";
constexpr const char* kEditItems = "...Edit Ingredients";
}  // namespace

fraEditIngredient::fraEditIngredient() : Form("fraEditIngredient") {
  layoutControls();
  // The ingredient and its preparation go into one field (checked whole at Add).
  LimitBoxesToFields({{Combo1, "tblingredients", "Units"},
                      {Combo2, "tblingredients", "Ingredients"},
                      {txtPrep, "tblingredients", "Ingredients"}});
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdDeleteIngredient.onClick = [this] { cmdDeleteIngredient_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdUpdateCost.onClick = [this] { cmdUpdateCost_Click(); };
  cmdPercentages.onClick = [this] { cmdPercentages_Click(); };
  cmdQuanties.onClick = [this] { cmdQuanties_Click(); };
  mnuAttachAll.onClick = [this] {
    const RecipeWindow* w = CurrentRecipeWindow(app());
    if (w && !w->lstRecipeList.enabled())
      app().dialogs().msgBox("Please save the new recipe before updating cost");
    else
      RunCostingSequence();
  };
  // The menu's recomputations refuse a new recipe not yet saved.
  const std::tuple<Menu*, void (fraEditIngredient::*)(), const char*> recomputations[] = {
      {&mnuUpdateQt, &fraEditIngredient::cmdQuanties_Click, "Please save the new recipe before updating quantity"},
      {&mnuPct, &fraEditIngredient::cmdPercentages_Click, "Please save the new recipe before updating percentages"},
  };
  for (const auto& [menu, run, refusal] : recomputations)
    menu->onClick = [this, run, refusal] {
      const RecipeWindow* w = CurrentRecipeWindow(app());
      if (w && !w->lstRecipeList.enabled())
        app().dialogs().msgBox(refusal);
      else
        (this->*run)();
    };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  cmdAddP.onClick = [this] { cmdAddP_Click(); };
  cmdLoadPic.onClick = [this] { cmdLoadPic_Click(); };
  cmdDeleteP.onClick = [this] { cmdDeleteP_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  SSTab1.onTabClick = [this](int) {
    const RecipeWindow* w = CurrentRecipeWindow(app());
    if (SSTab1.tab() == 2 && w && w->Check1.value() == 1) cmdLoadPic_Click();
  };
  UpDown1.onUpClick = [this] { cmdUp_Click(); };
  UpDown1.onDownClick = [this] { cmdDown_Click(); };
  Combo3.onClick = [this] { Combo3_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  flxg.onSelChange = [this] { flxg_Click(); };
  flxg.onDblClick = [this] { mnuPConvert.userClick(); };
  flxg.onMouseDown = [this](int button, int, int, int) {
    if (button == keys::kRightButton) popupMenu(mnuPFile);
  };
  mnuPDelete.onClick = [this] { cmdDeleteIngredient.press(); };
  // The converter takes the line's amount and unit.
  mnuPConvert.onClick = [this] {
    fraConverter* converter = OpenConverter(app(), *this);
    if (!converter) return;
    converter->takeLine(txtInput.text(), Combo1.text());
  };
  Label1.onClick = [this] { OpenConverter(app(), *this); };
  mnuConvertM.onClick = [this] { mnuConvertM.setChecked(!mnuConvertM.checked()); };
  mnuDeselectMain.onClick = [this] { mnuDeselectMain_Click(); };

  // The pickers complete what is typed; Enter, released, moves on.
  for (ComboBox* picker : {&Combo1, &Combo2})
    picker->onKeyPress = [picker](int& key) {
      autocomplete(*picker, key);
      key = 0;
    };
  for (Control* c : {static_cast<Control*>(&Combo1), static_cast<Control*>(&Combo2), static_cast<Control*>(&Combo3)})
    c->onKeyUp = [this](int& key, int) {
      if (key == keys::kReturn) sendKeys("{TAB}");
    };
  Combo1.onClick = [this] {
    if (Combo1.text() != kEditUnits) return;
    Combo1.setText("");
    if (Form* units = app().forms().get("fraUnits")) {
      units->show();
      disableUnder(*units);
    }
  };
  Combo2.onClick = [this] {
    if (Combo2.text() != kEditItems) return;
    if (Form* items = app().forms().get("fraIngredients")) {
      items->show();
      disableUnder(*items);
    }
  };
  // Enter, released, moves on; in the preparation box it saves the line,
  // in the waste box it recalculates the total.
  const std::pair<Control*, std::function<void()>> enterKeys[] = {
      {&txtInput, [this] { sendKeys("{TAB}"); }},
      {&txtLaborCost, [this] { sendKeys("{TAB}"); }},
      {&txtPrep, [this] { cmdAdd.press(); }},
      {&txtWaste, [this] { Command2.press(); }},
  };
  for (const auto& [box, action] : enterKeys)
    box->onKeyUp = [action](int& key, int) {
      if (key == keys::kReturn) action();
    };
}

std::optional<std::int64_t> fraEditIngredient::recipeId() const {
  const RecipeWindow* w = CurrentRecipeWindow(app());
  return w ? CurrentRecipeId(*w) : std::nullopt;
}

fraEditIngredient::GridRow fraEditIngredient::FormatGridRow(const EditorLine& l) {
  std::string cost = l.costed ? FormatNumber(l.cost, "####.00") : std::string(kNoCostShown);
  const double costValue = l.costed ? Val(cost) : 0;
  return {l,
          {l.steps.toTextOrEmpty(), Format(l.quantity, "##.00"), l.units, l.ingredients, std::move(cost),
           l.percent.toTextOrEmpty(), std::to_string(l.ingredientId), l.yield.toTextOrEmpty(),
           l.ingredid.toTextOrEmpty(), l.percentMain.toTextOrEmpty()},
          costValue};
}

const fraEditIngredient::GridRow* fraEditIngredient::shownRow(int row) const {
  if (row < 1 || static_cast<std::size_t>(row) > shownIds_.size()) return nullptr;
  const auto found = gridRows_.find(shownIds_[static_cast<std::size_t>(row - 1)]);
  return found == gridRows_.end() ? nullptr : &found->second;
}

int fraEditIngredient::rowOfLine(std::int64_t line) const {
  const auto at = std::find(shownIds_.begin(), shownIds_.end(), line);
  return at == shownIds_.end() ? 0 : static_cast<int>(at - shownIds_.begin()) + 1;
}

const fraEditIngredient::GridRow* fraEditIngredient::loadedRow() const {
  if (!loadedLine_) return nullptr;
  const auto found = gridRows_.find(*loadedLine_);
  return found == gridRows_.end() ? nullptr : &found->second;
}

void fraEditIngredient::reloadAfterRefusal(std::optional<std::int64_t> line, bool intoBoxes) {
  // The user's entry, to be shown again over the reload.
  const std::string steps = Text1.text(), quantity = txtInput.text(), units = Combo1.text(),
                    ingredient = Combo2.text(), prep = txtPrep.text();
  const int type = Combo3.listIndex();
  LoadIngredientEditor();
  const int row = line ? rowOfLine(*line) : 0;
  if (intoBoxes) {
    setMode(EditMode::Add);
    if (row > 0) selectAndLoad(row, 6);
    return;
  }
  if (row > 0) {
    flxg.setRow(row);
    setLoadedItem(shownRow(row)->line.ingredid.toTextOrEmpty());
  } else if (line) {
    // The line went meanwhile: the entry can only be added.
    setLoadedLine(std::nullopt);
    setMode(EditMode::Add);
  }
  Text1.setText(steps);
  txtInput.setText(quantity);
  Combo1.setText(units);
  Combo2.setText(ingredient);
  txtPrep.setText(prep);
  Combo3.setListIndex(type);
}

void fraEditIngredient::LoadIngredientEditor() {
  App& a = app();
  const StepScope step(a);
  showRecipeCost("0");
  Text3.setText("0");
  txtInput.setText("");
  Combo1.setText("");
  Combo2.setText("");
  setLoadedItem("");
  flxg.clear();
  shownIds_.clear();
  flxg.setCols(10);
  flxg.setFixedCols(0);
  flxg.setRows(1);
  const int widths[] = {300, 900, 900, 3500, 700, 1000};  // "Quantity" whole in its column
  for (int c = 0; c < 6; ++c) flxg.setColWidth(c, widths[c]);
  const char* headings[] = {"", "Quantity", "Units", "Ingredients", "Cost", "Pct (%)"};
  for (int c = 0; c < 6; ++c) flxg.setTextMatrix(0, c, headings[c]);
  for (int c = 2; c <= 5; ++c) flxg.setColAlignment(c, 1);
  costFieldsRead_.reset();
  a.guard("LoadIngredientEditor", [&] {
    Database& db = MainDatabase(a);
    const Database::ReadScope snapshot(db);  // the reload's reads in one go
    const std::int64_t id = recipeId().value_or(0);
    // The reads after the order number go with its read (those a save asked
    // for went with its commit).
    PrefetchEditorReload(db, id, false);
    Text1.setText(std::to_string(NextStep(db, id)));
    // An editor loaded unseen (to cost the recipe) fills its pickers once
    // it is shown.
    if (visible())
      fillPickers(db);
    else
      pickersShown_ = 0;
    double total = 0;
    const std::vector<EditorLine>& lines = lines_.read(db, id);
    std::unordered_map<std::int64_t, GridRow> rows;
    rows.reserve(lines.size());
    std::vector<std::vector<std::string>> cells;
    cells.reserve(lines.size());
    for (const EditorLine& l : lines) {
      auto kept = gridRows_.extract(l.ingredientId);
      GridRow row = !kept.empty() && kept.mapped().line == l ? std::move(kept.mapped()) : FormatGridRow(l);
      total += row.costValue;
      cells.push_back(row.cells);
      shownIds_.push_back(l.ingredientId);
      rows.emplace(l.ingredientId, std::move(row));
    }
    gridRows_ = std::move(rows);
    flxg.addRows(std::move(cells));
    if (!lines.empty()) showRecipeCost(FormatNumber(total, "####.00"));
    const auto main = ReadMainIngredient(db, id);
    Text3.setText(main ? main->yield : "0");
    txtMainUnit.setText(main ? main->units : "None");
    if (const auto fields = ReadRecipeCostFields(db, id)) {
      costFieldsRead_ = fields->stored;
      const RecipeDetails& read = fields->stored.asRead();
      if (!read.laborcost.isNull()) txtLaborCost.setText(read.laborcost.toTextOrEmpty());
      if (!read.costwaste.isNull()) txtWaste.setText(read.costwaste.toTextOrEmpty());
      if (!fields->totalcost.isNull()) showTotalCost(fields->totalcost.toTextOrEmpty());
    }
  });
  Combo3.setListIndex(0);
}

void fraEditIngredient::fillPickers(Database& db) {
  // Each picker's entries, then the entry that opens its list window.
  const PickerEntries::Lists& lists = pickers_.read(db);
  const bool reread = pickers_.generation() != pickersShown_;
  pickersShown_ = 0;
  for (auto [picker, entries, edit] : {std::tuple{&Combo1, &lists.units, kEditUnits},
                                       std::tuple{&Combo2, &lists.items, kEditItems}}) {
    // A picker that holds these entries already, none of them current
    // after its text was cleared, is left as it is.
    if (!reread && picker->listIndex() < 0) continue;
    std::vector<ListControl::Item> shown = *entries;
    shown.push_back({edit, 0});
    picker->clear();
    picker->addItems(std::move(shown));
  }
  pickersShown_ = pickers_.generation();
}

// Shown after a load unseen: the pickers' entries as they now are.
void fraEditIngredient::Form_Activate() {
  if (pickersShown_ != 0) return;
  App& a = app();
  const StepScope step(a);
  a.guard("LoadIngredientEditor", [&] { fillPickers(MainDatabase(a)); });
}

// The recipe window's prep time (hours.minutes) as typed, and in decimal
// hours for the labour cost: 1.45 is 1.75 hours.
void fraEditIngredient::ShowPrepTimeHours() {
  const RecipeWindow* w = CurrentRecipeWindow(app());
  if (!w) return;
  const std::string hours = PrepTimeHours(w->Text5.text());
  laborHours_ = Val(hours);
  lblLaborCost.setCaption(hours);
  Label17.setCaption(w->Text5.text());
}

void fraEditIngredient::showRecipeCost(const std::string& shown) {
  recipeCostCents_ = decimal::toCents(Val(shown));
  Label5.setCaption(shown);
  lblRecipeCost.setCaption(shown);
}

void fraEditIngredient::showTotalCost(const std::string& shown) {
  totalCostCents_ = decimal::toCents(Val(shown));
  Label16.setCaption(shown);
}

void fraEditIngredient::Form_Load() {
  // The units list closed: the editor offers the units as they now are.
  app().notices().subscribe(*this, "tblunits", [this] {
    LoadIngredientEditor();
    show();
  });
  CentreOnScreen(*this);
  pickers_.forget();
  lines_.forget();
  LoadIngredientEditor();
  ShowPrepTimeHours();
  if (const RecipeWindow* w = CurrentRecipeWindow(app())) Label7.setCaption(w->storedServings());
  chkAddIngred.setValue(0);
  Combo3.setListIndex(0);
  SSTab1.setTab(0);
}

void fraEditIngredient::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraEditIngredient::cmdExit_Click() { unload(); }

}  // namespace kelvaro
