// The one owner of the items' statements (tblingredlist) that sales, the
// menu, recipes and inventory share: each read and write written once here.
// The item master list's own statements are in item_list_records.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/list_entries.h"
#include "catalog/unit_model.h"
#include "core/money_entry.h"
#include "platform/data/first_row.h"

namespace kelvaro {

// The permanent item that stands for every line without a cost.
inline constexpr const char* kNoCostName = "No Cost";
inline constexpr const char* kNoCostKey = "93";

// The name of the item that stands for a recipe: the name followed by
// " (Recipe)", its own last characters given up where both together would be
// longer than an item's name holds.
std::string RecipeItemNamed(const std::string& name);

// The ID of the first item bearing the name, letter case ignored.
std::optional<std::int64_t> FindItemByName(Database& db, const std::string& name);
// The item's link key (ingredid) as text; "" when it has none or is not there.
std::string ItemKeyOf(Database& db, std::int64_t id);

// An item's row as the windows read it and write it back: one member a
// column of the table, its stored value (the key as a number); a member of
// a column the read left out is Empty. Its definition over a set of its
// columns is InventoryItemRow (item_list_records.h).
struct InventoryItem {
  std::int64_t id = 0;
  Variant name, itemId, unitSpec, unitPrice, parUnit, inventory, cost, unit, par, minQty, onHand, salePrice, discount,
      supplier, supplierId, supplierId2, taxable, note, storage, begin, shop, ingredid;
};

// An item of the item master list as a line links to it: the first of a
// name (letter case ignored), or by id.
struct MasterItem {
  std::int64_t id = 0;
  std::string ingredid;
  std::optional<std::string> unit;  // lower-cased
  std::optional<double> cost;
  ItemUnitTexts units;  // its Unit, ParUnit and UnitSpec as stored (ReadItemUnits)
};
std::optional<MasterItem> MasterItemByName(Database& db, const std::string& name);
std::optional<MasterItem> MasterItemById(Database& db, std::int64_t id);
// The same read for a write that rests on it, by name or by id: the item
// (none when there is none) and a SELECT with its values that gives a row
// while the item's row, or the want of one, still reads as it did (a check
// under the write lock, QueueCheck). Its read asked for ahead (Prefetch).
using MasterItemKey = std::variant<std::string, std::int64_t>;
struct CheckedMasterItem {
  std::optional<MasterItem> item;
  std::string stands;
  Params standsValues;
  std::optional<InventoryItem> row;  // the item's row as read (kMasterItemColumns, those of the check)
};
CheckedMasterItem ReadCheckedMasterItem(Database& db, const MasterItemKey& key);
// The same from the item's row as another statement read it over
// kMasterItemColumns (none for no item): the check holds it to what the
// read by the key gives.
CheckedMasterItem CheckedMasterItemOf(const MasterItemKey& key, const std::optional<InventoryItem>& row);
void PrefetchMasterItem(Database& db, const MasterItemKey& key);
// The menu item editor's item list: the named items but "No Cost", by name
// or in stored order; item data = ingredid.
std::vector<Entry> MasterItemEntries(Database& db, bool byName);
void PrefetchMasterItemEntries(Database& db, bool byName);

// The statement the items' pickers list: ID, ingredientlist, SupplierID, by
// name.
const char* ItemNamesStatement();
// The recipe lines' item list: ingredientlist, ingredid of every item but
// "No Cost" (the same name in other letters is listed), by name.
const char* ItemLinkEntriesStatement();
// The sales screen's item picker of a shop: ingredientlist, id of every item
// but "No Cost", in stored order.
const char* ItemPickerStatement();
// Joins a line (aliased i, with its ingredid) to the first item bearing its
// key, aliased l: " LEFT JOIN tblingredlist AS l ON ...".
const char* LinkedItemJoin();
// A SELECT for QueueCheck that gives a row while the item whose ID `id`
// gives is the first bearing the key `key` gives (each an SQL expression,
// "?" for a value): the item a line of that key joins.
std::string FirstItemOfKeySql(const std::string& id, const std::string& key);
// Joins the first item bearing the name `name` (an expression) gives, as
// the item's read by name finds it, aliased n.
std::string NamedItemJoin(const std::string& name);

// An inventory item with what a sale line takes from it, as stored: its
// name, SalePrice, Discount, Unit, ParUnit, Taxable, ItemId, Cost, OnHand
// and key.
std::optional<InventoryItem> InventoryItemById(Database& db, std::int64_t id);
// The first inventory item with the code (letter case aside).
std::optional<InventoryItem> InventoryItemByCode(Database& db, const std::string& code);
// The inventory item a stored sale line sold: its StockItem, else the first
// with its code.
std::optional<InventoryItem> InventoryItemOfLine(Database& db, std::int64_t lineId, const std::string& code);
void PrefetchInventoryItemOfLine(Database& db, std::int64_t lineId, const std::string& code);
// An item's Discount (%) as notices and errors name it: "<name>'s Discount (%)".
std::string ItemDiscountName(const std::string& name);
// The items' stored discounts that are set and no plain percent (those the
// notice names), each named so; and that read
// asked for ahead (on a server it goes with the next exchange).
std::vector<StoredPercentText> ItemDiscountTexts(Database& db);
void PrefetchItemDiscountTexts(Database& db);
// A sale line's stock move: the item the line sold (by its ID; a line
// stored without one, by the first item with its code, letter case aside),
// while its sale unit is the line's (by UnitKeyOf: "Ea." and "each" agree),
// takes the quantity off its stock, left at 0 when it holds less (or none),
// or has it given back. Worked out by the server from the stock it holds
// then, so that on a server it needs no read before it and goes with the
// commit also on its first run.
enum class StockMove { Take, GiveBack };
struct StockItemRef {
  std::optional<std::int64_t> id;
  std::string code;
};
// The item a stored line names: its StockItem, else its code (ParentID).
StockItemRef StockItemOf(const Variant& stockItem, const Variant& code);
// Queued (QueueWrite).
void QueueStockMove(Database& db, StockMove move, const StockItemRef& item, const std::string& lineUnit,
                    double quantity);

// A recipe line's item added by its name and unit, cost 0, with its key
// copy, queued in the transaction under way (on a server sent with its
// commit), its ID kept on the connection for a write after it to take as
// kept_ahead().
void QueueLinkedItem(Database& db, const std::string& name, const Variant& unit);
// The item's cost, unit size and unit price.
struct ItemPricing {
  Variant cost, unitSpec, unitPrice;
};
// A recipe kept as an item, queued in the transaction under way (on a server
// with its commit): the item of its name as read before it (`found`; none:
// the item is added, with its key copy) gets Item ID "Rcp" and unit "lb",
// and the pricing when given.
void QueueRecipeItem(Database& db, const std::string& name, const std::optional<MasterItem>& found,
                     const std::optional<ItemPricing>& pricing);
// The same on the item of the name that the transaction under way added
// already, its id not known yet: found by its name, as its read by name
// finds it.
void QueueRecipeItemNamed(Database& db, const std::string& name, const std::optional<ItemPricing>& pricing);
// The item goes on the order list (`shop`) or the inventory list; a size is
// its unit size when it has none. No id: the item the connection's last
// insert added. On a server it goes with the transaction's commit.
void MarkItemListed(Database& db, std::optional<std::int64_t> id, bool shop, const Variant& size);

}  // namespace kelvaro
