// The line selection: a click on a grid line (or UP, DWN, a row change on
// 1024 x 768) loads the line into the entry for Update Item, with the item
// options its kind calls for.
#include <utility>

#include "catalog/item_records.h"
#include "core/money_entry.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/chooser_records.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

namespace {

constexpr const char* kSizeFields[] = {"Small", "Medium", "Regular", "Large", "XLarge"};

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void SalesScreen::hideItemOptions() {
  Frame2.setVisible(false);
  for (int size = 0; size < 5; ++size) {
    sizeOption(size).setVisible(false);
    sizeButton(size).setVisible(false);
  }
  if (wide()) {
    Label6.setVisible(false);
    cboCombo.setVisible(false);
    cmdSubmenu.setVisible(false);
  }
}

// A click that moved the selection loaded the line with the row change
// (1024 x 768): it loads it no second time.
void SalesScreen::flxg_Click() {
  if (std::exchange(atHand_.lineLoadedByRowChange, false)) return;
  loadSelectedLine();
}

void SalesScreen::flxg_RowColChange() {
  loadSelectedLine();
  atHand_.lineLoadedByRowChange = true;
}

void SalesScreen::flxg_MouseDown() { atHand_.lineLoadedByRowChange = false; }

void SalesScreen::showSelectedLine(const SaleGridLine& line) {
  atHand_.entryLine.id = static_cast<std::int64_t>(Val(line.id));
  atHand_.entryLine.parent = static_cast<std::int64_t>(Val(line.parent));
  atHand_.entryLine.submenu = line.submenu;
  atHand_.entryLine.quantityRead = Val(line.quantity);
  atHand_.entryLine.unitPriceRead = line.unitPrice;
  atHand_.entryLine.itemRead = line.storedItem;
  lblParent.setCaption(line.parent);
  lblSID.setCaption(line.id);
  lblSubmenu.setCaption(line.submenu);
}

void SalesScreen::loadSelectedLine() {
  hideItemOptions();
  const bool editing = sale().editing();
  if (editing && (!wide() || !state().marks.partialReturn)) return;
  const SaleGridLine* line = RowValue(gridLines, flxg.rowSel());
  if (!line) return;  // the header row, or a grid without lines
  SaleInProgress& sale = app().state<SaleInProgress>();
  cboSItem.setText("");
  txtsUnitCost.setText("");
  txtsQuantity.setText("");
  showEntryMode(EntryMode::Update);
  atHand_.pickedSinceSelection = false;
  std::string item = line->item;
  const std::string itemId = line->parentId;
  const std::string submenu = line->submenu;
  const std::string sortKey = line->orderKey;
  txtItemID.setText(itemId);
  showUnit("");
  txtsUnitCost.setText(line->unitPrice);
  txtsQuantity.setText(line->quantity);
  lblUnit2.setCaption(line->quantity);
  showSelectedLine(*line);
  // The line's own item code, whatever line was selected before; its item's
  // record, when it is still stored, gives it below.
  if (retailMode()) showItemCode(itemId);
  showTaxFlag(line->taxed ? "T" : "F");
  if (const std::size_t dashes = item.find("--"); dashes != std::string::npos) {
    txtNote.setText(Trim(item.size() > dashes + 3 ? item.substr(dashes + 3) : std::string()));
    item = item.substr(0, dashes);
  } else {
    txtNote.setText("");
  }
  const bool restaurant = restaurantMode();
  const bool quickSaleLine = !Trim(submenu).empty() && !Trim(sortKey).empty();
  Database* db = nullptr;
  app().guard("flxg_Click", [&] { db = &MainDatabase(app()); });
  // The line's reads go together: its menu item's row (a line of its own),
  // its stored unit and its stock item (but for a combination part's line).
  const bool modifier = Has(item, ">>");
  const bool partLine = !modifier && Has(item, ">");
  if (db && !partLine) {
    if (!modifier && restaurant && !(wide() && Has(item, "PIZZA :"))) PrefetchMenuItemRow(*db, ItemIdOf(itemId));
    PrefetchStoredLineUnit(*db, atHand_.entryLine.id);
    PrefetchInventoryItemOfLine(*db, atHand_.entryLine.id, itemId);
  }

  if (modifier) {  // a modifier line
    if (!wide()) {
      Label6.setVisible(true);
      cboCombo.setVisible(true);
      Label1.setVisible(true);
      if (restaurant) cmdSubmenu.setVisible(true);
    }
    sale.selectedLine = SelectedLine::Modifier;
    cboSItem.setText("");
  } else if (partLine) {  // a combination part line
    sale.selectedLine = SelectedLine::Part;
    const std::string part = Replace(item, "> ", "");
    Label6.setVisible(true);
    cboCombo.setVisible(true);
    cboCombo.clear();
    cboCombo.setText("");
    Label1.setVisible(true);
    if (restaurant && !editing) cmdSubmenu.setVisible(true);
    cboSItem.setText("");
    if (db) {
      app().guard("flxg_Click", [&] {
        for (const std::string& option : ComboOptions(*db, ItemIdOf(itemId))) cboCombo.addItem(option);
      });
    }
    cboCombo.setText(part);
    if (wide() && Trim(part).empty()) {
      Label6.setVisible(false);
      cboCombo.setVisible(false);
    }
    return;
  } else {  // a line of its own
    sale.selectedLine = SelectedLine::Own;
    const bool pizza = wide() && Has(item, "PIZZA :");
    if (wide()) {
      cmdSubmenu.setVisible(!editing && restaurant && quickSaleLine);
    } else {
      Label1.setVisible(false);
      if (restaurant) cmdSubmenu.setVisible(true);
    }
    Label6.setVisible(false);
    std::optional<QueryRow> plate;
    if (db && restaurant && !pizza) {
      app().guard("flxg_Click", [&] {
        plate = MenuItemRow(*db, ItemIdOf(itemId));
      });
    }
    cboSItem.setText(item);
    if (plate && plate->field("Portion").toTextOrEmpty() == "T") {
      Frame2.setVisible(!wide() || quickSaleLine);
      const std::optional<double> price = EntryAmount(txtsUnitCost.text());
      for (int size = 0; size < 5; ++size) {
        sizeButton(size).setBackColor(colors::kWhite);
        const double sizePrice = Val(Replace(plate->field(kSizeFields[size]).toTextOrEmpty(), " ", ""));
        sizeOption(size).setVisible(sizePrice > 0);
        sizeButton(size).setVisible(sizePrice > 0);
        if (sizePrice > 0 && price && sizePrice == *price) sizeOption(size).setValue(true);
      }
    }
    cboCombo.clear();
    cboCombo.setText("");
    cboCombo.setVisible(false);
  }
  // Units and stock: the stored line's unit, the item's sale unit and stock.
  if (!db) return;
  app().guard("flxg_Click", [&] {
    showUnit(StoredLineUnit(app(), atHand_.entryLine.id));
    const auto stock = InventoryItemOfLine(*db, atHand_.entryLine.id, itemId);
    if (stock) {
      txtSSaleUnit.setText(stock->unit.toTextOrEmpty());
      showStock(Val(stock->onHand.toTextOrEmpty()));
      if (retailMode()) showItemCode(stock->itemId.toTextOrEmpty(), stock->id);
    }
  });
  cboCombo.clear();
}

// UP and DWN move the selection one line and load it; the arrow key reaches
// the grid after this handler, whose row change loads the line reached.
void SalesScreen::moveSelection(bool up) {
  const int row = flxg.rowSel();
  if (up && row == 1) {
    flxg.setFocus();
    return;
  }
  if (row <= 0 || flxg.rows() <= 1) return;
  flxg.setFocus();
  flxg.setRow(row);
  flxg.setCol(0);
  flxg.setRowSel(row);
  flxg.setColSel(5);
  sendKeys(up ? "{UP}" : "{DOWN}");
  loadSelectedLine();
}

void SalesScreen::cmdUp_Click() { moveSelection(true); }
void SalesScreen::cmdDown_Click() { moveSelection(false); }

}  // namespace kelvaro
