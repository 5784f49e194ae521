// The inventory manager's item list: one fill for the whole list and the
// label filters — read everything first, then write the pick lists, the
// grid, the sort, the totals and the period.
#include "inventory/inventory_grid.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "catalog/item_list_records.h"
#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_upkeep_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr const char* kSupplierEntries = "select id, Supplier from tblsuppliers";
constexpr const char* kStorageEntries = "select Storage from tblStorage order by Storage";

// The fields a row reads, in the order of InventoryGridSelect (indexes below).
enum Field {
  kItemId, kName, kUnitSpec, kUnitPrice, kParUnit, kPar, kMinQty, kOnhand, kSalePrice, kUnit, kDiscount,
  kCost, kSupplier, kSupplierId, kInventory, kIngredid, kTaxable, kNote, kStorage, kId, kSupplierId2
};

struct Column {
  const char* header;
  int narrow, wide;
};
// Each heading whole in its column; on the 800 x 600 screen the columns
// through "Inv. Cost" side by side in the grid, beside its scroll bar.
const Column kColumns[13] = {
    {"Item ID", 900, 1300},   {"Product", 1550, 2700},   {"Unit Spec", 960, 1000}, {"Unit Cost", 930, 930},
    {"Unit", 600, 700},       {"Reorder", 810, 810},     {"Min. Qty", 855, 855},   {"On-hand", 885, 900},
    {"Sale Price", 990, 990}, {"Sale Unit", 915, 915},   {"Disct. %", 840, 900},   {"Inv. Cost", 885, 900},
    {"Inv. Bugt", 1000, 1100}};
constexpr int kCostCell = 11, kBudgetCell = 12;
constexpr int kLeftCentre = 1;

// A TAB inside a value becomes a blank, as in every grid row built from text.
void blankTabs(std::string& text) { std::replace(text.begin(), text.end(), '\t', ' '); }
// A value as the grid shows it: a text as it is, no value as "", a number as its text.
std::string stored(const Variant& v) {
  std::string text = v.isNull() ? std::string() : CStr(v);
  blankTabs(text);
  return text;
}
// A field written into its cell, a stored text without making a value of it.
void store(std::string& cell, const ItemFields& row, int field) {
  if (const std::optional<std::string_view> text = row.storedText(field)) {
    cell.assign(*text);
    blankTabs(cell);
  } else {
    cell = stored(row[field]);
  }
}

// The grid columns that show a field as it is stored.
struct StoredColumn {
  int column;
  Field field;
};
constexpr StoredColumn kStoredColumns[] = {
    {0, kItemId},       {1, kName},       {2, kUnitSpec},  {4, kParUnit},  {6, kMinQty},   {9, kUnit},   {15, kSupplier},
    {16, kSupplierId},  {17, kInventory}, {18, kIngredid}, {19, kTaxable}, {20, kNote},     {21, kStorage}};

// Exactly that stored text, a non-empty one (no value reads as "").
bool storedAs(const ItemFields& row, int field, std::string_view text) { return row.storedText(field) == text; }

// What a fill read, before anything on the window changes.
struct ItemListData {
  PickEntries items, suppliers;
  std::vector<std::vector<std::string>> rows;
  std::map<std::string, LoadedItem> asRead;  // by the ingredid the grid shows
};

ItemListData readItemList(Database& db, const std::string& where, const Params& params) {
  ItemListData data{ItemPickEntries(db), SupplierPickEntries(db), {}, {}};
  // One listing rule for the full list and every filter, so the totals never count an item
  // taken off the inventory list.
  ItemRowReader record(kRecordItemColumns);
  db.forEachRowView(std::string(InventoryGridSelect()) + where, params, [&](const ItemFields& row) {
    if (!ListedOnInventory(row)) return;
    data.rows.push_back(ItemGridCells(row));
    // Read into its place in the map (a later row of the same ingredid over it).
    record(row, data.asRead[data.rows.back()[18]]);
  });
  return data;
}

// The entries of a query's (id, name) rows, but unnamed ones and the one excluded name.
PickEntries pickEntries(Database& db, const char* sql, const char* excluded) {
  PickEntries entries;
  db.forEachRowView(sql, {}, [&](const Database::RowView& row) {
    if (row.isNull(1) || storedAs(row, 1, excluded)) return;
    const std::optional<std::string_view> name = row.storedText(1);
    entries.emplace_back(name ? std::string(*name) : CStr(row[1]), row[0].toInt64());
  });
  return entries;
}

// Writes what was read into the window, sorts, totals and dates the list.
void showItemList(App& app, InventoryManager& w, ItemListData data, bool filtered) {
  FillPickList(w.control<ComboBox>("cboItem"), std::move(data.items), nullptr);
  FillPickList(w.control<ComboBox>("cboSupplier"), std::move(data.suppliers), kEditSuppliers);
  Grid& grid = w.control<Grid>("flxg3");
  grid.setRows(1);
  grid.clear();
  grid.setCols(kInventoryGridCols);
  SizeInventoryGridColumns(app);
  for (int c = 0; c < 13; ++c) grid.setTextMatrix(0, c, kColumns[c].header);
  for (int c = 1; c < 13; ++c) grid.setColAlignment(c, kLeftCentre);
  grid.setRedraw(false);
  grid.addRows(std::move(data.rows));
  grid.setRedraw(true);
  // The 800 x 600 window has no sort label: its full list sorts by product,
  // its filters by Item ID.
  const Control* sortLabel = w.findControl("lblSort");
  const bool byProduct =
      sortLabel ? LeadingNumber(sortLabel->get("Caption").toTextOrEmpty()) == 2 : !filtered;
  grid.setCol(byProduct ? 1 : 0);
  grid.sort(grid_sort::kGenericAscending);
  std::vector<std::pair<std::string_view, std::string_view>> values;
  values.reserve(static_cast<std::size_t>(grid.rows()));
  for (int r = 1; r < grid.rows(); ++r) values.emplace_back(grid.cellText(r, kCostCell), grid.cellText(r, kBudgetCell));
  const DateTime today = app.clock().now();
  w.showListTotals(TotalItemRows(values), MonthKey{Month(today), Year(today)}, !filtered);
}

Form* inventoryWindow(App& app) { return app.forms().get(app.state<ScreenLayout>().frmCurrentInventory); }

InventoryPickLists fill(App& app, const std::string& where, const Params& params) {
  auto* w = dynamic_cast<InventoryManager*>(inventoryWindow(app));
  if (!w) return {};
  ItemListData data = readItemList(MainDatabase(app), where, params);
  InventoryPickLists read{data.items, data.suppliers};
  w->itemsAsRead = std::move(data.asRead);
  showItemList(app, *w, std::move(data), !where.empty());
  return read;
}

}  // namespace

PickEntries ItemPickEntries(Database& db) {
  return pickEntries(db, ItemNamesStatement(), kNoCostName);
}

PickEntries SupplierPickEntries(Database& db) {
  return pickEntries(db, kSupplierEntries, "None");
}

PickEntries StoragePickEntries(Database& db) {
  PickEntries storage;
  db.forEachRow(kStorageEntries, {},
                [&](const std::vector<Variant>& row) { storage.emplace_back(row[0].toTextOrEmpty(), 0); });
  return storage;
}

void FillPickList(ComboBox& box, PickEntries entries, const char* closing) {
  box.clear();
  box.setText("");
  std::vector<ListControl::Item> items;
  items.reserve(entries.size() + 1);
  for (auto& [text, data] : entries) items.push_back({std::move(text), data});
  if (closing) items.push_back({closing, 0});
  box.addItems(std::move(items));
}

ValuedList ValueWholeList(Database& db) {
  ValuedList list;
  std::vector<std::pair<std::string, std::string>> values;
  db.forEachRowView(InventoryGridSelect(), {}, [&](const ItemFields& row) {
    // Each value read into its place in the list.
    InventoryItem& item = list.rows.emplace_back();
    item.id = row[kId].toInt64();
    row.read(kName, item.name);
    row.read(kInventory, item.inventory);
    row.read(kUnitPrice, item.unitPrice);
    row.read(kPar, item.par);
    row.read(kOnhand, item.onHand);
    if (!ListedOnInventory(row)) return;
    ItemValuation v = ValueItem(item.unitPrice, item.par, item.onHand);
    values.emplace_back(std::move(v.invCost), std::move(v.invBudget));
  });
  list.totals = TotalItemRows(values);
  return list;
}

bool ListedOnInventory(const ItemFields& row) {
  return !row.isNull(kName) && !storedAs(row, kName, kNoCostName) && !storedAs(row, kInventory, "No");
}

std::vector<std::string> ItemGridCells(const ItemFields& f) {
  // Every column of the grid, each cell written in place: the row is never copied again.
  std::vector<std::string> cells(kInventoryGridCols);
  for (const auto& [column, field] : kStoredColumns) store(cells[column], f, field);
  cells[1] = ProperCase(cells[1]);
  cells[13] = cells[0];
  cells[23] = cells[9];
  const Variant unitPrice = f[kUnitPrice], par = f[kPar], cost = f[kCost];
  ItemValuation v = ValueItem(unitPrice, par, f[kOnhand]);
  cells[3] = MoneyText(unitPrice);
  cells[5] = stored(par);
  cells[7] = std::move(v.onHand);
  cells[8] = MoneyText(f[kSalePrice]);
  cells[10] = MoneyText(f[kDiscount]);
  cells[11] = std::move(v.invCost);
  cells[12] = std::move(v.invBudget);
  cells[14] = MoneyText(cost);
  cells[22] = stored(cost);
  return cells;
}

bool WideInventoryColumns(int screenWidthTwips, int screenHeightTwips) {
  return LayoutForScreen(screenWidthTwips, screenHeightTwips) == 2;
}

void SizeInventoryGridColumns(App& app) {
  Form* w = inventoryWindow(app);
  if (!w) return;
  const bool wide = WideInventoryColumns(app.screen().deviceWidth(), app.screen().deviceHeight());
  Grid& grid = w->control<Grid>("flxg3");
  for (int c = 0; c < 13; ++c) grid.setColWidth(c, wide ? kColumns[c].wide : kColumns[c].narrow);
  // The row's hidden fields, out of sight: no scrolling to empty columns.
  for (int c = 13; c < grid.cols(); ++c) grid.setColWidth(c, 0);
}

InventoryPickLists LoadInventoryGrid(App& app) { return fill(app, "", {}); }

void PrefetchInventoryGrid(Database& db) {
  for (const char* sql : {ItemNamesStatement(), kSupplierEntries, InventoryGridSelect()}) Prefetch(db, sql);
}

void PrefetchInventoryOpening(Database& db) {
  PrefetchInventoryGrid(db);
  Prefetch(db, kStorageEntries);
  PrefetchItemDiscountTexts(db);
}

void FilterItemList(App& app, const std::string& text, bool trim, ItemListColumn column) {
  static const char* const kNames[] = {"ItemID", "ingredientlist", "Storage", "Supplier"};
  const std::string name = kNames[static_cast<int>(column)];
  const std::string key = trim ? Trim(text) : text;
  // instr compares without regard to case and takes every character literally.
  fill(app, " where " + name + " is not null and (? = '' or instr(" + name + ", ?) > 0)", {key, key});
}

}  // namespace kelvaro
