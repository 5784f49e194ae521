// The recipe window's Delete (one recipe, or several with the progress
// bar) and Copy.
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/recipe_pictures.h"
#include "platform/app/app.h"
#include "recipes/recipe_rows.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

// Checks, asks, then deletes the selected recipes (or the current entry)
// with their lines, directions and picture, and lists the book again.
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
  if (a.dialogs().msgBox("Are you sure you want to delete recipes?", MsgButtons::YesNo, "Delete Recipe",
                         MsgIcon::Question) != MsgAnswer::Yes) {
    lstRecipeList.setFocus();
    return;
  }
  const StepScope step(a);
  if (selected.size() > 1) {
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
    for (int index : selected) {
      PBar1.setValue(PBar1.value() + 1);
      const std::int64_t id = lstRecipeList.itemData(index);
      Text9.setText(std::to_string(id));
      deleteRecipe(id);
    }
    Text9.setText("Yes");
  } else {
    Text9.setText("No");
    Text7.setText(std::to_string(std::max(lstRecipeList.listIndex() - 1, 0)));
    Text6.setText(Combo1.text());
    deleteRecipe(lstRecipeList.itemData(lstRecipeList.listIndex()));
  }
  reloadList();
  PBar1.setVisible(false);
}

// One recipe's rows in one transaction; its picture file afterwards, and
// only one inside "pictures".
void RecipeWindow::deleteRecipe(std::int64_t id) {
  App& a = app();
  std::string picture;
  if (!a.guard("cmdDelete_Click", [&] {
        Database& db = MainDatabase(a);
        picture = ReadPicturePath(db, id);
        DeleteRecipeRows(db, id);
      }))
    return;
  a.guard("cmdDelete_Click", [&] { DeleteRecipePicture(a, picture); });
  Check1.setValue(0);
  LayOutRecipeGrids(*this, layout().directionsWidthShown);
}

// Copies the current recipe as "name (Copy)" with its lines and directions;
// the list is rebuilt (the name search again while it is on, else View All).
void RecipeWindow::cmdCopy_Click() {
  App& a = app();
  const StepScope step(a);
  Text6.setText(Combo1.text());
  Text9.setText("No");
  if (lstRecipeList.listIndex() >= 0) {
    bool copied = true;
    a.guard("cmdCopy_Click", [&] {
      copied = CopyRecipeRows(MainDatabase(a), lstRecipeList.itemData(lstRecipeList.listIndex())).has_value();
    });
    if (!copied) a.dialogs().msgBox("This recipe already has a copy !", MsgButtons::OK, "Copy Error !");
  }
  if (mnuRefresh.checked() && !Combo1.text().empty() && a.forms().has("fraSearch")) {
    reloadList();
  } else {
    cmdViewAll.press();
  }
}

}  // namespace kelvaro
