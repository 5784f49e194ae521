// The recipe window's export commands: the selected recipes or all of them
// handed to the export dialog, which the window stays disabled behind.
#include "platform/app/app.h"
#include "recipes/exchange/fraExport.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void RecipeWindow::bindExportCommands() {
  mnuExport.onClick = [this] { mnuExport_Click(); };
  mnuExportAll.onClick = [this] { mnuExportAll_Click(); };
  mnuPExport.onClick = [this] { mnuPExport_Click(); };
}

// Nothing without a selection; else "recipeid.txt" lists the selected
// recipes for the dialog, which reads it in chosen mode.
void RecipeWindow::mnuExport_Click() {
  if (lstRecipeList.selCount() < 1) return;
  if (!app().guard("mnuExport_Click", [&] { WriteSelectedRecipeIds(); })) return;
  if (auto* dialog = dynamic_cast<fraExport*>(showTool("fraExport"))) dialog->setExportAll(false);
}

void RecipeWindow::mnuExportAll_Click() {
  if (auto* dialog = dynamic_cast<fraExport*>(showTool("fraExport"))) dialog->setExportAll(true);
}

void RecipeWindow::mnuPExport_Click() {
  mnuExport_Click();
}

}  // namespace kelvaro
