// fraDirections: the directions editor's design, handlers and the two
// directions grid fills.
#include "recipes/fraDirections.h"

#include <charconv>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/direction_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

// The step box as a whole number; nothing for any other text.
std::optional<std::int64_t> WholeStep(const std::string& typed) {
  const std::string text = Trim(typed);
  std::int64_t step = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return step;
}

// Both directions grids: step, text, and beyond the visible width the key
// and the step number; rows in numeric step order.
void FillDirectionsGrid(Grid& grid, const std::vector<DirectionRow>& rows, int textWidth) {
  grid.clear();
  grid.setCols(4);
  const int widths[] = {600, textWidth, 0, 0};
  for (int c = 0; c < 4; ++c) grid.setColWidth(c, widths[c]);
  grid.setRows(1);
  grid.setTextMatrix(0, 0, "Steps");
  grid.setTextMatrix(0, 1, "Directions");
  grid.setRows(static_cast<int>(rows.size()) + 1);
  int r = 1;
  for (const DirectionRow& d : rows) {
    const std::string cells[] = {d.row.shownStep.toTextOrEmpty(), d.row.directions, std::to_string(d.row.id),
                                 d.row.step.toTextOrEmpty()};
    for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, cells[c]);
    ++r;
  }
  grid.setColAlignment(1, 1);
  grid.setCol(3);
}

std::optional<std::int64_t> RecipeInUse(App& app) {
  RecipeWindow* window = LoadedRecipeWindow(app);
  return window ? CurrentRecipeId(*window) : std::nullopt;
}

}  // namespace

void LoadDirectionsEditor(App& app, fraDirections& editor) {
  const auto id = RecipeInUse(app);
  std::vector<DirectionRow> rows;
  std::int64_t last = 0;
  if (id) {
    Database& db = MainDatabase(app);
    rows = ReadDirectionRows(db, *id);
    last = HighestStep(db, *id);
  }
  FillDirectionsGrid(editor.flxg, rows, 5700);
  editor.setShownSteps(std::move(rows));
  editor.Text3.setText(std::to_string(last > 0 ? last + 1 : 1));
}

void RefreshMainDirections(App& app, RecipeWindow& window) {
  const auto id = CurrentRecipeId(window);
  std::vector<DirectionRow> rows;
  if (id) rows = ReadDirectionRows(MainDatabase(app), *id);
  FillDirectionsGrid(window.flxg2, rows, app.state<ScreenLayout>().strLayoutNumber == "1" ? 5700 : 8000);
}

fraDirections::fraDirections() : Form("fraDirections") {
  setCaption("Edit Directions");
  move(0, 0, 6975 + 120, 5460 + 510);
  // In tab order; the hidden controls last.
  const DesignRow design[] = {
      {&Text1, nullptr, 0, 1080, 480, 5412, 285, nullptr, 8.25, false},
      {&cmdAdd, nullptr, 0, 5400, 120, 975, 255, "Add", 8.25, false},
      {&cmdDeleteIngredient, nullptr, 0, 4680, 960, 1095, 375, "Delete", 8.25, false},
      {&Command1, nullptr, 0, 840, 960, 1095, 375, "Cancel", 8.25, false},
      {&Text3, nullptr, 0, 1080, 120, 612, 285, nullptr, 8.25, false},
      {&flxg, nullptr, 0, 120, 1560, 6375, 3135, nullptr, 8.25, false},
      {&Command2, nullptr, 0, 3000, 4800, 852, 495, "OK", 8.25, false},
      {&UpDown1, nullptr, 0, 6600, 2040, 255, 1815, nullptr, 8.25, false},
      {&Label1, nullptr, 0, 480, 120, 495, 255, "Step", 8.25, false},
      {&Label2, nullptr, 0, 120, 480, 972, 252, "Directions", 8.25, false},
      {&Shape1, nullptr, 0, 120, 840, 6375, 615, nullptr, 8.25, false},
      {&Text2, nullptr, 0, 4080, 4800, 615, 285, nullptr, 8.25, false},
      {&cmdUp, nullptr, 0, 4920, 4800, 732, 255, "Up", 8.25, false},
      {&cmdDown, nullptr, 0, 5760, 4800, 852, 255, "Down", 8.25, false},
  };
  ApplyDesign(design);
  for (Control* hidden : std::initializer_list<Control*>{&Text2, &cmdUp, &cmdDown}) hidden->setVisible(false);
  // Picture buttons: their faces show the words of their pictures.
  for (CommandButton* b : {&cmdDeleteIngredient, &Command1, &Command2}) b->setStyle(1);
  cmdAdd.setDefault(true);
  Command1.setCancel(true);
  flxg.setFixedCols(0);

  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  flxg.onDblClick = [this] { cmdDeleteIngredient.press(); };
  cmdDeleteIngredient.onClick = [this] { cmdDeleteIngredient_Click(); };
  UpDown1.onUpClick = [this] { cmdUp_Click(); };
  UpDown1.onDownClick = [this] { cmdDown_Click(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { unload(); };
}

void fraDirections::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  const StepScope operation(a);
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
}

void fraDirections::startOver(bool forgetStep) {
  Text1.setText("");
  if (forgetStep) setLoaded(std::nullopt);
  Text1.setFocus();
  setMode(EditMode::Add);
}

void fraDirections::setLoaded(std::optional<DirectionRow> step) {
  loaded_ = std::move(step);
  Text2.setText(loaded_ ? std::to_string(loaded_->row.id) : "");
}

void fraDirections::showChangedElsewhere() {
  App& a = app();
  a.dialogs().msgBox("This step was changed at another terminal while it was shown: nothing was stored. The steps "
                     "are shown as they now stand.",
                     MsgButtons::OK, "Step Changed");
  startOver(true);
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
}

bool fraDirections::settledAdd(const char* source, bool& stored) {
  stored = false;
  if (!lostAdd_.unsettled()) return true;
  App& a = app();
  return a.guard(source, [&] { stored = lostAdd_.settle(MainDatabase(a), "Press it again once it answers."); });
}

const DirectionRow* fraDirections::shownStep(int row) const {
  if (row < 1 || static_cast<std::size_t>(row) > shownSteps_.size()) return nullptr;
  return &shownSteps_[static_cast<std::size_t>(row - 1)];
}

void fraDirections::setMode(EditMode mode) {
  mode_ = mode;
  cmdAdd.setCaption(EditModeCaption(mode_));
}

// Add stores a new step under the recipe in use; Update rewrites the loaded
// step's number and text. Either way the grid is read again.
void fraDirections::cmdAdd_Click() {
  App& a = app();
  const StepScope operation(a);
  const bool update = mode_ == EditMode::Update;
  if (Text1.text().empty() || Text3.text().empty()) {
    a.dialogs().msgBox("Either the Steps or Directions  box is empty !", MsgButtons::OK, "Empty Box");
    startOver(true);
    a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
    return;
  }
  const auto step = WholeStep(Text3.text());
  if (!step) {
    a.dialogs().msgBox("The step must be a whole number.", MsgButtons::OK, "Invalid Step");
    Text3.setFocus();
    return;
  }
  if (update && !loaded_) {
    Text1.setFocus();
    return;
  }
  const auto recipe = RecipeInUse(a);
  // The same step added before, found stored by its key: it is shown, not
  // sent again.
  const std::string sentFor = Text3.text() + "\n" + Text1.text();
  bool storedBefore = false;
  if (!settledAdd("cmdAdd_Click", storedBefore)) return;
  const bool added = storedBefore && !update && sentFor == lostAdd_.sentFor();
  // A failed write keeps the step as typed; one the server stored without
  // its answer goes on as saved. An Update goes only while the step stands
  // as shown.
  WriteOutcome outcome = WriteOutcome::Stored;
  bool notKnown = false;
  if (!added && !a.guardSave("cmdAdd_Click", [&] {
        Database& db = MainDatabase(a);
        if (update) {
          outcome = UpdateDirection(db, *loaded_, *step, Text1.text());
        } else if (recipe) {
          lostAdd_.sending(sentFor);
          notKnown = !AddDirection(db, *recipe, *step, Text1.text(), &lostAdd_);
        }
      }))
    return;
  // Not known: the step as typed, the key kept for the next press.
  if (notKnown) return a.reportNotKnown(lostAdd_);
  if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  startOver(true);
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
}

// A click on a step row loads it for Update; the header row loads nothing.
void fraDirections::flxg_Click() {
  const DirectionRow* step = shownStep(flxg.rowSel());
  if (!step) return;
  setMode(EditMode::Update);
  Text3.setText(step->row.shownStep.toTextOrEmpty());
  Text1.setText(step->row.directions);
  setLoaded(*step);
}

void fraDirections::selectRow(int row) {
  if (row < 0 || row >= flxg.rows()) return;
  flxg.setRow(row);
  flxg.setRowSel(row);
  flxg.setCol(0);
  flxg.setColSel(3);
  flxg_Click();
}

// Deletes the loaded step by its key after the question; the step above it
// is loaded next.
void fraDirections::cmdDeleteIngredient_Click() {
  App& a = app();
  const int above = flxg.rowSel() - 1;
  if (!loaded_) {
    Text1.setFocus();
    return;
  }
  const DirectionRow shown = *loaded_;
  if (a.dialogs().msgBox("Are you sure you want to delete this step ?", MsgButtons::YesNo, "Deleting Directions") !=
      MsgAnswer::Yes) {
    setMode(EditMode::Add);
    Text1.setFocus();
    return;
  }
  const StepScope operation(a);
  bool added = false;
  if (!settledAdd("cmdDeleteIngredient_Click", added)) return;
  // Only while the step stands as shown.
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!a.guardSave("cmdDeleteIngredient_Click", [&] { outcome = DeleteDirection(MainDatabase(a), shown); }))
    return;
  if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  startOver(true);
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
  selectRow(above);
}

void fraDirections::cmdDown_Click() { moveText(1); }

void fraDirections::cmdUp_Click() { moveText(-1); }

// The texts of the selected row and its neighbour change places; numbers
// and keys stay. The selection follows the moved text.
void fraDirections::moveText(int offset) {
  App& a = app();
  const int row = flxg.rowSel();
  const int steps = flxg.rows() - 1;
  if (offset < 0 && row == 1) {
    flxg.setFocus();
    setMode(EditMode::Add);
    return;
  }
  if (row < 1 || row > steps || row + offset < 1 || row + offset > steps) {
    startOver(false);
    return;
  }
  const int other = row + offset;
  const DirectionRow* first = shownStep(row);
  const DirectionRow* second = shownStep(other);
  if (!first || !second) return startOver(false);
  const StepScope operation(a);
  bool added = false;
  if (!settledAdd(offset > 0 ? "cmdDown_Click" : "cmdUp_Click", added)) return;
  // Only while both steps stand as shown. A move not stored leaves the
  // selection on the text it would have moved.
  WriteOutcome moved = WriteOutcome::Stored;
  const bool done = a.guardSave(offset > 0 ? "cmdDown_Click" : "cmdUp_Click",
                                [&] { moved = ExchangeDirectionTexts(MainDatabase(a), *first, *second); });
  if (moved == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
  selectRow(done ? other : row);
  startOver(false);
}

void fraDirections::Command1_Click() {
  App& a = app();
  const StepScope operation(a);
  bool added = false;
  if (!settledAdd("Command1_Click", added)) return;
  Text3.setText("");
  startOver(true);
  a.guard("LoadDirectionsEditor", [&] { LoadDirectionsEditor(a, *this); });
}

// Closed only once a step added whose commit was not known is known.
void fraDirections::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  const StepScope operation(app());
  bool added = false;
  if (!settledAdd("Form_QueryUnload", added)) {
    cancel = 1;
    return;
  }
  enableBeneath();
}

// The recipe window shows the directions as they now are.
void fraDirections::Form_Unload(int& /*cancel*/) { app().changed("tbldirections"); }

}  // namespace kelvaro
