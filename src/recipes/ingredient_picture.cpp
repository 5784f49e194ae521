// The recipe's picture on the editor's "Picture" page: added from a chosen
// file (copied under the recipe's name into "pictures"), shown, removed.
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_operation.h"
#include "recipes/recipe_pictures.h"
#include "recipes/recipe_rows.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void fraEditIngredient::cmdAddP_Click() {
  App& a = app();
  RecipeWindow* w = CurrentRecipeWindow(a);
  if (!w || w->lstRecipeList.listCount() < 1) return;
  if (!w->lstRecipeList.enabled()) {
    a.dialogs().msgBox("Please save the new recipe before adding picture");
  } else if (const auto chosen = a.dialogs().openFile({"Inserting Picture", "(*.jpg)|*.jpg|", "", ""})) {
    const RecipeOperation operation(a);
    const auto id = CurrentRecipeId(*w);
    const std::string stored = PicturePathOf(w->txtRecipeName.text());
    // The path and the check box change only after a good copy.
    const bool copied = id && a.guard("cmdAddP_Click", [&] {
      CopyPictureFile(*chosen, a.folder().resolve(stored));
      SavePicturePath(RecipeDatabase(a), *id, stored);
    });
    if (copied) w->Check1.setValue(1);
  }
  cmdLoadPic.press();
}

void fraEditIngredient::cmdLoadPic_Click() {
  App& a = app();
  const RecipeOperation operation(a);
  a.guard("cmdLoadPic_Click", [&] {
    const RecipeWindow* w = CurrentRecipeWindow(a);
    const auto id = w && w->lstRecipeList.enabled() ? CurrentRecipeId(*w) : std::nullopt;
    if (!id) return;
    const std::string stored = ReadPicturePath(RecipeDatabase(a), *id);
    if (stored.empty()) return;
    const auto file = a.folder().resolve(stored);
    Picture1.setPicture(fileExists(file) ? file.string() : "");
  });
}

void fraEditIngredient::cmdDeleteP_Click() {
  App& a = app();
  RecipeWindow* w = CurrentRecipeWindow(a);
  if (!w || w->lstRecipeList.listCount() < 1) return;
  Picture1.setPicture("");
  const RecipeOperation operation(a);
  const bool cleared = a.guard("cmdDeleteP_Click", [&] {
    const auto id = CurrentRecipeId(*w);
    if (!id) return;
    Database& db = RecipeDatabase(a);
    DeleteRecipePicture(a, ReadPicturePath(db, *id));
    SavePicturePath(db, *id, "");
  });
  if (cleared) w->Check1.setValue(0);
}

}  // namespace kelvaro
