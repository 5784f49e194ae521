// fraSinglecopies: the single-serving print options dialog.
#include "recipes/fraSinglecopies.h"

#include <cmath>
#include <optional>

#include "core/centre_on_screen.h"
#include "core/database/step_scope.h"
#include "core/dialog_close.h"
#include "core/printer_check.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/card_records.h"
#include "recipes/recipe_card.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

const char* const kEmbedHelp =
    "An embedded recipe is a recipe that has been included as an ingredient in another recipe (in this case the "
    "recipe being printed). To be able to print embedded recipes make sure they have a '(Recipe)' extension at the "
    "end. Example: Beef stock (Recipe)\r"
    "To check for and embed recipes simply select 'Attach Embedded Recipes' from the menu on the main window. Also, "
    "you can embed recipes by selecting 'Embedded Recipe' from the 'Quantity Type' selection in the ingredient edit "
    "window.";

// A ticked or grey box is on.
bool On(const CheckBox& box) { return box.value() != 0; }

// The copies typed: a whole number of at least 1, else nothing.
std::optional<std::int64_t> CopiesOf(const std::string& typed) {
  // Trimming lets " 3 " count as 3. "0" and "1000" fail the range test and "2.5" the floor test,
  // so the cast below is exact.
  const auto value = ParseNumber(Trim(typed));
  if (!value || *value < 1 || *value > 999 || *value != std::floor(*value)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

}  // namespace

fraSinglecopies::fraSinglecopies() : Form("fraSinglecopies") {
  setCaption("Single serving copies");
  move(0, 0, 4680, 5355);
  Label1.setCaption("Recipe Copies");
  Label1.move(360, 240, 1815, 315);
  Text1.setText("1");
  Text1.move(2280, 210, 735, 345);
  // Rows stand in screen order, which is not the order of the box numbers. The number in each row
  // is the tick the dialog opens with.
  const struct {
    CheckBox* box;
    const char* caption;
    int value;
  } boxes[] = {{&Check5, "Print Author", 1},     {&Check4, "Print Categories", 0},
               {&Check1, "Print Yield", 1},      {&Check3, "Print Percentages", 0},
               {&Check6, "Print Picture (if present)", 0}, {&Check2, "Print Cost", 0},
               {&Check7, "Print Embedded Recipes (if present)", 0}};
  // Seven rows 390 apart run from 720 to 3060 and leave top at 3450. The help button then spans
  // 3510 to 3885, clear of the buttons at 4200; an eighth row would push it down to 4275, into
  // them.
  int top = 720;
  for (const auto& b : boxes) {
    b.box->setCaption(b.caption);
    b.box->setValue(b.value);
    b.box->move(360, top, 3975, 315);
    top += 390;
  }
  cmdEmbed.setCaption("About Printing Embedded Recipes");
  cmdEmbed.move(360, top + 60, 3975, 375);
  cmdBack.setStyle(1);
  cmdBack.setCaption("Back");
  cmdBack.move(360, 4200, 1335, 615);
  Command1.setStyle(1);
  Command1.setCaption("Print");
  Command1.move(3000, 4200, 1335, 615);
  int tab = 0;
  // The list type is spelled out because the pointers are of different control types, from which
  // the loop could not deduce one. The order follows the screen from top to bottom.
  for (Control* c : std::initializer_list<Control*>{&Text1, &Check5, &Check4, &Check1, &Check3, &Check6, &Check2,
                                                     &Check7, &cmdEmbed, &cmdBack, &Command1})
    c->setTabIndex(tab++);
  Command1.onClick = [this] { Command1_Click(); };
  cmdEmbed.onClick = [this] { cmdEmbed_Click(); };
  cmdBack.onClick = [this] { cmdBack_Click(); };
}

void fraSinglecopies::Form_Load() {
  CentreOnScreen(*this);
  app().state<RecipeCardState>();
}

// Prints the card of each selected recipe with the options as chosen here.
void fraSinglecopies::Command1_Click() {
  App& a = app();
  // Set only at the end of the guarded step. A missing printer, a bad copies entry or a failure
  // leaves it false, and the dialog stays open with its choices kept.
  bool printed = false;
  a.guard("Command1_Click", [&] {
    const StepScope step(a);
    if (!PrinterInstalled(a)) return;
    const auto copies = CopiesOf(Text1.text());
    if (!copies) {
      a.dialogs().msgBox("Please Enter A Number In The Box(es) And Try Again", MsgButtons::OK, "Invald Data Type!");
      return;
    }
    ChooseReceiptPrinter(a);
    // The fields are filled by position: copies, yield, cost, percentages, categories, author,
    // picture. That is the order of the box numbers, not of the screen, and as the last six are
    // all flags, a swapped pair would compile and print the wrong parts.
    const CardOptions options{*copies,    On(Check1), On(Check2), On(Check3),
                              On(Check4), On(Check5), On(Check6)};
    const RecipeWindow* window = LoadedRecipeWindow(a);
    for (std::int64_t id : window ? window->chosenRecipes() : std::vector<std::int64_t>{}) {
      // The embedded choice travels as text in the shared card state, not in the options, so it
      // has to be set before the card is printed. Setting it for each recipe gives every card the
      // same choice, whatever the previous one left there.
      a.state<RecipeCardState>().strPrintEmbedded = On(Check7) ? "Yes" : "No";
      PrintRecipeCard(a, id, options);
    }
    printed = true;
  });
  if (!printed) return;
  unload();
  if (Form* multiple = a.forms().find("fraPrintOption")) multiple->unload();
  // The name must match the caption frmRecipeDisplay sets, including the space at its end.
  if (Form* view = a.forms().findByCaption("Recipe View ")) view->show();
}

void fraSinglecopies::cmdEmbed_Click() {
  app().dialogs().msgBox(kEmbedHelp, MsgButtons::OK);
  // Puts the user back on Print once the help is read.
  Command1.setFocus();
}

// Closes and asks again: Yes goes to the multi-serving print, No opens this
// dialog afresh.
void fraSinglecopies::cmdBack_Click() {
  // Taken before unload() so that the rest of the method works through this reference and needs
  // nothing from the closed dialog.
  App& a = app();
  unload();
  const MsgAnswer answer =
      a.dialogs().msgBox("Are You Printing Multiple Servings?", MsgButtons::YesNoCancel, "Choose Servings");
  // Cancel leaves the dialog closed and opens nothing in its place.
  if (answer != MsgAnswer::Yes && answer != MsgAnswer::No) return;
  const char* next = answer == MsgAnswer::Yes ? "fraPrintOption" : "fraSinglecopies";
  // With no current recipe window the cast gives null, and the next dialog is fetched by name and
  // shown directly.
  if (auto* recipes = dynamic_cast<RecipeWindow*>(a.forms().find(a.state<ScreenLayout>().frmCurrentRecipe)))
    recipes->showTool(next);
  else if (Form* form = a.forms().get(next))
    form->show();
}

void fraSinglecopies::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
