// The routines that fill the menu item editor from the database: LoadPlate,
// RefreshPlateItems (the item grids and the total cost), RefreshPlateList and
// RefreshPlateListByMenu (the plate list, the pickers), AddNewPlate.
#include <cmath>
#include <string>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_data.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/fractions.h"
#include "core/text_helpers.h"

namespace kelvaro {
namespace {

std::string Text(const QueryRow& row, const char* field) { return row.field(field).toTextOrEmpty(); }

std::string Money(const Variant& v) { return MoneyText(v); }

// The number a value's Money text reads back as: the value itself when it is
// whole cents (the text then holds exactly those cents), else the text read.
std::optional<double> MoneyNumber(const Variant& v, std::string_view text) {
  if (v.isNumber() && decimal::exactCents(v.toDouble())) return v.toDouble();
  return ParseNumber(text);
}

// A column's text as its Variant writes it: a stored text read in place, a
// whole number written from its value.
std::string CellText(const Database::RowView& r, int column) {
  if (auto text = r.storedText(column)) return std::string(*text);
  if (auto whole = r.integer(column)) return std::to_string(*whole);
  return r[column].toTextOrEmpty();
}

// The cells of one line (columns in plates::ForEachLine's order): quantity
// and unit in display form, item, cost (its text given), keys; the item grid
// adds the attached-cost flag after them.
std::vector<std::string> LineCells(const Database::RowView& line, std::string cost, bool smartFractions,
                                   std::size_t capacity) {
  std::string unit = CellText(line, 2);
  std::string quantity;
  const Variant stored = line[1];
  if (!stored.isNull() && !stored.isEmpty()) {
    const std::string text = Money(stored);
    if (auto display = DisplayUnits(unit, text, MoneyNumber(stored, text), smartFractions)) {
      quantity = std::move(display->quantity);
      unit = std::move(display->unit);
    } else {
      quantity = FormatFraction(text);
    }
    if (quantity == "0") quantity.clear();
  }
  std::vector<std::string> cells;
  cells.reserve(capacity);
  for (std::string* cell : {&quantity, &unit}) cells.push_back(std::move(*cell));
  cells.push_back(CellText(line, 3));
  cells.push_back(std::move(cost));
  cells.push_back(CellText(line, 0));
  cells.push_back(CellText(line, 5));
  return cells;
}

// The cells LineCells makes.
constexpr std::size_t kLineCells = 6;

}  // namespace

std::int64_t fraPlate::currentPlateId() const {
  if (!lstPlate.enabled()) return addingPlateId_;
  const int i = lstPlate.listIndex();
  return i < 0 ? 0 : lstPlate.itemData(i);
}

void fraPlate::resetGrids(int flxgCols, int flxg2Cols) {
  const std::pair<Grid*, int> grids[] = {{&flxg, flxgCols}, {&flxg2, flxg2Cols}};
  for (const auto& [grid, cols] : grids) {
    grid->setRows(1);  // rows first: only the heading row is left to empty
    grid->clear();
    if (grid == &flxg) lineRows_.clear();
    grid->setCols(cols);
    const int widths[] = {800, 800, grid == &flxg ? 3000 : 2700, 900};
    const char* headings[] = {"Quantity", "Unit", "Item", "Cost"};
    for (int c = 0; c < 4; ++c) {
      grid->setColWidth(c, widths[c]);
      grid->setTextMatrix(0, c, headings[c]);
      if (c > 0) grid->setColAlignment(c, 1);
    }
  }
}

void fraPlate::LoadPlate() {
  const bool none = lstPlate.enabled() && lstPlate.listCount() == 0;
  const std::int64_t id = currentPlateId();
  // On a server the plate's reads go with the step's first exchange.
  if (!none && app().dbMain) plates::PrefetchPlate(*app().dbMain, id);
  Database& db = MainDatabase(app());
  if (none) return;
  lblMenuID.setCaption("");
  const bool withLines = plates::HasLines(db, id);
  const auto record = MenuItemRow(db, id);
  if (!record || !withLines) resetGrids(5, 5);  // else RefreshPlateItems sets them up
  if (record) {
    const QueryRow& r = *record;
    txtPlateName.setText(Text(r, "plate"));
    txtCreator.setText(withLines ? Trim(Text(r, "creator")) : Text(r, "creator"));
    txtDesc.setText(Text(r, "description"));
    cboCategory.setText(Text(r, "category"));
    quick().setText(Text(r, "quick"));
    const Variant& priceField = r.field("price");
    const std::string priceText = Money(priceField);
    lblViewPrice.setCaption(priceText);
    lblPrice.setCaption(priceText);
    const char* portions[] = {"small", "medium", "regular", "large", "xlarge"};
    const char* portionCostFields[] = {"smallc", "mediumc", "regularc", "largec", "xlargec"};
    for (std::size_t i = 0; i < 5; ++i) {
      portionPrices()[i]->setText(Text(r, portions[i]));
      portionCosts()[i]->setText(Text(r, portionCostFields[i]));
    }
    cboSelect.setText(Text(r, "menu"));
    lblMenuID.setCaption(Text(r, "menuid"));
    Check2.setValue(Trim(Text(r, "picturepath")).empty() ? 0 : 1);
    chkTax.setValue(Text(r, "tax") == "T" ? 1 : 0);
    Check5.setValue(Text(r, "combo") == "Yes" ? 1 : 0);
    Check6.setValue(Text(r, "pizza") == "Yes" ? 1 : 0);
    Check3.setValue(Text(r, "portion") == "T" ? 1 : 0);
    if (withLines) {
      const Variant& costField = r.field("cost");
      const std::string costText = Money(costField);
      lblViewCost.setCaption(costText);
      RefreshPlateItems();
      const double cost = LeadingNumber(costField.toTextOrEmpty());
      const double waste = LeadingNumber(Text(r, "waste"));
      if (waste > 0) {
        lblWaste.setCaption(NumberToText(waste));
        lblCostPW.setCaption(FormatNumber(cost + cost / 100 * waste, "####.00"));
      } else {
        lblWaste.setCaption("0");
        lblCostPW.setCaption(costText);
      }
      const double price = LeadingNumber(priceField.toTextOrEmpty());
      if (price > 0 && LeadingNumber(lblCost.caption()) > 0)
        lblCostP.setCaption(FormatNumber(100 / price * LeadingNumber(lblCostPW.caption()), "####.#"));
      else
        lblCostP.setCaption("0");
    } else {
      for (Label* zero : {&lblViewCost, &lblWaste, &lblCostP, &lblCostPW}) zero->setCaption("0");
      lblCost.setCaption("");  // the previous plate's total must not be saved into this one
    }
  }
  // A plate always opens with the item picker on the items.
  Check4.setValue(0);
}

void fraPlate::RefreshPlateItems() {
  Database& db = MainDatabase(app());
  txtQuantity.setText("");
  Combo2.setText("");
  Combo3.setText("");
  txtCost.setText("");
  cmdAdd.setCaption("Add");
  resetGrids(7, 6);
  const bool smart = SmartFractionsOn(app());
  std::optional<double> total;
  std::vector<std::vector<std::string>> itemRows, lineRows;
  plates::ForEachLine(db, currentPlateId(), [&](const Database::RowView& line) {
    const Variant storedCost = line[4];
    std::string cost = Money(storedCost);
    // The total adds the costs as shown, to two decimals.
    if (auto shown = MoneyNumber(storedCost, cost)) total = total.value_or(0) + *shown;
    // The item grid's row is made whole at once; the line grid's is its first cells.
    itemRows.push_back(LineCells(line, std::move(cost), smart, kLineCells + 1));
    std::vector<std::string>& cells = itemRows.back();
    lineRows.emplace_back(cells.begin(), cells.end());
    cells.push_back(CellText(line, 6));
  });
  lineRows_ = itemRows;
  flxg.addRows(std::move(itemRows));
  flxg2.addRows(std::move(lineRows));
  lblCost.setCaption(total ? FormatNumber(*total, "####.00") : "");
  lblViewCost.setCaption(lblCost.caption());
}

void fraPlate::clearRecordFields() {
  for (TextBox* box : {&txtPlateName, &txtCreator, &txtDesc, &txtQuantity}) box->setText("");
  for (Label* label : {&lblViewCost, &lblViewPrice, &lblCost, &lblCostP, &lblPrice, &lblMenuID})
    label->setCaption("");
  for (ComboBox* box : {&Combo2, &Combo3, &cboSelect, &quick()}) box->setText("");
  for (TextBox* box : portionPrices()) box->setText("");
  Check3.setValue(0);
}

void fraPlate::showEntries(ListControl& list, const std::vector<Entry>& entries) {
  list.clear();
  std::vector<ListControl::Item> items;
  items.reserve(entries.size());
  for (const Entry& e : entries) items.push_back({e.text, e.data});
  list.addItems(std::move(items));
}

void fraPlate::fillItemPicker(Database& db, bool byName) {
  if (Check4.value() == 0) {
    showEntries(Combo3, MasterItemEntries(db, byName));
    Combo3.addItem("...Edit Ingredients");
  } else {
    showEntries(Combo3, menu_lists::Combos(db));
    Combo3.addItem("...Edit Combo Meals");
  }
}

void fraPlate::RefreshPlateList() {
  if (cboMenuSelect.text() != "All Menus") return RefreshPlateListByMenu();
  Database& db = MainDatabase(app());
  refillList(db, plates::All(db));
}

void fraPlate::RefreshPlateListByMenu() {
  Database& db = MainDatabase(app());
  const std::string tab = Trim(cboMenuTab.text());
  refillList(db, plates::OfMenu(db, LCase(Trim(cboMenuSelect.text())),
                                tab == "All Menu Tabs" ? std::nullopt : std::optional<std::string>(tab)));
}

// The list and the pickers refilled, the editor browsing, the remembered
// entry shown.
void fraPlate::refillList(Database& db, const std::vector<Entry>& entries) {
  lstPlate.clear();
  clearRecordFields();
  cmdDelete.setEnabled(true);
  cmdPrint.setEnabled(true);
  cmdSave.setCaption("Update");
  lstPlate.setEnabled(true);
  showEntries(lstPlate, entries);
  showEntries(Combo2, menu_lists::Units(db));
  fillItemPicker(db, true);
  resetGrids(5, 5);
  Label10.setCaption("Total Plates: " + std::to_string(lstPlate.listCount()));
  selectRemembered();
}

// The entry at the position held in Text3 is selected as a user's click would
// (the list click runs), then loaded once more.
void fraPlate::selectRemembered() {
  if (lstPlate.listCount() == 0) return;
  const double position = Round(LeadingNumber(Text3.text()));
  if (position >= 0 && position < lstPlate.listCount()) lstPlate.setListIndex(static_cast<int>(position));
  LoadPlate();
}

bool fraPlate::AddNewPlate() {
  try {
    addingPlateId_ = plates::AddPlaceholder(MainDatabase(app()));
    return true;
  } catch (const RuntimeError& e) {
    if (e.number() == err::kDuplicateKey)
      app().dialogs().msgBox(
          "You have a recipe with the name 'New', Please delete the plate or change the name before attempting to "
          "add a new plate.");
    else
      app().reportError(e.number(), e.description(), "AddNewPlate");
  }
  addingPlateId_ = 0;
  cmdCancel.press();
  return false;
}

}  // namespace kelvaro
