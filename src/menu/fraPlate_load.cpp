// The routines that fill the menu item editor from the database: LoadPlate,
// RefreshPlateItems (the item grids and the total cost), RefreshPlateList
// (the plate list as the filters choose it, the pickers) and the reads of a
// refill asked for ahead, AddNewPlate.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalog/item_records.h"
#include "core/money_entry.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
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

using Stored = Database::RowView::Stored;

// A column's text as its Variant writes it (toTextOrEmpty), from the value
// read in place.
std::string StoredText(const Stored& v) {
  switch (v.type) {
    case Stored::Type::Null: return {};
    case Stored::Type::Integer: return std::to_string(v.integer);
    case Stored::Type::Real: return NumberToText(v.real);
    case Stored::Type::Text: return std::string(v.text);
  }
  return {};
}
std::string CellText(const Database::RowView& r, int column) { return StoredText(r.stored(column)); }

// The same put at the end of a row's cells, a text or a whole number's
// digits made in its place.
void AddCellText(std::vector<std::string>& cells, const Database::RowView& r, int column) {
  const Stored v = r.stored(column);
  if (v.type == Stored::Type::Text) {
    cells.emplace_back(v.text);
  } else if (v.type == Stored::Type::Integer) {
    char digits[24];
    cells.emplace_back(digits, std::to_chars(digits, digits + sizeof digits, v.integer).ptr);
  } else {
    cells.push_back(StoredText(v));
  }
}

// A money column's Money text and the number it reads as, from the value
// read in place (v) when it is a number.
MoneyFigure MoneyCell(const Database::RowView& r, int column, const Stored& v) {
  if (v.type == Stored::Type::Real) return MoneyFigureOf(v.real);
  if (v.type == Stored::Type::Integer) return MoneyFigureOf(static_cast<double>(v.integer));
  return MoneyFigureOf(r[column]);
}

// The menu item's fields the editor shows (ReadPlateRecord names them in
// this order): their texts, and the price and cost as read.
enum PlateField {
  kPlate, kCreator, kDescription, kCategory, kQuick, kSmall, kMedium, kRegular, kLarge, kXLarge,
  kSmallC, kMediumC, kRegularC, kLargeC, kXLargeC, kMenu, kMenuId, kPicturePath, kTax, kCombo, kPizza,
  kPortion, kWaste, kPrice, kCost
};
constexpr PlateField kFirstPortion = kSmall, kFirstPortionCost = kSmallC;

struct PlateRecord {
  std::array<std::string, kPrice> text;  // the fields before kPrice
  Variant price, cost;
  plates::LoadedRow asRead;
};

std::optional<PlateRecord> ReadPlateRecord(Database& db, std::int64_t id) {
  static const FieldColumns fields{"plate",    "creator",  "description", "category", "quick",   "small",
                                   "medium",   "regular",  "large",       "xlarge",   "smallc",  "mediumc",
                                   "regularc", "largec",   "xlargec",     "menu",     "menuid",  "picturepath",
                                   "tax",      "combo",    "pizza",       "portion",  "waste",   "price",
                                   "cost"};
  std::optional<PlateRecord> record;
  ReadMenuItemRow(db, id, [&](const Database::RowView& row) {
    const std::vector<int> columns = fields.of(row);
    PlateRecord& r = record.emplace();
    for (int f = 0; f < kPrice; ++f) r.text[static_cast<std::size_t>(f)] = CellText(row, columns[static_cast<std::size_t>(f)]);
    r.price = row[columns[kPrice]];
    r.cost = row[columns[kCost]];
    r.asRead = plates::RowAsLoaded(row);
  });
  return record;
}

// The cells of one line (columns in plates::ForEachLine's order): quantity
// and unit in display form, item, cost (its text given), keys; the item grid
// adds the attached-cost flag after them.
std::vector<std::string> LineCells(const Database::RowView& line, std::string cost, bool smartFractions,
                                   std::size_t capacity) {
  std::vector<std::string> cells;
  cells.reserve(capacity);
  std::string unit = CellText(line, 2);
  const Stored stored = line.stored(1);
  if (stored.type == Stored::Type::Null) {
    cells.emplace_back();
    cells.push_back(std::move(unit));
  } else {
    MoneyFigure quantity = MoneyCell(line, 1, stored);
    if (auto display = DisplayUnits(unit, quantity.text, quantity.number, smartFractions)) {
      cells.push_back(std::move(display->quantity));
      cells.emplace_back(display->unit);
    } else {
      cells.push_back(FormatFraction(quantity.text));
      cells.push_back(std::move(unit));
    }
    if (cells.front() == "0") cells.front().clear();
  }
  AddCellText(cells, line, 3);
  cells.push_back(std::move(cost));
  AddCellText(cells, line, 0);
  AddCellText(cells, line, 5);
  return cells;
}

}  // namespace

std::int64_t fraPlate::currentPlateId() const {
  if (!lstPlate.enabled()) return placeholder_ ? placeholder_->asRead().id : 0;
  const int i = lstPlate.listIndex();
  return i < 0 ? 0 : lstPlate.itemData(i);
}

void fraPlate::resetGrids(int flxgCols, int flxg2Cols) {
  const std::pair<Grid*, int> grids[] = {{&flxg, flxgCols}, {&flxg2, flxg2Cols}};
  for (const auto& [grid, cols] : grids) {
    grid->setRows(1);  // rows first: only the heading row is left to empty
    grid->clear();
    if (grid == &flxg) lineCells_.clear();
    grid->setCols(cols);
    // The four columns fit beside the vertical scroll bar: Cost is never cut.
    const int widths[] = {800, 800, grid == &flxg ? 2700 : 2400, 900};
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
  const Database::ReadScope snapshot(db);  // the plate's row and its lines in one go
  showMenuId("");
  // The lines are read once: whether there are any is whether the plate has lines.
  ShownLines lines = readLines(db, id);
  const bool withLines = !lines.itemRows.empty();
  std::vector<PlateLine> linesRead = lines.read;
  const std::optional<PlateRecord> record = ReadPlateRecord(db, id);
  if (!record || !withLines) resetGrids(5, 5);  // else showLines sets them up
  if (!record) shownPictures_.erase(id);
  if (record) {
    shownPictures_[id] = record->text[static_cast<std::size_t>(kPicturePath)];
    const auto text = [&](PlateField f) -> const std::string& { return record->text[static_cast<std::size_t>(f)]; };
    txtPlateName.setText(text(kPlate));
    txtCreator.setText(withLines ? Trim(text(kCreator)) : text(kCreator));
    txtDesc.setText(text(kDescription));
    cboCategory.setText(text(kCategory));
    quick().setText(text(kQuick));
    for (int i = 0; i < 5; ++i) {
      portionPrices()[static_cast<std::size_t>(i)]->setText(text(static_cast<PlateField>(kFirstPortion + i)));
      portionCosts()[static_cast<std::size_t>(i)]->setText(text(static_cast<PlateField>(kFirstPortionCost + i)));
    }
    cboSelect.setText(text(kMenu));
    showMenuId(text(kMenuId));
    Check2.setValue(Trim(text(kPicturePath)).empty() ? 0 : 1);
    chkTax.setValue(text(kTax) == "T" ? 1 : 0);
    Check5.setValue(text(kCombo) == "Yes" ? 1 : 0);
    Check6.setValue(text(kPizza) == "Yes" ? 1 : 0);
    Check3.setValue(text(kPortion) == "T" ? 1 : 0);
    // The figures follow the lines, the waste and the price from here on.
    showPriceAndWaste(record->price.isNull() ? std::nullopt
                                             : std::optional(decimal::toCents(LeadingNumber(record->price.toTextOrEmpty()))),
                      LeadingNumber(text(kWaste)));
    if (withLines) {
      showLines(std::move(lines));
    } else {
      showLinesCost(std::nullopt);  // the previous plate's total must not be saved into this one
      for (Label* zero : {&lblViewCost, &lblWaste, &lblCostP, &lblCostPW}) zero->setCaption("0");
    }
    loadedPlates_[id] = LoadedPlate{record->asRead, windowFields(), std::move(linesRead)};
  } else {
    loadedPlates_.erase(id);
  }
  // A plate always opens with the item picker on the items.
  Check4.setValue(0);
}

void fraPlate::RefreshPlateItems() {
  ShownLines lines = readLines(MainDatabase(app()), currentPlateId());
  if (LoadedPlate* loaded = loadedPlate(currentPlateId())) loaded->lines = lines.read;
  showLines(std::move(lines));
}

fraPlate::ShownLines fraPlate::readLines(Database& db, std::int64_t plateId) const {
  // The previous fill's count of lines: most refreshes list the same plate again.
  const std::size_t before = lineCells_.size() / kShownLineCells;
  const bool smart = SmartFractionsOn(app());
  ShownLines lines;
  lines.itemRows.reserve(before);
  lines.lineRows.reserve(before);
  plates::ForEachLine(db, plateId, [&](const Database::RowView& line, PlateLine&& asRead) {
    MoneyFigure cost = MoneyCell(line, 4, line.stored(4));
    if (plates::Uncosted(line[4], line[6])) cost.text = kNoCostShown;
    // The total adds the costs as shown, to two decimals.
    if (cost.number) lines.total = lines.total.value_or(0) + *cost.number;
    // The item grid's row is made whole at once; the line grid's is its first cells.
    lines.itemRows.push_back(LineCells(line, std::move(cost.text), smart, kShownLineCells));
    lines.read.push_back(std::move(asRead));
    std::vector<std::string>& cells = lines.itemRows.back();
    lines.lineRows.emplace_back(cells.begin(), cells.end());
    AddCellText(cells, line, 6);
  });
  return lines;
}

void fraPlate::showLines(ShownLines lines) {
  txtQuantity.setText("");
  Combo2.setText("");
  Combo3.setText("");
  txtCost.setText("");
  showLineMode(EditMode::Add);
  resetGrids(7, 6);
  lineCells_.reserve(lines.itemRows.size() * kShownLineCells);
  for (const std::vector<std::string>& cells : lines.itemRows)
    lineCells_.insert(lineCells_.end(), cells.begin(), cells.end());
  flxg.addRows(std::move(lines.itemRows));
  flxg2.addRows(std::move(lines.lineRows));
  showLinesCost(lines.total);
}

void fraPlate::clearRecordFields() {
  for (TextBox* box : {&txtPlateName, &txtCreator, &txtDesc, &txtQuantity}) box->setText("");
  showPriceAndWaste(std::nullopt, 0);
  showLinesCost(std::nullopt);
  lblCostP.setCaption("");
  showMenuId("");
  for (ComboBox* box : {&Combo2, &Combo3, &cboSelect, &quick()}) box->setText("");
  for (TextBox* box : portionPrices()) box->setText("");
  Check3.setValue(0);
}

void fraPlate::showEntries(ListControl& list, const std::vector<Entry>& entries) {
  std::vector<ListControl::Item> items;
  items.reserve(entries.size());
  for (const Entry& e : entries) items.push_back({e.text, e.data});
  list.replaceItems(std::move(items));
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

void fraPlate::prefetchItemPicker(Database& db, bool byName) {
  if (Check4.value() == 0)
    PrefetchMasterItemEntries(db, byName);
  else
    menu_lists::PrefetchCombos(db);
}

std::optional<fraPlate::ListFilter> fraPlate::listFilter() const {
  if (cboMenuSelect.text() == "All Menus") return std::nullopt;
  const std::string tab = Trim(cboMenuTab.text());
  return ListFilter{LCase(Trim(cboMenuSelect.text())),
                    tab == "All Menu Tabs" ? std::nullopt : std::optional<std::string>(tab)};
}

void fraPlate::RefreshPlateList() {
  Database& db = MainDatabase(app());
  refillList(db, readPlateList(db));
}

void fraPlate::prefetchRefill(Database& db, bool underFilter) {
  const std::optional<ListFilter> filter = listFilter();
  if (underFilter)
    plates::PrefetchMatching(db, LCase(Trim(Text4.text())));
  else if (filter)
    plates::PrefetchOfMenu(db, filter->menu, filter->tab);
  else
    plates::PrefetchAll(db);
  menu_lists::PrefetchUnits(db);
  prefetchItemPicker(db, true);
}

// The list and the pickers refilled, the editor browsing, the remembered
// entry shown.
void fraPlate::refillList(Database& db, const std::vector<Entry>& entries) {
  fillList(db, entries);
  selectRemembered();
}

void fraPlate::fillList(Database& db, const std::vector<Entry>& entries) {
  lstPlate.clear();
  clearRecordFields();
  cmdDelete.setEnabled(true);
  cmdPrint.setEnabled(true);
  showSaveMode(EditMode::Update);
  lstPlate.setEnabled(true);
  showEntries(lstPlate, entries);
  showEntries(Combo2, menu_lists::Units(db));
  fillItemPicker(db, true);
  resetGrids(5, 5);
  Label10.setCaption("Total Plates: " + std::to_string(lstPlate.listCount()));
}

// The entry at the position held in Text3 is selected as a user's click would
// (the list click runs), then loaded once more: on a server both loads read
// in one exchange.
void fraPlate::selectRemembered() {
  if (lstPlate.listCount() == 0) return;
  const double position = static_cast<double>(WholeNumberEntry(Text3.text()).value_or(0));
  if (position >= 0 && position < lstPlate.listCount()) {
    const int index = static_cast<int>(position);
    plates::PrefetchPlate(MainDatabase(app()), lstPlate.itemData(index));
    lstPlate.setListIndex(index);
  }
  LoadPlate();
}

bool fraPlate::AddNewPlate(const std::function<void(Database&)>& readAfter) {
  constexpr const char* kPressNewAgain = "Press New again once it answers.";
  try {
    Database& db = MainDatabase(app());
    // The placeholder sent before whose answer was lost, found stored, is
    // this cycle's: it is not added again.
    if (lostPlaceholder_.unsettled()) {
      const WriteKey::Added found = lostPlaceholder_.settleAdded(db, "tblplates", kPressNewAgain);
      if (found.stored && !found.rows.empty()) {
        placeholder_ = plates::PlaceholderAsAdded(found.rows.front());
        if (readAfter) readAfter(db);
        return true;
      }
    }
    const std::optional<std::int64_t> added = plates::AddPlaceholder(db, readAfter, &lostPlaceholder_);
    if (added) {
      placeholder_ = plates::PlaceholderAsAdded(*added);
      return true;
    }
    // Not known: no cycle begun, the key kept for the next New.
    app().reportNotKnown(lostPlaceholder_);
  } catch (const RuntimeError& e) {
    if (e.number() == err::kDuplicateKey)
      app().dialogs().msgBox(
          "You have a recipe with the name 'New', Please delete the plate or change the name before attempting to "
          "add a new plate.");
    else
      app().reportError(e.number(), e.description(), "AddNewPlate");
  }
  placeholder_.reset();
  return false;
}

}  // namespace kelvaro
