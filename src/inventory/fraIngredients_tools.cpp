// fraIngredients: the commands on the whole list — delete (one item, all),
// clear the inventory flags, attach the recipe ingredients, import an item
// cost file, print the "Product Report".
#include <filesystem>
#include <system_error>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_cost_csv.h"
#include "inventory/item_cost_import.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_list_grid.h"
#include "inventory/item_list_procedures.h"
#include "inventory/product_report.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "platform/value/numbers.h"

namespace kelvaro {

// The item goes only while it stands as the list read it. Not deleted (it
// changed at another terminal, or the link was lost before it was stored),
// the item is shown as it now stands, for the press to be made again.
void fraIngredients::cmdCategoryDelete_Click() {
  if (loadedKey_.empty() || LeadingNumber(loadedKey_) == 0 || !loaded_) {
    Combo4.setFocus();
    return;
  }
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete this Ingredient?", MsgButtons::YesNo,
                         "Deleting Ingredient") != MsgAnswer::Yes) {
    Command2_Click();
    return;
  }
  const std::string key = NumberToText(Round(LeadingNumber(loadedKey_)));
  bool stood = true;
  const bool done = a.guardSave("cmdCategoryDelete_Click", [&] {
    PrefetchIngredientGrid(*this, mnuRefresh.checked());  // the reload after it, read with its commit
    Database& db = MainDatabase(a);
    stood = DeleteListedItem(db, key, [&] { return DeleteItemAsRead(db, kListedItemColumns, loaded_->read); }) ==
            WriteOutcome::Stored;
  });
  if (done && stood) {
    a.guard("cmdCategoryDelete_Click", [this] { ReloadIngredientGrid(); });
    Command2_Click();
    return;
  }
  if (done) a.dialogs().msgBox(kItemChangedElsewhere, MsgButtons::OK, "Item Changed");
  showLoadedAsItStands();
}

void fraIngredients::showLoadedAsItStands() {
  const std::string key = loadedKey_;
  app().guard("cmdCategoryDelete_Click", [this] { ReloadIngredientGrid(); });
  resetEditFields();
  if (const int row = rowOfKey(key)) {
    setPickedRow(row);
    cmdRow_Click();
    return;
  }
  Combo4.setFocus();
}

void fraIngredients::mnuDeleteAll_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete ALL Ingredients?", MsgButtons::YesNo,
                         "Deleting Ingredient") == MsgAnswer::Yes)
    a.guard("mnuDeleteAll_Click", [&] {
      DeleteAllIngredientItems(a);
      LoadIngredientGrid(*this);
    });
}

void fraIngredients::mnuClearInventory_Click() {
  App& a = app();
  a.guard("mnuClearInventory_Click", [&] {
    Database& db = MainDatabase(a);
    if (a.dialogs().msgBox("Clearing Inventory List Will Not Delete Ingredients, Continue Clearing Shopping List ?",
                           MsgButtons::YesNo, "Clearing Inventory List") != MsgAnswer::Yes)
      return;
    ClearInventoryFlags(db);
    LoadIngredientGrid(*this);
  });
}

namespace {

// The linking's outcome told: true when it stored nothing, its lines or
// items changed at another terminal.
bool TellLinksChanged(App& app, WriteOutcome linked) {
  if (linked != WriteOutcome::ChangedElsewhere) return false;
  const RuntimeError told = RecipeLinksChanged();
  app.reportError(told.number(), told.description(), told.source());
  return true;
}

}  // namespace

// Linked, or told that nothing was linked; the list then as it stands.
void fraIngredients::mnuAttach_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you Sure You Want to Attach ALL recipe Ingredients? NOTE: This Will Add All recipe "
                         "Ingredients Into The Ingredient List !",
                         MsgButtons::YesNo, "Ingredient Attachement: For Costing Purposes") == MsgAnswer::Yes)
    a.guard("mnuAttach_Click", [&] {
      if (!TellLinksChanged(a, AttachRecipeIngredients(a))) a.dialogs().msgBox("Attachement Complete !");
      LoadIngredientGrid(*this);
    });
}

// The file is read a line at a time, then its good lines written in one
// transaction; what was imported and skipped is told before the attach
// question. A file without any readable line stores nothing.
void fraIngredients::mnuImport_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Import Will Relace ALL Item Costs With Imported Costs, Do You Want To Continue ?",
                         MsgButtons::YesNo, "Importing Ingredients") != MsgAnswer::Yes)
    return;
  a.guard("mnuImport_Click", [&] {
    Database& db = MainDatabase(a);
    const std::optional<std::string> path = a.dialogs().openFile({"Restoring Ingredients", kItemCostFilter, {}, {}});
    if (!path || path->empty()) return;
    const std::filesystem::path chosen = a.folder().resolve(*path);
    std::error_code sizeUnknown;
    if (std::filesystem::file_size(chosen, sizeUnknown) > kLargestItemCostFile && !sizeUnknown) {
      a.dialogs().msgBox("This file is too large for an item cost list (more than 2 MB); nothing was imported.");
      return;
    }
    a.dialogs().msgBox("Ingredient Import May Take Some Time, Please Be Patient");
    BusyPointer hourglass(a.screen());
    TextFileReader file(chosen);
    const ItemCostImport result = ImportItemCosts(db, file);
    hourglass.end();
    // Refused as the items changed elsewhere: told, and the list as it stands.
    if (a.tellChangedElsewhere(result.written)) return LoadIngredientGrid(*this);
    const std::string skipped = SkippedLinesText(result.skipped, result.skippedCount);
    if (result.stored == 0) {
      if (result.skippedCount > 0)
        a.dialogs().msgBox(skipped, MsgButtons::OK, "Importing Ingredients", MsgIcon::Exclamation);
      a.dialogs().msgBox(
          "Either the file being is not the right format or is missing some information, import will now abort !");
      return;
    }
    std::string report = ImportedCountText(result.stored, "item");
    if (result.skippedCount > 0) report += "\r\n" + skipped;
    a.dialogs().msgBox(report, MsgButtons::OK, "Importing Ingredients",
                       result.skippedCount > 0 ? MsgIcon::Exclamation : MsgIcon::None);
    if (a.dialogs().msgBox("Import Complete, Do You Want To Attach Imported Items ?", MsgButtons::YesNo,
                           "Attaching Imported Items") == MsgAnswer::Yes &&
        !TellLinksChanged(a, AttachRecipeIngredients(a)))
      a.dialogs().msgBox("Attachement Complete !");
    LoadIngredientGrid(*this);
  });
}

// Prints on the main printer, as the other reports do, and gives the printer
// its orientation back afterwards.
void fraIngredients::mnuPrint_Click() {
  App& a = app();
  if (a.printers().count() <= 0) {
    a.dialogs().msgBox("You Do Not have A Printer On This Computer, Please Install One And Try Again.",
                       MsgButtons::OK, "No Printers Found !", MsgIcon::Information);
    return;
  }
  a.guard("mnuPrint_Click", [&] {
    MainDatabase(a);
    const CoreSettings& settings = a.state<CoreSettings>();
    const std::string prefix = settings.strCurrencySymbol + " ";
    if (a.dialogs().msgBox("You are about to print ALL items currently on the grid, Continue printing ?",
                           MsgButtons::YesNo, "Printing Product Report") != MsgAnswer::Yes)
      return;
    a.printers().selectDevice(settings.strMainPrinter);
    Printer& printer = a.printers().printer();
    const Orientation before = printer.orientation();
    try {
      PrintProductReport(printer, flxg, prefix);
    } catch (...) {
      printer.killDoc();
      printer.setOrientation(before);
      throw;
    }
    printer.setOrientation(before);
  });
}

}  // namespace kelvaro
