// frmRecipeDisplay: the recipe view window.
#include "recipes/frmRecipeDisplay.h"

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/dialog_close.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "recipes/card_records.h"
#include "recipes/recipe_view_text.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {


// Gives null when no form has the current recipe window's name or the form found is of another
// type, so callers test the result before use.
RecipeWindow* RecipesInUse(App& app) {
  return dynamic_cast<RecipeWindow*>(app.forms().find(app.state<ScreenLayout>().frmCurrentRecipe));
}

// What the recipe window shows, with the categories from the recipe's row.
RecipeViewSource SourceOf(App& app, RecipeWindow& w) {
  RecipeViewSource s;
  s.name = w.txtRecipeName.text();
  s.author = w.Text4.text();
  s.serves = w.txtScale.text();
  s.servingType = w.Text1.text();
  s.prepTime = w.Text5.text();
  s.yieldAmount = w.Label13.caption();
  s.yieldUnit = w.Label15.caption();
  // An index below 0 means no recipe is selected; the categories then stay empty while the rest
  // still comes from the window.
  if (w.lstRecipeList.listIndex() >= 0) {
    const auto recipe = ReadCardRecipe(MainDatabase(app), w.lstRecipeList.itemData(w.lstRecipeList.listIndex()));
    if (recipe) s.categories = recipe->categories;
  }
  // Row 0 is left out here and in the steps, so a grid with a single row yields no lines.
  for (int r = 1; r < w.flxg.rows(); ++r)
    s.ingredients.push_back({w.flxg.textMatrix(r, 0), w.flxg.textMatrix(r, 1), w.flxg.textMatrix(r, 2)});
  for (int r = 1; r < w.flxg2.rows(); ++r) s.steps.push_back({w.flxg2.textMatrix(r, 0), w.flxg2.textMatrix(r, 1)});
  s.notes = w.TextBox1.text();
  return s;
}

// The line costs as the ingredient editor works them out, the editor loaded
// unseen for it and closed again.
void AddCosts(App& app, RecipeWindow& w, RecipeViewSource& s) {
  // Set before the editor is fetched, so without an editor the source still asks for costs but has
  // no line costs.
  s.withCosts = true;
  s.currency = app.state<CoreSettings>().strCurrencySymbol;
  s.servingsNow = Val(ParseQuantity(s.serves));
  // The serving count comes from two places: servingsNow from the text now in the window,
  // baseServings from the stored value.
  s.baseServings = LeadingNumber(w.storedServings());
  Form* editor = app.forms().get("fraEditIngredient");
  if (!editor) return;
  // Setting Value to true presses the button from code. It must come before the grid is read,
  // because column 4 is taken as it stands after the update.
  editor->control("cmdUpdateCost").set("Value", Variant(true));
  // Starts at row 1 like the ingredients in SourceOf, so grid row r lands at index r - 1 in both
  // lists. The grid belongs to the editor, so it is read before the unload.
  if (const auto* grid = dynamic_cast<const Grid*>(&editor->control("flxg")))
    for (int r = 1; r < grid->rows(); ++r) s.lineCosts.push_back(grid->textMatrix(r, 4));
  editor->unload();
}

}  // namespace

frmRecipeDisplay::frmRecipeDisplay() : Form("frmRecipeDisplay") {
  // fraSinglecopies finds this window by its caption to show it again after printing, so the space
  // at the end has to stay in both places.
  setCaption("Recipe View ");
  move(0, 0, 8700, 8580);
  Text1.setMultiLine(true);
  Text1.setLocked(true);
  Text1.setTabStop(false);
  // Every character has the same width in this font, so text aligned with spaces keeps its
  // columns.
  Text1.setFontName("Courier New");
  Text1.setFontBold(true);
  Text1.setFontSize(8.25);
  Text1.setBackColor(Color(0xF0F0F0));
  Text1.move(240, 120, 8175, 6975);
  Shape1.move(120, 7200, 8295, 735);
  Command1.setStyle(1);
  Command1.setCaption("Print");
  Command1.move(720, 7320, 1935, 495);
  Command3.setStyle(1);
  Command3.setCaption("Copy to Clipboard");
  Command3.move(3240, 7320, 2175, 495);
  Command2.setStyle(1);
  Command2.setCaption("Edit w/Notepad");
  Command2.move(5760, 7320, 2175, 495);
  Command1.setTabIndex(0);
  Command2.setTabIndex(1);
  Command3.setTabIndex(2);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

// Builds the text, writes it to the program folder's recipeid.txt (which
// Edit w/Notepad opens) and shows what was written.
void frmRecipeDisplay::Form_Load() {
  App& a = app();
  a.guard("Form_Load", [&] {
    const StepScope step(a);
    RecipeWindow* w = RecipesInUse(a);
    // The window still opens without a recipe window, but with an empty box, which Command3_Click
    // answers with a message.
    if (!w) return;
    RecipeViewSource source = SourceOf(a, *w);
    if (a.dialogs().msgBox("Do You Want To View Ingredient Costs ?", MsgButtons::YesNo, "Recipe View") ==
        MsgAnswer::Yes)
      AddCosts(a, *w, source);
    std::string text;
    for (const std::string& line : RecipeViewLines(source)) text += line + "\r\n";
    try {
      // Stands before the write so that a target it refuses with a RuntimeError is left untouched.
      RequireOwnFileTarget(a, a.folder().resolve(kIdFile));
      WriteFileWhole(a.folder().resolve(kIdFile), text);
    } catch (const RuntimeError&) {
      // Leaves only the guarded step. The box is filled after the write, so it never shows text
      // that failed to reach the file.
      return;  // nothing written, nothing shown
    }
    Text1.setText(text);
  });
}

void frmRecipeDisplay::Command1_Click() {
  // The recipe window runs the print, with this form handed to it; without that window the button
  // does nothing.
  if (RecipeWindow* w = RecipesInUse(app())) w->startPrint(*this);
}

// The text's file in the desktop's editor; nothing when it cannot start.
void frmRecipeDisplay::Command2_Click() {
  try {
    // Opens the file, not the box. Changes made in the editor do not come back here, and the next
    // view that loads a recipe writes the file anew.
    app().shell().open(app().folder().resolve(kIdFile).string());
  } catch (const RuntimeError&) {
  }
}

void frmRecipeDisplay::Command3_Click() {
  App& a = app();
  if (Text1.text().empty()) {
    a.dialogs().msgBox("There is no recipe to copy to the clipboard !");
    return;
  }
  // The selection only marks on screen what is copied; the clipboard gets the box's whole text
  // directly.
  Text1.setSelStart(0);
  Text1.setSelLength(static_cast<int>(Text1.text().size()));
  a.clipboard().clear();
  a.clipboard().setText(Text1.text());
  a.dialogs().msgBox("Recipe has been copied to clipboard.");
}

void frmRecipeDisplay::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
