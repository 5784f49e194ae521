// The recipe's picture on the editor's "Picture" page: added from a chosen
// file (copied under the recipe's name into "pictures"), shown, removed.
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/printer_check.h"
#include "core/recipe_pictures.h"
#include "platform/app/app.h"
#include "platform/print/picture.h"
#include "platform/print/printer.h"
#include "platform/system/files.h"
#include "platform/value/text.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void fraEditIngredient::cmdAddP_Click() {
  App& a = app();
  RecipeWindow* w = CurrentRecipeWindow(a);
  if (!w || w->lstRecipeList.listCount() < 1) return;
  if (!w->lstRecipeList.enabled()) {
    a.dialogs().msgBox("Please save the new recipe before adding picture");
  } else if (const auto chosen = a.dialogs().openFile({"Inserting Picture", "(*.jpg)|*.jpg|", "", ""})) {
    const StepScope step(a);
    const auto id = CurrentRecipeId(*w);
    const std::string stored = PicturePathOf(w->txtRecipeName.text());
    // The path and the check box change only after a good copy.
    // A path the server stored without its answer counts as stored.
    const bool copied = id && a.guardSave("cmdAddP_Click", [&] {
      CopyPictureFile(a, *chosen, a.folder().resolve(stored));
      SavePicturePath(MainDatabase(a), *id, stored);
    });
    if (copied) w->Check1.setValue(1);
  }
  cmdLoadPic_Click();
}

void fraEditIngredient::cmdLoadPic_Click() {
  App& a = app();
  const StepScope step(a);
  a.guard("cmdLoadPic_Click", [&] {
    const RecipeWindow* w = CurrentRecipeWindow(a);
    const auto id = w && w->lstRecipeList.enabled() ? CurrentRecipeId(*w) : std::nullopt;
    if (!id) return;
    const std::string stored = ReadPicturePath(MainDatabase(a), *id);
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
  const StepScope step(a);
  // The path emptied first; the file goes after, only when no recipe names
  // it then. A failed write keeps path and file.
  std::string picture;
  const bool cleared = a.guardSave("cmdDeleteP_Click", [&] {
    const auto id = CurrentRecipeId(*w);
    if (!id) return;
    Database& db = MainDatabase(a);
    picture = ReadPicturePath(db, *id);
    ReplacePicturePath(db, *id, picture, "");
  });
  if (!cleared) return;
  w->Check1.setValue(0);
  a.guard("cmdDeleteP_Click",
          [&] { DeleteRecipePicture(a, picture, [&] { return RecipeNamesPicture(MainDatabase(a), picture); }); });
}

// The picture sheet: the stored name between rules, the picture half as
// large again as the box shows it, on the receipt printer.
void fraEditIngredient::cmdPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  const StepScope step(a);
  a.guard("cmdPrint_Click", [&] {
    const RecipeWindow* w = CurrentRecipeWindow(a);
    const auto id = w ? CurrentRecipeId(*w) : std::nullopt;
    const auto header = id ? ReadRecipeHeader(MainDatabase(a), *id) : std::nullopt;
    Printer& p = a.printers().printer();
    p.setFontBold(false);
    p.setFontName("Book Antiqua");
    p.setFontSize(12);
    for (int i = 0; i < 8; ++i) p.print();
    p.setFontSize(22);
    p.setFontBold(true);
    p.print({"   " + (header ? header->recipe.toTextOrEmpty() : std::string())});
    p.setFontBold(false);
    p.setFontSize(10);
    const std::string rule = "   " + String(162, "-");
    p.print({rule});
    p.print();
    p.print();
    const std::string stored = header ? header->picturepath.toTextOrEmpty() : "";
    if (!stored.empty()) {
      const double width = Picture1.width() * 1.5, height = Picture1.height() * 1.5;
      p.setCurrentX(1500);
      const double top = p.currentY();
      try {
        p.paintPicture(Picture::load(a.folder().resolve(stored)), 1500, top, width, height);
      } catch (const RuntimeError&) {
        // A missing or unreadable picture leaves its space empty.
      }
      p.setCurrentY(top + height);
    }
    p.print();
    p.print();
    p.print({rule});
    p.endDoc();
  });
}

}  // namespace kelvaro
