// The recipe window's Delete (one recipe, or several with the progress
// bar) and Copy.
#include <optional>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/recipe_pictures.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

// Checks, asks (naming what it deletes), then deletes the selected recipes
// (or the current entry) with their lines, directions and picture, and
// lists the book again. A delete that fails stops there: what it deleted
// before is gone from the list, and what the user chose and is still in the
// book stays chosen, so that the next press deletes only that.
void RecipeWindow::cmdDelete_Click() {
  App& a = app();
  SSTab1.setTab(0);
  const std::vector<int> selected = lstRecipeList.selectedIndexes();
  if (lstRecipeList.listIndex() == -1) {
    a.dialogs().msgBox("Please Choose Recipe to Delete", MsgButtons::OK, "No recipe Selected!");
    return;
  }
  if (lstRecipeList.listCount() == 1) {
    a.dialogs().msgBox("Please Add A Recipe Before Deleting Current One", MsgButtons::OK,
                       "VevodoDozo Must Have Atleast One Recipe !");
    return;
  }
  const bool several = selected.size() > 1;
  const std::vector<int> targets = several ? selected : std::vector<int>{lstRecipeList.listIndex()};
  std::vector<std::string> names;
  for (int index : targets) names.push_back(lstRecipeList.list(index));
  if (a.dialogs().msgBox(DeleteQuestion("Are you sure you want to delete recipes?", names), MsgButtons::YesNo,
                         "Delete Recipe", MsgIcon::Question) != MsgAnswer::Yes) {
    lstRecipeList.setFocus();
    return;
  }
  const StepScope step(a);
  std::vector<std::int64_t> chosen;
  for (int index : targets) chosen.push_back(lstRecipeList.itemData(index));
  std::size_t deleted = 0;
  bool changed = false;
  if (several) {
    PBar1.setMin(0);
    PBar1.setMax(static_cast<int>(selected.size()));
    PBar1.setValue(0);
    PBar1.setVisible(true);
    if (static_cast<int>(selected.size()) == lstRecipeList.listCount()) {
      a.dialogs().msgBox("You Can Not Delete All Recipes, Please Remove One From The List & Try Again.",
                         MsgButtons::OK, "Delete Error !");
      PBar1.setVisible(false);
      return;
    }
    Text7.setText("0");
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      PBar1.setValue(PBar1.value() + 1);
      Text9.setText(std::to_string(chosen[k]));
      if (!deleteRecipe(chosen[k], names[k], changed)) break;
      ++deleted;
    }
    Text9.setText("Yes");
  } else if (deleteRecipe(chosen.front(), names.front(), changed)) {
    deleted = 1;
    Text9.setText("No");
    Text7.setText(std::to_string(std::max(lstRecipeList.listIndex() - 1, 0)));
    Text6.setText(Combo1.text());
  }
  PBar1.setVisible(false);
  if (changed)
    a.dialogs().msgBox("This recipe was changed at another terminal while it was listed: nothing of it was deleted. "
                       "The list is shown as it now stands.",
                       MsgButtons::OK, "Recipe Changed");
  if (deleted == 0 && !changed) {  // nothing deleted: the list and its selection as they were
    lstRecipeList.setFocus();
    return;
  }
  // A loss while the list is read again (showing a recipe writes) says what was deleted before it.
  std::optional<App::ConnectionLossNote> note;
  if (deleted > 0)
    note.emplace(a, deleted == 1 ? "The recipe was deleted before the connection was lost."
                                 : "The recipes were deleted before the connection was lost.");
  reloadList();
  if (deleted == chosen.size()) return;
  // Those not deleted chosen again, the first of them the current entry.
  bool first = true;
  for (std::size_t k = deleted; k < chosen.size(); ++k)
    for (int i = 0; i < lstRecipeList.listCount(); ++i)
      if (lstRecipeList.itemData(i) == chosen[k]) {
        if (first) lstRecipeList.setListIndex(i);
        lstRecipeList.setSelected(i, true);
        first = false;
      }
}

// One recipe's rows in one transaction; its picture file afterwards, only
// one inside "pictures" and only when no recipe names it once the rows are
// gone. False when the rows were not deleted (a delete the server made but
// whose answer was lost counts as made).
bool RecipeWindow::deleteRecipe(std::int64_t id, const std::string& listed, bool& changed) {
  App& a = app();
  std::string picture;
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!a.guardSave("cmdDelete_Click", [&] {
        Database& db = MainDatabase(a);
        picture = ReadPicturePath(db, id);
        outcome = DeleteListedRecipe(db, id, listed);
      }))
    return false;
  if (outcome == WriteOutcome::ChangedElsewhere) {
    changed = true;
    return false;
  }
  a.guard("cmdDelete_Click",
          [&] { DeleteRecipePicture(a, picture, [&] { return RecipeNamesPicture(MainDatabase(a), picture); }); });
  Check1.setValue(0);
  LayOutRecipeGrids(*this, layout().directionsWidthShown);
  return true;
}

// Copies the current recipe as "name (Copy)" with its lines and directions;
// the list is rebuilt (the name search again while it is on, else View All).
void RecipeWindow::cmdCopy_Click() {
  App& a = app();
  const StepScope step(a);
  Text6.setText(Combo1.text());
  Text9.setText("No");
  const bool searches = mnuRefresh.checked() && !Combo1.text().empty() && a.forms().has("fraSearch");
  if (lstRecipeList.listIndex() >= 0) {
    bool copied = true;
    ToldOutcome written;
    const std::int64_t source = lstRecipeList.itemData(lstRecipeList.listIndex());
    // Not stored: the list stays as it stands, its recipe chosen for the
    // press to be made again. A copy of this recipe whose commit was not
    // known is asked about first: found stored, it is this press's copy.
    if (!a.guardSave("cmdCopy_Click", [&] {
          Database& db = MainDatabase(a);
          const bool sameSource = lostCopy.sentFor() == std::to_string(source);
          if (lostCopy.unsettled() && lostCopy.settle(db, "Press Copy again once it answers.") && sameSource) return;
          lostCopy.sending(std::to_string(source));
          // The list's reads go with the copy's commit: the name search's (on
          // the text as the search trims it) or View All's, and the showing of
          // the recipe most likely first in it, the one first now (a copy sorts
          // after its source); else they are read once it is known.
          std::optional<std::int64_t> copy;
          written = CopyRecipeRows(db, source, copy, [&] {
                     if (searches)
                       PrefetchRecipeListNamedLike(db, Trim(Combo1.text()));
                     else
                       PrefetchRecipeList(db);
                     if (lstRecipeList.listCount() > 0)
                       PrefetchRecipeShown(db, lstRecipeList.itemData(0), lstRecipeList.enabled());
                   }, &lostCopy);
          copied = copy.has_value();
        }) ||
        a.tellChangedElsewhere(written))
      return;
    // Not known: the list as it stands, the key kept for the next press.
    if (lostCopy.unsettled()) return a.reportNotKnown(lostCopy);
    if (!copied) a.dialogs().msgBox("This recipe already has a copy !", MsgButtons::OK, "Copy Error !");
  }
  if (searches) {
    reloadList();
  } else {
    cmdViewAll.press();
  }
}

}  // namespace kelvaro
