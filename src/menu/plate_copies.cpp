// The menu item routines of the less frequent commands: CopyPlate (Duplicate)
// and ListDuplicatePlates (View Duplicates).
#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/text.h"

namespace kelvaro {

// Copies the current plate, with the values the editor shows, to a plate
// named "<name> (Copy)", with its sub-menu and its item lines.
void fraPlate::CopyPlate() {
  Database& db = MainDatabase(app());
  const int current = lstPlate.listIndex();
  if (current < 0) return;
  PlateCopyFields f;
  f.category = cboCategory.text();
  f.date = FormatDateTime(app().clock().now(), "m/d/yyyy");
  f.plate = txtPlateName.text() + " (Copy)";
  f.creator = txtCreator.text();
  f.description = txtDesc.text();
  f.cost = linesCost();
  f.price = price();
  f.quick = quick().text();
  f.waste = waste_;
  for (std::size_t i = 0; i < 5; ++i) {
    f.portions[i] = portionPrices()[i]->text();
    f.portionCosts[i] = portionCosts()[i]->text();
  }
  const bool hasMenu = !Trim(menuId_).empty();
  f.menuId = hasMenu ? menuId_ : "";
  f.menu = hasMenu ? cboSelect.text() : "";
  f.tax = chkTax.isChecked() ? "T" : "F";
  f.portion = Check3.isChecked() ? "T" : "F";
  f.combo = Check5.isChecked() ? "Yes" : "No";
  f.pizza = Check6.isChecked() ? "Yes" : "No";
  const ToldOutcome copied = plates::Copy(db, lstPlate.itemData(current), f);
  if (copied.outcome == WriteOutcome::Duplicate)
    app().dialogs().msgBox("This Menu Item already has a copy !", MsgButtons::OK, "Copy Error !");
  else if (app().tellChangedElsewhere(copied))
    RefreshPlateItems();
}

// The plates whose names end in "- New", the first of them shown.
void fraPlate::ListDuplicatePlates() {
  Database& db = MainDatabase(app());
  // Read whole before the editor is touched: a failed reading keeps what it showed.
  const std::vector<Entry> plates = plates::NamedNew(db), units = menu_lists::Units(db),
                           items = MasterItemEntries(db, true);
  lstPlate.clear();
  for (TextBox* box : {&txtPlateName, &txtCreator, &txtDesc, &txtQuantity}) box->setText("");
  showPriceAndWaste(std::nullopt, 0);
  showLinesCost(std::nullopt);
  lblCostP.setCaption("");
  Combo2.setText("");
  Combo3.setText("");
  cmdDelete.setEnabled(true);
  cmdPrint.setEnabled(true);
  showSaveMode(EditMode::Update);
  lstPlate.setEnabled(true);
  showEntries(lstPlate, plates);
  showEntries(Combo2, units);
  Combo2.addItem("..Edit Units");
  showEntries(Combo3, items);
  Combo3.addItem("...Edit Ingredients");
  resetGrids(5, 5);
  Label10.setCaption("Total Plates: " + std::to_string(lstPlate.listCount()));
  if (lstPlate.listCount() > 0) {
    lstPlate.setListIndex(0);
    LoadPlate();
  }
  SSTab1.setTab(0);
}

}  // namespace kelvaro
