// The item master list's SQL (tblingredlist, and the lines of recipes and
// menu items that point to its items through ingredid): every column the
// item list window, the attach and the import write is named here once; the
// statements other areas share (the key copy, the item by name, its key, the
// pickers' list) are catalog's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;
class Recordset;

// The permanent item that stands for every line without a cost.
inline constexpr const char* kNoCostName = "No Cost";
inline constexpr const char* kNoCostKey = "93";

// The columns an item's save writes. A number column takes a number, or Null
// for an empty text; other text raises 3421. An Empty value is not written.
struct ItemColumns {
  Variant name, itemId, unitSpec, unitPrice, parUnit, cost, unit, inventory;
  Variant supplierId, supplierId2;  // the import's new rows only
};

// Adds an item; its ingredid is its own ID, which is returned. A name another
// item bears (letter case ignored) raises 3022 and adds nothing.
std::int64_t AddItem(Database& db, const ItemColumns& item);
// Rewrites the columns of the item with that ID; false when there is none.
// 3022 as AddItem when the new name is another item's.
bool UpdateItem(Database& db, std::int64_t id, const ItemColumns& item);
// The ID of the (first) item whose link key is ingredid.
std::optional<std::int64_t> FindItemByKey(Database& db, const std::string& ingredid);

// An item as the receiving tab's item picker lists it, by name.
struct ReceivingPickRow {
  std::int64_t id;
  std::string name;
  std::string supplierId;  // as stored, untrimmed
};
std::vector<ReceivingPickRow> ReceivingPickRows(Database& db);

// The fields of a received line the receiving tab fills from an item: the
// last item (by ID) of that name, or of that Item ID.
struct ReceivingItem {
  std::string itemId, name, unit, unitSpec, unitCost, unitPrice, taxable;
};
std::optional<ReceivingItem> LastReceivingItem(Database& db, bool byName, const std::string& key);

// The inventory record's columns by name (named by the window, never typed).
using NamedColumns = std::vector<std::pair<const char*, Variant>>;
// Adds an item from the record's columns: its ingredid is its own ID and,
// with `recount`, its Count Par less Onhand; one transaction. Returns the ID.
std::int64_t AddInventoryItem(Database& db, const NamedColumns& columns, bool recount = true);
// Writes the columns into the item with that ID, then with `recount` Count =
// Par less Onhand as stored; false when there is no such item.
bool UpdateInventoryItem(Database& db, std::int64_t id, const NamedColumns& columns, bool recount = true);
// Another item than `except` carries that Item ID or that name (letter case
// ignored, the text taken as given).
bool ItemIdTaken(Database& db, const std::string& itemId, std::optional<std::int64_t> except);
bool ItemNameTaken(Database& db, const std::string& name, std::optional<std::int64_t> except);
// Puts the item with that ID on the order list (Shop "Yes") with its reorder
// quantity; false when there is no such item.
bool SendItemToOrderList(Database& db, std::int64_t id);
// Takes the items with that ingredid off the inventory list.
void RemoveFromInventoryList(Database& db, const std::string& ingredid);

// Re-points the recipe and menu-item lines of the items with that ingredid to
// "No Cost", then deletes those items; one transaction.
void DeleteItemsByKey(Database& db, const std::string& ingredid);
// Re-points every line to "No Cost", deletes every item and adds the "No
// Cost" row again; one transaction.
void DeleteAllItems(Database& db);
// Takes every item off the inventory list ("Yes" becomes "No").
void ClearInventoryFlags(Database& db);

// A number column's value from typed text: Null when blank, else the number
// the whole text reads as; 3421 when it is no number.
Variant NumberColumn(const std::string& text);

// The unit and price fields of an item (ItemID, UnitSpec, UnitPrice, Cost,
// Unit, ParUnit), empty when there is no such item.
std::unique_ptr<Recordset> OpenItemUnitFields(Database& db, const Variant& id);

}  // namespace kelvaro
