// The recipe window's print entry, full recipe view, plate creator and the
// tool and reference windows its menus open.
#include "core/calculator.h"
#include "core/menu/menu_guard.h"
#include "core/printer_check.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "recipes/backup_window_calls.h"
#include "recipes/fraConverter.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void RecipeWindow::bindCommands() {
  mnuPrint.onClick = [this] { mnuPrint_Click(); };
  cmdMPrint.onClick = [this] { mnuPrint_Click(); };
  mnuPPrint.onClick = [this] { mnuPrint_Click(); };
  mnuPlate.onClick = [this] { mnuPlate_Click(); };
  Calc.onClick = [this] { Calc_Click(); };
  Calculator.onClick = [this] { Calculator_Click(); };
  Import.onClick = [this] { Import_Click(); };
  // The windows the menus open as tools: each enables the recipe window
  // again when it closes.
  mnuCurrency.onClick = [this] { ShowBy(app().state<BackupWindowCalls>().Currency, *this); };
  const std::pair<Menu*, const char*> tools[] = {
      {&Ingredients, "fraIngredients"},  {&Units, "fraUnits"},
      {&Substitutions, "fraSubstitutions"}, {&mnumeal, "fraMeal"}, {&mnuGlossary, "fraGlossary"},
      {&mnuFind, "fraFind"}, {&mnuDuplicates, "fraDuplicates"},
  };
  for (const auto& [menu, formName] : tools) menu->onClick = [this, name = formName] { showTool(name); };
  bindCostingCommands();
  bindCleanupCommands();
  bindExportCommands();
  bindBackupCommands();
}

Form* RecipeWindow::showTool(std::string_view formName) { return OpenGuardedOver(*this, formName); }

// Checks that there is something to print and a printer, then hands over
// to the print dialogs, which select the receipt printer when they print.
void RecipeWindow::mnuPrint_Click() { startPrint(*this); }

void RecipeWindow::startPrint(Form& opener) {
  App& a = app();
  auto openTool = [&](std::string_view name) {
    Form* tool = a.forms().get(name);
    if (!tool) return tool;
    tool->show();
    opener.disableUnder(*tool);
    return tool;
  };
  if (flxg.rows() < 2) {
    a.dialogs().msgBox("Cannot Print Recipes Without Any Ingredients !");
    return;
  }
  const int selected = lstRecipeList.selCount();
  if (selected < 1) return;
  if (!PrinterInstalled(a)) return;
  if (selected > 1) {
    if (Form* dialog = openTool("fraSinglecopies")) {
      dialog->control("Check2").setVisible(false);
      dialog->control("cmdBack").setVisible(false);
    }
    return;
  }
  switch (a.dialogs().msgBox("Are You Printing Multiple Servings?", MsgButtons::YesNoCancel, "Choose Servings")) {
    case MsgAnswer::Yes:
      openTool("fraPrintOption");
      break;
    case MsgAnswer::No:
      // The recipe's line costs are brought up to date first.
      if (Form* editor = a.forms().get("fraEditIngredient")) {
        editor->control("cmdUpdateCost").set("Value", Variant(true));
        editor->unload();
      }
      openTool("fraSinglecopies");
      break;
    default:
      break;
  }
}

void RecipeWindow::flxg_DblClick() {
  if (flxg.rows() > 1) showTool("frmRecipeDisplay");
}

void RecipeWindow::mnuPlate_Click() { showTool("fraPlate"); }

// The ingredient editor: a saved recipe needs a line to open it; one that
// shows no cost is offered its costing first.
void RecipeWindow::cmdEditIngredients_Click() {
  const bool saved = lstRecipeList.enabled();
  if (saved && flxg.rows() < 2) return;
  auto* editor = dynamic_cast<fraEditIngredient*>(showTool("fraEditIngredient"));
  if (!editor || !saved || editor->recipeCostCents() != 0) return;
  if (app().dialogs().msgBox("Would you like to cost your ingredients ?", MsgButtons::YesNo, "Ingredient Costing") !=
      MsgAnswer::Yes)
    return;
  editor->RunCostingSequence();
}

void RecipeWindow::Calc_Click() { OpenConverter(app(), *this); }

void RecipeWindow::Calculator_Click() { StartCalculator(app()); }

}  // namespace kelvaro
