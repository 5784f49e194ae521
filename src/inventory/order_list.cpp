// The order list: what one load reads, then the grid, the sort, the total
// and the combos.
#include "catalog/item_list_records.h"
#include "inventory/order_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_upkeep_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The fields of OrderListSelect, in its order.
enum Field { kItemId, kName, kSupplier, kUnitSpec, kParUnit, kUnitPrice, kOnhand, kPar, kIngredid, kUnit,
             kSupplierId, kShop, kNote, kMinQty, kId, kSupplierId2 };

struct Column {
  const char* header;
  int alignment;  // -1: the grid's general alignment
  int narrow, wide;
};
constexpr int kLeftCentre = 1, kCentreTop = 3;
const Column kColumns[9] = {
    {"ItemID", -1, 1100, 1500},   {"Item", kLeftCentre, 2200, 3200},      {"Supplier", kLeftCentre, 1700, 2300},
    {"Unit Spec", -1, 800, 900},  {"Unit", -1, 800, 800},                 {"Unit Cost", -1, 800, 1000},
    {"On-Hand", kCentreTop, 900, 1000}, {"Reorder Qty", kCentreTop, 1000, 1200}, {"Cost", kLeftCentre, 1100, 1100}};
constexpr int kCostCell = 8;

std::string stored(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

bool noValue(const Variant& v) { return v.isNull() || v.isEmpty(); }

// What a load read, before anything on the window changes.
struct OrderListData {
  PickEntries items, suppliers;
  std::vector<std::vector<std::string>> rows;
  std::map<std::string, LoadedOrderItem> asRead;  // the listed items, by the ingredid the grid shows
};

// The full list reads every item once, for the grid and the item combo; one
// supplier's list reads only its items, and the item names apart.
OrderListData readOrderList(Database& db, const std::optional<std::string>& supplier) {
  OrderListData data;
  const std::string where = supplier ? " where lcase(Supplier) = ?" : "";
  const Params params = supplier ? Params{*supplier} : Params{};
  db.forEachRow(OrderListSelect() + where + " order by ingredientlist", params, [&](const std::vector<Variant>& f) {
    if (noValue(f[kName]) || (f[kName].isText() && f[kName].asText() == kNoCostName)) return;
    if (!supplier) data.items.emplace_back(CStr(f[kName]), f[kId].toInt64());
    if (!OrderListed(f[kMinQty], f[kOnhand])) return;
    data.rows.push_back(OrderGridRow(f));
    data.asRead.insert_or_assign(stored(f[kIngredid]), OrderItemOfListRow(f));
  });
  if (supplier) data.items = ItemPickEntries(db);
  else data.suppliers = SupplierPickEntries(db);
  return data;
}

InventoryManager* inventoryWindow(App& app) {
  return dynamic_cast<InventoryManager*>(app.forms().get(app.state<ScreenLayout>().frmCurrentInventory));
}

}  // namespace

bool OrderListed(const Variant& minQty, const Variant& onHand) {
  if (noValue(minQty) || noValue(onHand)) return true;
  return StoredNumber(minQty) >= StoredNumber(onHand);
}

std::string OrderCost(const Variant& unitPrice, const Variant& par) {
  return MoneyText(Variant(StoredNumber(unitPrice) * StoredNumber(par)));
}

std::vector<std::string> OrderGridRow(const OrderFields& f) {
  return {stored(f[kItemId]),  ProperCase(stored(f[kName])), stored(f[kSupplier]),  stored(f[kUnitSpec]),
          stored(f[kParUnit]), MoneyText(f[kUnitPrice]),     stored(f[kOnhand]),    stored(f[kPar]),
          OrderCost(f[kUnitPrice], f[kPar]), stored(f[kIngredid]), stored(f[kUnit]), stored(f[kSupplierId]),
          stored(f[kShop]),    stored(f[kNote])};
}

// Each cell is a sum in cents already, so adding whole cents is the running
// total rounded to cents after every row.
std::string OrderListTotal(const std::vector<std::string>& costCells) {
  if (costCells.empty()) return "0";
  std::int64_t cents = 0;
  for (const std::string& cost : costCells) cents += std::llround(LeadingNumber(cost) * 100);
  return MoneyText(Variant(static_cast<double>(cents) / 100));
}

void SizeOrderGridColumns(App& app) {
  InventoryManager* w = inventoryWindow(app);
  if (!w) return;
  const bool wide = WideInventoryColumns(app.screen().deviceWidth(), app.screen().deviceHeight());
  for (int c = 0; c < 9; ++c) w->flxg2.setColWidth(c, wide ? kColumns[c].wide : kColumns[c].narrow);
}

void LoadOrderList(App& app) {
  InventoryManager* w = inventoryWindow(app);
  if (!w) return;
  std::optional<std::string> supplier;
  if (w->Check5.value() == 1 && !w->cboOSupplier.text().empty()) supplier = LCase(Trim(w->cboOSupplier.text()));
  OrderListData data = readOrderList(MainDatabase(app), supplier);
  Grid& grid = w->flxg2;
  grid.clear();
  grid.setCols(kOrderGridCols);
  SizeOrderGridColumns(app);
  grid.setRows(1);
  for (int c = 0; c < 9; ++c) {
    grid.setTextMatrix(0, c, kColumns[c].header);
    if (kColumns[c].alignment >= 0) grid.setColAlignment(c, kColumns[c].alignment);
  }
  w->ordersAsRead = std::move(data.asRead);
  FillPickList(w->cboOItem, data.items, nullptr);
  if (!supplier) FillPickList(w->cboOSupplier, data.suppliers, kEditSuppliers);
  // The total from the rows read, not from the grid's cells.
  std::vector<std::string> costs;
  costs.reserve(data.rows.size());
  for (const std::vector<std::string>& row : data.rows) costs.push_back(row[kCostCell]);
  grid.addRows(std::move(data.rows));
  if (!supplier) FillPickList(w->cboSupplier, data.suppliers, kEditSuppliers);
  grid.setCol(0);
  grid.sort(grid_sort::kGenericAscending);
  w->lblOCost.setCaption(OrderListTotal(costs));
}

}  // namespace kelvaro
