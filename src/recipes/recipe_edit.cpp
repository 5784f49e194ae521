// The recipe window's writes of one recipe: New Recipe, Save (an existing
// recipe or the new one), Cancel and the question about an unsaved new
// recipe when the window closes.
#include <exception>
#include <optional>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/dialog_close.h"
#include "core/quantity.h"
#include "core/recipe_pictures.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/data/data_errors.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_list.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

namespace {

constexpr const char* kDuplicateName = "This name is already in use, please enter another name.";

// A recipe's name as it is stored and compared: without quotes, trimmed.
std::string StoredRecipeName(const std::string& typed) { return Trim(Replace(typed, "'", "")); }

// The controls a saved recipe needs and new-recipe mode switches off.
void EnableRecipeCommands(RecipeWindow& w, bool enabled) {
  for (Control* c : std::initializer_list<Control*>{&w.Combo1, &w.lstRecipeList, &w.cmdDelete, &w.cmdCopy,
                                                    &w.cmdViewAll, &w.cmdScale, &w.cmdCost, &w.mnuFile, &w.Edit,
                                                    &w.Recipe})
    c->setEnabled(enabled);
  w.Label11.setVisible(!enabled);
  w.cmdEditIngredients.setCaption(enabled ? "Edit Ingredients" : "Add Ingredients");
}

// The ingredient grid down to its heading row, as a new recipe starts it.
void ClearIngredientGrid(Grid& flxg) {
  flxg.clear();
  flxg.setRows(1);
  const char* headings[] = {"Quantity", "Units", "Ingredients"};
  for (int c = 0; c < 3; ++c) flxg.setTextMatrix(0, c, headings[c]);
}

// Back to browsing: the new recipe is no longer kept.
void EndNewRecipeMode(RecipeWindow& w) {
  EnableRecipeCommands(w, true);
  w.newRecipeId.reset();
}

constexpr double kMostServings = 9999;

// The servings of a save, or the message that refuses them: a text that is
// no quantity ("abc", "1,5", "1e3") counts as zero servings; servings below
// 0 or above 9,999 are none a recipe makes.
std::optional<std::string> ServingsToStore(App& app, const std::string& typed) {
  const std::string servings = QuantityText(Trim(typed)).value_or("0");
  if (servings.empty()) {
    app.dialogs().msgBox("Please Enter A Serving Amount & Try Again", MsgButtons::OK,
                         "Recipe Must Have A Serving Amount!");
    return std::nullopt;
  }
  const double count = ParseNumber(servings).value_or(0);
  if (count == 0) {
    app.dialogs().msgBox("Serving Cannot be a Zero Amount", MsgButtons::OK, "Serving Error");
    return std::nullopt;
  }
  if (count < 0 || count > kMostServings) {
    app.dialogs().msgBox("Servings must be a number or a fraction above 0 and at most 9,999, such as 4 or 1 1/2.",
                         MsgButtons::OK, "Serving Error");
    return std::nullopt;
  }
  return servings;
}

RecipeHeaderEdit HeaderOf(RecipeWindow& w, std::string name, std::string servings) {
  return {std::move(name), w.Text4.text(), std::move(servings), w.Text5.text(), w.Text1.text(), w.TextBox1.text()};
}

}  // namespace

// Adds the new recipe's row and keeps its id; the window then takes the new
// recipe's defaults until Save or Cancel.
void RecipeWindow::cmdNewRecipe_Click() {
  App& a = app();
  if (!lstRecipeList.enabled()) return;
  const StepScope step(a);
  std::int64_t id = 0;
  bool notKnown = false;
  const auto add = [&] {
    Database& db = MainDatabase(a);
    // The recipe added before, its commit not known, is asked about first by
    // its key: found stored, this press goes on with it.
    if (lostNewRecipe.unsettled()) {
      const WriteKey::Added before =
          lostNewRecipe.settleAdded(db, "tblrecipedetails", "Press New Recipe again once it answers.");
      if (!before.rows.empty()) {
        id = before.rows.back();
        return;
      }
    }
    const std::optional<std::int64_t> added = AddNewRecipeRecord(db, &lostNewRecipe);
    notKnown = !added;
    id = added.value_or(0);
  };
  if (cmdNewrecipe2 && !retryingNewRecipe_) {
    // The large layout tries once more through its second entry point, but
    // not after a lost connection: the row may be stored, and it is told.
    try {
      add();
    } catch (const RuntimeError& e) {
      if (e.number() == err::kConnectionFailed) {
        a.guard("cmdNewRecipe_Click", [lost = std::current_exception()] { std::rethrow_exception(lost); });
        return;
      }
      retryingNewRecipe_ = true;
      cmdNewrecipe2->press();
      retryingNewRecipe_ = false;
      return;
    }
  } else if (!a.guard("cmdNewRecipe_Click", add)) {
    return;
  }
  // Not known: no new recipe shown, the key kept for the next press.
  if (notKnown) return a.reportNotKnown(lostNewRecipe);
  showNewRecipe(id);
}

void RecipeWindow::showNewRecipe(std::int64_t id) {
  newRecipeId = id;
  shownHeader = AddedRecipeHeader(id);
  EnableRecipeCommands(*this, false);
  for (Label* l : {&Label10, &Label8}) l->setCaption("");
  showYield("");
  showYieldUnit("");
  showStoredServings("");
  for (TextBox* t : {&Text3, &txtRecipeName, &Text1, &TextBox1, &Text4}) t->setText("");
  cmdDirections.setVisible(true);
  txtScale.setText("1");
  Text5.setText("0");
  Text1.setText("Serving");
  txtRecipeName.setFocus();
  ClearIngredientGrid(flxg);
  flxg2.clear();
  flxg2.setRows(1);
  flxg2.setTextMatrix(0, 0, "Step");
  flxg2.setTextMatrix(0, 1, "Instructions");
  flxg2.setColAlignment(1, 1);
}

// Checks the header, stores it (an existing recipe after a confirmation, or
// the new recipe, which ends new-recipe mode), lists the book again and has
// the ingredient editor recompute the cost. A refused save writes nothing.
void RecipeWindow::cmdSave_Click() {
  App& a = app();
  const StepScope step(a);
  Text7.setText(std::to_string(lstRecipeList.listIndex()));
  Text6.setText(Combo1.text());
  const bool existing = lstRecipeList.enabled();
  // Once the recipe is stored, a loss as the book is listed again or its
  // cost recomputed says so.
  std::optional<App::ConnectionLossNote> saved;
  const auto noteSaved = [&] { saved.emplace(a, "The recipe was saved before the connection was lost."); };
  // The ingredient editor's reads for the recipe then shown go with its
  // showing's.
  const auto costingReads = [&](std::int64_t shown, const std::string& listed) {
    if (a.forms().isLoaded("fraEditIngredient")) return;
    Database& db = MainDatabase(a);
    PrefetchEditorReload(db, shown, true);
    PrefetchRecipeCosting(db, shown, RecipeItemName(listed));
    PrefetchWholeCosting(db, shown, RecipeItemName(listed));
  };
  if (Trim(txtRecipeName.text()).empty() || txtScale.text().empty() || Text1.text().empty()) {
    a.dialogs().msgBox("One or More Fields Are Missing, Please Enter Appropriate Field(s)", MsgButtons::OK,
                       "Critical Field(s) Empty!");
    if (existing) txtRecipeName.setFocus();
    return;
  }
  if (existing) {
    // No stores nothing; the cost is recomputed all the same.
    if (a.dialogs().msgBox("Do You Really Want to Save Changes?", MsgButtons::YesNo, "Saving Changes") ==
        MsgAnswer::Yes) {
      const auto id = CurrentRecipeId(*this);
      const auto servings = ServingsToStore(a, txtScale.text());
      if (!servings) return;
      if (id && !savedExisting(*id, *servings, noteSaved, costingReads)) return;
      if (!id) noteSaved();
      Text9.setText("No");
      reloadList(costingReads);
    }
  } else {
    if (!saveNew()) return;
    noteSaved();
    Text9.setText("No");
    reloadList(costingReads);
  }
  // The ingredient editor, loaded unseen, recomputes the recipe's cost;
  // its costing's reads go with its load's.
  if (const auto id = CurrentRecipeId(*this); id && !a.forms().isLoaded("fraEditIngredient"))
    a.guard("cmdSave_Click", [&] { costingReads(*id, txtRecipeName.text()); });
  if (auto* editor = dynamic_cast<fraEditIngredient*>(a.forms().get("fraEditIngredient"))) editor->costAndClose();
  lstRecipeList.setFocus();
}

bool RecipeWindow::savedExisting(std::int64_t id, const std::string& servings, const std::function<void()>& stored,
                                 const std::function<void(std::int64_t, const std::string&)>& readsOfShown) {
  App& a = app();
  const std::string typed = txtRecipeName.text();
  const std::string name = StoredRecipeName(typed);
  HeaderSave saved = HeaderSave::Stored;
  ToldOutcome written;
  // Only while the recipe stands as shown.
  const std::optional<LoadedRecipeHeader> asShown =
      shownHeader && shownHeader->row.id == id ? shownHeader : std::nullopt;
  if (!a.guard("cmdSave_Click", [&] {
        Database& db = MainDatabase(a);
        // The book listed again after the save goes with the commit, and
        // the reads of the recipe then shown at its place: this one, or in
        // the whole book the neighbour its new name sorts past (else they
        // are read once the list tells which).
        written = SaveRecipeHeaderUnlessTaken(db, asShown, HeaderOf(*this, name, servings), saved, [&] {
          const bool wholeBook = listsWholeBookAfterSave();
          if (wholeBook) PrefetchRecipeList(db);
          const int position = lstRecipeList.listIndex();
          const ListControl::Item shown = wholeBook && position >= 0
                                              ? ListedAfterRename(lstRecipeList, position, name)
                                              : ListControl::Item{name, id};
          PrefetchRecipeShown(db, shown.data, true);
          readsOfShown(shown.data, shown.text);
        });
      }) ||
      a.tellChangedElsewhere(written))
    return false;
  if (saved == HeaderSave::NameTaken) {
    a.dialogs().msgBox(kDuplicateName, MsgButtons::OK, "Duplicate Name");
    return false;
  }
  if (saved == HeaderSave::Changed) {
    showChangedElsewhere();
    return false;
  }
  stored();
  txtRecipeName.setText(name);
  // The picture takes the name as typed, once the header is stored (its
  // path read with the commit).
  a.guard("cmdSave_Click", [&] {
    Database& db = MainDatabase(a);
    const std::string picture = ReadPicturePath(db, id);
    if (const auto moved = RenameRecipePicture(a, picture, typed)) ReplacePicturePath(db, id, picture, *moved);
  });
  Combo1.setEnabled(true);
  Label11.setVisible(false);
  cmdDelete.setEnabled(true);
  cmdEditIngredients.setCaption("Edit Ingredients");
  return true;
}

void RecipeWindow::showChangedElsewhere() {
  App& a = app();
  a.dialogs().msgBox("This recipe was changed at another terminal while it was shown: nothing was stored. It is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Recipe Changed");
  a.guard("showChangedElsewhere", [&] { ShowRecipe(a, *this); });
  showStoredMeasure();
}

// Once the press is over: a click on an option selects it once more as it
// ends, which stores nothing either.
void RecipeWindow::showStoredMeasure() {
  App& a = app();
  const std::string measure = shownHeader ? shownHeader->asRead().yieldtype.toTextOrEmpty() : std::string();
  markingStoredMeasure_ = true;
  a.forms().loop().post([&forms = a.forms(), name = std::string(this->name()), measure] {
    auto* window = dynamic_cast<RecipeWindow*>(forms.find(name));
    if (!window) return;
    if (OptionButton* stored = window->yieldOption(measure)) stored->setValue(true);
    window->markingStoredMeasure_ = false;
  });
}

bool RecipeWindow::saveNew() {
  App& a = app();
  const auto servings = ServingsToStore(a, txtScale.text());
  if (!servings) return false;
  const auto id = newRecipeId;
  bool hasLines = false;
  bool exists = false;
  if (!a.guard("cmdSave_Click", [&] {
        Database& db = MainDatabase(a);
        // The window holds the row as it added it or last showed it.
        exists = id && shownHeader && shownHeader->row.id == *id && RecipeExists(db, *id);
        hasLines = exists && RecipeHasIngredients(db, *id);
      }))
    return false;
  if (!exists) {
    // The kept row is gone (deleted elsewhere): back to browsing.
    a.reportError(3021, "The new recipe no longer exists.", "cmdSave_Click");
    EndNewRecipeMode(*this);
    cmdViewAll.press();
    return false;
  }
  if (!hasLines) {
    a.dialogs().msgBox("Please Enter Ingredient(s) and Then Try Again", MsgButtons::OK,
                       "Recipe Must Contain Ingredient(s)!");
    if (Form* editor = showTool("fraEditIngredient")) editor->control("txtInput", 0).setFocus();
    return false;
  }
  std::optional<std::string> name;
  ToldOutcome written;
  if (!a.guard("cmdSave_Click", [&] {
        written = SaveNewRecipeHeader(MainDatabase(a), *shownHeader,
                                      HeaderOf(*this, StoredRecipeName(txtRecipeName.text()),
                                               FormatNumber(Val(*servings), "##.00")),
                                      name);
      }) ||
      a.tellChangedElsewhere(written))
    return false;
  if (written.outcome == WriteOutcome::ChangedElsewhere) {
    showChangedElsewhere();
    return false;
  }
  if (!name) {
    a.dialogs().msgBox(kDuplicateName, MsgButtons::OK, "Duplicate Name");
    return false;
  }
  txtRecipeName.setText(*name);
  EndNewRecipeMode(*this);
  a.guard("cmdSave_Click", [&] { RefreshRecipeList(a, *this); });
  lstRecipeList.setFocus();
  lstRecipeList.setListIndex(0);
  return true;
}

bool RecipeWindow::searchesAfterSave() const {
  return mnuRefresh.checked() && !Combo1.text().empty();
}

bool RecipeWindow::listsWholeBookAfterSave() const {
  return !(searchesAfterSave() && app().forms().has("fraSearch")) && ListsWholeBook(Text6.text());
}

// After a save: the name search again while it is on, else the category
// that was showing with the remembered position.
void RecipeWindow::reloadList(const std::function<void(std::int64_t, const std::string&)>& beforeShowing) {
  App& a = app();
  if (searchesAfterSave()) {
    if (Form* search = a.forms().get("fraSearch")) {
      search->control("Text1").set("Text", Variant(Combo1.text()));
      search->control("Command2").set("Value", Variant(true));
      return;
    }
  }
  a.guard("cmdSave_Click", [&] { ListAllRecipes(a, *this, beforeShowing); });
}

// Discards the new recipe with its lines and directions and shows the
// recipe that was selected before.
void RecipeWindow::cmdCancel_Click() {
  App& a = app();
  if (lstRecipeList.enabled()) {
    lstRecipeList.setFocus();
    return;
  }
  const StepScope step(a);
  discardNewRecipe();
  a.guard("cmdCancel_Click", [&] { ShowRecipe(a, *this); });
  lstRecipeList.setFocus();
}

// The new recipe goes only while it stands as the window holds it; one
// another terminal changed meanwhile stays, listed as it now stands.
void RecipeWindow::discardNewRecipe() {
  App& a = app();
  WriteOutcome discarded = WriteOutcome::Stored;
  if (newRecipeId && shownHeader && shownHeader->row.id == *newRecipeId)
    a.guard("DiscardNewRecipe", [&] { discarded = DiscardNewRecipe(MainDatabase(a), *shownHeader); });
  ClearIngredientGrid(flxg);
  EndNewRecipeMode(*this);
  if (discarded != WriteOutcome::ChangedElsewhere) return;
  a.dialogs().msgBox("This recipe was changed at another terminal while it was new: nothing of it was deleted. "
                     "The list is shown as it now stands.",
                     MsgButtons::OK, "Recipe Changed");
  a.guard("DiscardNewRecipe", [&] { RefreshRecipeList(a, *this); });
}

bool RecipeWindow::settleNewRecipe(const char* source, const char* pressAgain) {
  if (!lostNewRecipe.unsettled()) return true;
  App& a = app();
  const StepScope step(a);
  WriteKey::Added before;
  if (!a.guard(source, [&] { before = lostNewRecipe.settleAdded(MainDatabase(a), "tblrecipedetails", pressAgain); }))
    return false;
  if (!before.rows.empty()) showNewRecipe(before.rows.back());
  return true;
}

// What its opening disabled is enabled again first; a new recipe not saved yet is kept
// (Yes, the window stays open) or discarded (No).
void RecipeWindow::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleNewRecipe("Form_QueryUnload", "Close the window again once it answers.")) {
    cancel = 1;
    return;
  }
  enableBeneath();
  if (!lstRecipeList.enabled()) {
    if (app().dialogs().msgBox("Do You Want To Save The New Recipe?", MsgButtons::YesNo, "Unsaved Recipe") ==
        MsgAnswer::Yes) {
      cancel = 1;
      txtRecipeName.setFocus();
    } else {
      const StepScope step(app());
      discardNewRecipe();
    }
  }
  CloseDialog(*this);
}

}  // namespace kelvaro
