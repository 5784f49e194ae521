// The inventory manager's item list: one fill for the whole list and the
// label filters — read everything first, then write the pick lists, the
// grid, the sort, the totals and the period.
#include "inventory/inventory_grid.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_list_data.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The fields a row reads, in this order (indexes below).
constexpr const char* kRowSelect =
    "select ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit, Discount, "
    "Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note, Storage from tblingredlist";
enum Field {
  kItemId, kName, kUnitSpec, kUnitPrice, kParUnit, kPar, kMinQty, kOnhand, kSalePrice, kUnit, kDiscount,
  kCost, kSupplier, kSupplierId, kInventory, kIngredid, kTaxable, kNote, kStorage
};

struct Column {
  const char* header;
  int narrow, wide;
};
const Column kColumns[13] = {
    {"Item ID", 1100, 1300},  {"Product", 2000, 2700},   {"Unit Spec", 800, 1000}, {"Unit Cost", 800, 900},
    {"Unit", 600, 700},       {"Reorder", 600, 700},     {"Min. Qty", 600, 700},   {"On-hand", 700, 900},
    {"Sale Price", 900, 900}, {"Sale Unit", 800, 900},   {"Disct. %", 700, 900},   {"Inv. Cost", 800, 900},
    {"Inv. Bugt", 1000, 1100}};
constexpr int kCostCell = 11, kBudgetCell = 12;
constexpr int kLeftCentre = 1;

// A value as the grid shows it: a text as it is, no value as "", a number
// as its text; a TAB becomes a blank.
std::string shown(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}
std::string stored(const Variant& v) { return v.isNull() ? std::string() : shown(CStr(v)); }
// A field read without making a value of a stored text.
std::string stored(const ItemFields& row, int field) {
  const std::optional<std::string_view> text = row.storedText(field);
  return text ? shown(std::string(*text)) : stored(row[field]);
}

// Exactly that stored text.
bool storedAs(const ItemFields& row, int field, std::string_view text) { return row.storedText(field) == text; }

// What a fill read, before anything on the window changes.
struct ItemListData {
  PickEntries items, suppliers;
  std::vector<std::vector<std::string>> rows;
};

ItemListData readItemList(Database& db, const std::string& where, const Params& params) {
  ItemListData data{ItemPickEntries(db), SupplierPickEntries(db), {}};
  db.forEachRowView(std::string(kRowSelect) + where, params, [&](const ItemFields& row) {
    // The full list shows every item; a filter leaves out those taken off the inventory list.
    if (where.empty() ? NamedItem(row) : ListedOnInventory(row)) data.rows.push_back(ItemGridCells(row));
  });
  return data;
}

// The entries of a query's (id, name) rows, but unnamed ones and the one excluded name.
PickEntries pickEntries(Database& db, const char* sql, const char* excluded) {
  PickEntries entries;
  db.forEachRowView(sql, {}, [&](const Database::RowView& row) {
    const std::optional<std::string_view> name = row.storedText(1);
    if (name == excluded || (!name && row.isNull(1))) return;
    entries.emplace_back(name ? std::string(*name) : CStr(row[1]), row[0].toInt64());
  });
  return entries;
}

// Writes what was read into the window, sorts, totals and dates the list.
void showItemList(App& app, Form& w, ItemListData data, bool filtered) {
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
  const ListTotals totals = TotalItemRows(values);
  w.control<Label>("lblInvCost").setCaption(totals.invCost);
  w.control<Label>("lblInvBudget").setCaption(totals.invBudget);
  w.control<Label>("lblInvPercent").setCaption(totals.invPercent);
  const DateTime today = app.clock().now();
  const auto [period, period2] = PeriodLabels(Month(today), Year(today));
  w.control<Label>("lblPeriod").setCaption(period);
  w.control<Label>("lblPeriod2").setCaption(period2);
}

Form* inventoryWindow(App& app) { return app.forms().get(app.state<ScreenLayout>().frmCurrentInventory); }

void fill(App& app, const std::string& where, const Params& params) {
  Form* w = inventoryWindow(app);
  if (!w) return;
  showItemList(app, *w, readItemList(MainDatabase(app), where, params), !where.empty());
  CloseMainDatabase(app);
}

}  // namespace

PickEntries ItemPickEntries(Database& db) {
  return pickEntries(db, "select ID, ingredientlist from tblingredlist order by ingredientlist", kNoCostName);
}

PickEntries SupplierPickEntries(Database& db) {
  return pickEntries(db, "select id, Supplier from tblsuppliers", "None");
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

bool NamedItem(const ItemFields& row) { return !row.isNull(kName) && !storedAs(row, kName, kNoCostName); }

bool ListedOnInventory(const ItemFields& row) { return NamedItem(row) && !storedAs(row, kInventory, "No"); }

std::vector<std::string> ItemGridCells(const ItemFields& f) {
  const Variant unitPrice = f[kUnitPrice], par = f[kPar], cost = f[kCost];
  ItemValuation v = ValueItem(unitPrice, par, f[kOnhand]);
  const std::string itemId = stored(f, kItemId), unit = stored(f, kUnit);
  std::string cells[] = {
      itemId,                 ProperCase(stored(f, kName)), stored(f, kUnitSpec),    MoneyText(unitPrice),
      stored(f, kParUnit),    stored(par),                  stored(f, kMinQty),      std::move(v.onHand),
      MoneyText(f[kSalePrice]), unit,                       MoneyText(f[kDiscount]), std::move(v.invCost),
      std::move(v.invBudget), itemId,                       MoneyText(cost),         stored(f, kSupplier),
      stored(f, kSupplierId), stored(f, kInventory),        stored(f, kIngredid),    stored(f, kTaxable),
      stored(f, kNote),       stored(f, kStorage),          stored(cost),           unit};
  // Room for every column of the grid, so that the row is never copied again.
  std::vector<std::string> row;
  row.reserve(kInventoryGridCols);
  row.insert(row.end(), std::make_move_iterator(std::begin(cells)), std::make_move_iterator(std::end(cells)));
  return row;
}

bool WideInventoryColumns(int screenWidthTwips, int screenHeightTwips) {
  return LayoutForScreen(screenWidthTwips, screenHeightTwips) == 2;
}

void SizeInventoryGridColumns(App& app) {
  Form* w = inventoryWindow(app);
  if (!w) return;
  const bool wide = WideInventoryColumns(app.screen().width(), app.screen().height());
  Grid& grid = w->control<Grid>("flxg3");
  for (int c = 0; c < 13; ++c) grid.setColWidth(c, wide ? kColumns[c].wide : kColumns[c].narrow);
}

void LoadInventoryGrid(App& app) { fill(app, "", {}); }

void FilterItemList(App& app, const std::string& text, bool trim, ItemListColumn column) {
  static const char* const kNames[] = {"ItemID", "ingredientlist", "Storage", "Supplier"};
  const std::string name = kNames[static_cast<int>(column)];
  const std::string key = trim ? Trim(text) : text;
  // instr compares without regard to case and takes every character literally.
  fill(app, " where " + name + " is not null and (? = '' or instr(" + name + ", ?) > 0)", {key, key});
}

}  // namespace kelvaro
