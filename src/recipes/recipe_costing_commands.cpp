// The recipe window's costing commands: the cost analysis ("View Cost " and
// Cost Analysis), linking every line to the item master list, marking
// embedded recipes, sending recipes to the inventory list and the picture
// label.
#include <functional>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_links.h"
#include "recipes/recipe_window.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

namespace {

// The unit a yield caption names ("lbs (Yield)" is lb).
std::string YieldUnitWord(const std::string& caption) {
  if (caption.size() < 7) return "";
  const std::string word = Trim(caption.substr(0, caption.size() - 7));
  if (word == "lbs") return "lb";
  if (word == "grams") return "gram";
  if (word == "Quarts") return "Qt";
  return word;
}

}  // namespace

void RecipeWindow::bindCostingCommands() {
  cmdCosting.onClick = [this] { cmdCosting_Click(); };
  cmdCost.onClick = [this] { cmdCost_Click(); };
  AttachIngreds.onClick = [this] { AttachIngreds_Click(); };
  mnuAttachEmbed.onClick = [this] { mnuAttachEmbed_Click(); };
  mnuInventory.onClick = [this] { mnuInventory_Click(); };
  mnuPInventory.onClick = [this] { mnuInventory_Click(); };
  Label19.onClick = [this] { Label19_Click(); };
}

void RecipeWindow::cmdCosting_Click() {
  const RecipeWindow* current = CurrentRecipeWindow(app());
  if (current && !current->lstRecipeList.enabled()) {
    app().dialogs().msgBox("Please Save The Recipe Before Costing It.", MsgButtons::OK, "Costing Error !");
    return;
  }
  cmdCost.press();
}

// The editor, loaded unseen, costs the recipe; the figures come from its
// cost labels and this window's servings and yield.
void RecipeWindow::cmdCost_Click() {
  App& a = app();
  const StepScope step(a);
  auto* editor = dynamic_cast<fraEditIngredient*>(a.forms().get("fraEditIngredient"));
  if (!editor) return;
  a.dialogs().msgBox("Cost Displayed Will NOT Be Accurate If Some Ingredients Don't Have Costs Attached To Them !");
  if (storedServings() == "0") {
    // Not left loaded unseen: a later Edit Ingredients would show it as
    // loaded for this recipe.
    editor->unload();
    return;
  }
  editor->cmdUpdateCost_Click();
  editor->Command2.press();
  const double total = static_cast<double>(editor->totalCostCents()) / 100;
  const double servings = Val(storedServings());
  const std::optional<std::string> scale = QuantityText(txtScale.text());
  const auto shownServings = scale ? ParseNumber(*scale) : std::nullopt;
  const double yield = shownYield();
  // A division by no servings leaves its figures empty.
  std::string perServing, current;
  if (servings != 0) {
    perServing = FormatNumber(total / servings, "####.00");
    if (shownServings) current = FormatNumber(total / servings * *shownServings, "####.00");
  }
  const std::string unit = YieldUnitWord(yieldUnit());
  const std::string perYield =
      (yield != 0 ? FormatNumber(Val(current) / yield, "####.00") : std::string("0")) + " Per " + unit;
  if (editor->recipeCostCents() == 0) {
    if (a.dialogs().msgBox("There Is No Cost For This Recipe, Do You Want To Cost Ingredients?", MsgButtons::YesNo,
                           "Recipe Has No Cost !") == MsgAnswer::Yes)
      editor->show();
    else
      editor->unload();
    return;
  }
  const std::string symbol = a.state<CoreSettings>().strCurrencySymbol + " ";
  a.dialogs().msgBox("    Total Recipe Cost: " + symbol + FormatNumber(total, "####.00") + "\r" +
                         "      Cost Per Serving: " + symbol + perServing + "\r" + "Current Serving Cost: " + symbol +
                         current + "\r" + "          Cost Per Yield: " + symbol + perYield,
                     MsgButtons::OK, "Cost Analysis");
  editor->unload();
}

void RecipeWindow::AttachIngreds_Click() {
  runBookWalk("Are you Sure You Want to Attach ALL recipe Ingredients? NOTE: This Will Add All recipe Ingredients "
              "Into The Ingredient List !",
              "Ingredient Attachement: For Costing Purposes",
              [](App& a) { return RecipeLinksOutcome(AttachRecipeIngredients(a)); });
}

void RecipeWindow::mnuAttachEmbed_Click() {
  runBookWalk("Attaching Embedded Recipes For Printing Purposes, Continue ?", "Embedded Recipe Attachment For Printing",
              [](App& a) { return AttachEmbeddedRecipes(a); });
}

// A walk over the whole book: asked first, reported, then the list shown
// again; a walk that found its rows changed elsewhere is told and ends there.
void RecipeWindow::runBookWalk(const std::string& question, const std::string& title,
                               const std::function<ToldOutcome(App&)>& walk) {
  App& a = app();
  if (a.dialogs().msgBox(question, MsgButtons::YesNo, title) != MsgAnswer::Yes) return;
  {
    const StepScope step(a);
    ToldOutcome walked;
    if (!a.guard(title, [&] { walked = walk(a); }) || a.tellChangedElsewhere(walked)) return;
  }
  a.dialogs().msgBox("Attachement Complete !");
  cmdViewAll.press();
}

// "Send to Inventory List": every selected recipe when several are, else
// the current one; each recipe is one transaction.
void RecipeWindow::mnuInventory_Click() {
  App& a = app();
  const StepScope step(a);
  const int current = lstRecipeList.listIndex();
  if (current < 0) return;
  if (a.dialogs().msgBox("Adding Selected Recipe's Ingredients To The Inventory List, Continue Addition ?",
                         MsgButtons::YesNo, "Adding To Inventory List") != MsgAnswer::Yes)
    return;
  const std::vector<int> selected = lstRecipeList.selectedIndexes();
  const auto handOff = [&](int entry) {
    ToldOutcome handed;
    return a.guard("mnuInventory_Click",
                   [&] {
                     handed = AddIngredientsToList(MainDatabase(a), lstRecipeList.itemData(entry),
                                                   ItemListFlag::Inventory);
                   }) &&
           !a.tellChangedElsewhere(handed);
  };
  if (selected.size() <= 1) {
    handOff(current);
    return;
  }
  for (int entry : selected)
    if (!handOff(entry)) return;
  a.dialogs().msgBox("Finished adding ingredients to Inventory list");
  lstRecipeList.setListIndex(0);
  ShowRecipe(a, *this);
}

// The picture label opens the editor on its picture page, or offers to add
// a picture when the recipe has none.
void RecipeWindow::Label19_Click() {
  const bool ticked = Check1.value() == 1;
  if (!ticked && app().dialogs().msgBox("No picture available, would you like to insert picture ?",
                                        MsgButtons::YesNo, "Inserting picture") != MsgAnswer::Yes)
    return;
  auto* editor = dynamic_cast<fraEditIngredient*>(showTool("fraEditIngredient"));
  if (!editor) return;
  editor->SSTab1.setTab(2);
  if (!ticked) editor->cmdAddP.press();
}

}  // namespace kelvaro
