// The item master list's statements on the items (tblingredlist): every
// column the item list window, the inventory manager, the attach, the import,
// the receiving, the order list and the supplier directory read and write is
// named here once. The statements other areas share are in item_records.h.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/item_records.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Recordset;

// The columns an item's save writes. A number column takes a number, or Null
// for an empty text; other text raises 3421. An Empty value is not written.
struct ItemColumns {
  Variant name, itemId, unitSpec, unitPrice, parUnit, cost, unit, inventory;
  Variant supplierId, supplierId2;  // the import's new rows only
};

class WriteKey;

// Adds an item; its ingredid is its own ID. A name another item bears
// (letter case ignored) raises 3022 and adds nothing. With a window's `key`,
// a commit whose answer was lost keeps it and gives NotKnown, and an
// unsettled key is asked first (found stored: nothing sent again); Stored
// once stored.
WriteOutcome AddItem(Database& db, const ItemColumns& item, WriteKey* key = nullptr);
// An item's row (InventoryItem, item_records.h): a window reads a declared
// set of its columns (ItemColumnSet) and its save checks and writes only
// those.
// The columns after the key, in the table's order.
enum class ItemColumn : unsigned {
  Name, ItemId, UnitSpec, UnitPrice, ParUnit, Inventory, Cost, Unit, Par, MinQty, Onhand, SalePrice, Discount,
  Supplier, SupplierId, SupplierId2, Taxable, Note, Storage, Begin, Shop, Ingredid,
  End  // how many there are
};
// A set of those columns; the key is in every set.
using ItemColumnSet = ColumnSetOf<ItemColumn>;
// The item list's (fraIngredients), the ORDERING editor's, the inventory
// manager's record and the figures a change of its pack converts.
inline constexpr ItemColumnSet kListedItemColumns{ItemColumn::Name,    ItemColumn::ItemId,    ItemColumn::UnitSpec,
                                                  ItemColumn::UnitPrice, ItemColumn::ParUnit, ItemColumn::Inventory,
                                                  ItemColumn::Cost,    ItemColumn::Unit};
inline constexpr ItemColumnSet kOrderItemColumns{ItemColumn::Name,     ItemColumn::ItemId,   ItemColumn::UnitSpec,
                                                 ItemColumn::UnitPrice, ItemColumn::ParUnit, ItemColumn::Par,
                                                 ItemColumn::Supplier, ItemColumn::SupplierId, ItemColumn::SupplierId2,
                                                 ItemColumn::Note};
inline constexpr ItemColumnSet kRecordItemColumns =
    kListedItemColumns | ItemColumnSet{ItemColumn::Par,         ItemColumn::MinQty,  ItemColumn::Onhand,
                                       ItemColumn::SalePrice,   ItemColumn::Discount, ItemColumn::Supplier,
                                       ItemColumn::SupplierId,  ItemColumn::SupplierId2, ItemColumn::Taxable,
                                       ItemColumn::Note,        ItemColumn::Storage};
inline constexpr ItemColumnSet kStockItemColumns{ItemColumn::UnitSpec, ItemColumn::Unit,   ItemColumn::ParUnit,
                                                 ItemColumn::UnitPrice, ItemColumn::Cost, ItemColumn::Onhand,
                                                 ItemColumn::Par,      ItemColumn::MinQty};
// An item as a line links to it (MasterItemByName, ReadCheckedMasterItem):
// its key and what the line takes from it.
inline constexpr ItemColumnSet kMasterItemColumns{ItemColumn::Ingredid, ItemColumn::Unit, ItemColumn::Cost,
                                                  ItemColumn::ParUnit, ItemColumn::UnitSpec};
using LoadedItem = RowAsRead<InventoryItem>;
// The item's row over a set of its columns, the key first.
const RowDef<InventoryItem>& InventoryItemRow(ItemColumnSet columns);
// The items of the rows of a statement that names those columns (in any
// order, letter case aside), as read: the columns are found by name in the
// first row, and taken from there in the rows after it.
class ItemRowReader {
 public:
  explicit ItemRowReader(ItemColumnSet columns) : columns_(columns), row_(InventoryItemRow(columns)) {}
  // The row's item into `into` (a list's own, each value written where it
  // stays).
  void operator()(const Database::RowView& row, LoadedItem& into);

 private:
  ItemColumnSet columns_;
  const RowDef<InventoryItem>& row_;
  std::vector<int> cells_;  // the key's, then each column's of the set
};
// Values of an item's members: what a window typed, or a pack change's
// converted figures.
using ItemValues = std::vector<std::pair<Variant InventoryItem::*, Variant>>;

// An item as the item list reads it (kListedItemColumns).
using LoadedListedItem = LoadedItem;
// The item of a row of ItemListGridSelect, as read.
LoadedListedItem ListedItemOfGridRow(const std::vector<Variant>& cells);
// A change of the item's pack: its figures as a read at the press found
// them (kStockItemColumns) and the converted figures written
// (ChangedPackFigures). The columns of the stock the window did not read
// itself are checked as the press read them.
struct PackRewrite {
  LoadedItem stock;
  ItemValues written;
};
// The item list's Update of a loaded item: `changed` the columns the user
// changed (the others Empty). Written only while every column read stands
// as read; ChangedElsewhere, nothing written, when the item changed or went
// meanwhile. 3022 as AddItem when the new name is another item's.
WriteOutcome UpdateItemAsRead(Database& db, const LoadedListedItem& read, const ItemColumns& changed,
                              const PackRewrite* pack = nullptr);
// An Update of an item a window read over `columns`: the members of
// `item.row` that differ from it as read, with `pack` its pack change's
// figures, and with `recount` its Count the Par less the Onhand it holds
// once written; only while every column read stands as read.
// ChangedElsewhere, nothing written, when the item changed or went meanwhile. 3022 as
// AddItem when the new name is another item's.
WriteOutcome UpdateItemAsRead(Database& db, ItemColumnSet columns, const LoadedItem& item,
                              const PackRewrite* pack = nullptr, bool recount = false);
// Whether the item a window read over `columns` stands as read now, by a
// read of its own (under no lock: for a refusal resting on it).
bool ItemStandsAsRead(Database& db, ItemColumnSet columns, const LoadedItem& read);
// The item a window read over `columns` deleted, only while it stands as
// read; ChangedElsewhere, nothing deleted, when it changed or went meanwhile. Its
// lines are re-pointed by the caller in the same transaction.
WriteOutcome DeleteItemAsRead(Database& db, ItemColumnSet columns, const LoadedItem& read);
// The columns of the first item (by ID) of that name rewritten, queued
// (QueueWrite): the item as its import finds it by its name in the same
// transaction (on a server read before it and checked to stand with its
// commit). 3022 as AddItem when the new name is another item's.
void QueueUpdateItemNamed(Database& db, const std::string& name, const ItemColumns& item);

// An item as the receiving tab's item picker lists it, by name.
struct ReceivingPickRow {
  std::int64_t id;
  std::string name;
  std::string supplierId;  // as stored, untrimmed
};
std::vector<ReceivingPickRow> ReceivingPickRows(Database& db);
void PrefetchReceivingPickRows(Database& db);

// The fields of a received line the receiving tab fills from an item: the
// last item (by ID) of that name, or of that Item ID.
struct ReceivingItem {
  std::string itemId, name, unit, unitSpec, unitCost, unitPrice, taxable;
};
std::optional<ReceivingItem> LastReceivingItem(Database& db, bool byName, const std::string& key);

// A received line's figures as they are booked onto an item.
struct BookedItem {
  std::string itemId, name, unit, unitSpec;
  double unitCost = 0, cost = 0, quantity = 0;
};
// The first item of the name that has no Item ID takes this one.
void GiveItemIdToNamed(Database& db, const std::string& itemId, const std::string& name);
// An item as a received line reaches it: its name and its units as stored
// (Unit, what its Cost is per; ParUnit, what its on-hand counts and its unit
// price is per; UnitSpec, how many of its Unit one ParUnit holds), and its
// Item ID (none when Null); a Null name matches no name; and the stock a
// change of its pack converts, as read.
struct StockedItem {
  std::int64_t id = 0;
  std::string name, unit, parUnit, unitSpec;
  std::optional<std::string> itemId;
  bool nameNull = false;
  Variant onHand, par, minQty;
};
// The first item whose Item ID, trimmed, is this one.
std::optional<StockedItem> FindItemByTrimmedId(Database& db, const std::string& itemId);
void PrefetchItemByTrimmedId(Database& db, const std::string& itemId);

// A list of texts a statement reads: a SELECT of one column named v, with
// its values.
struct TextList {
  std::string sql;
  Params params;
};
// The items whose trimmed Item ID is one of `itemIds` or whose name is one
// of `names`, by ID: each as a received line reaches it, and as read over
// kReachedItemColumns for the check that they stand.
inline constexpr ItemColumnSet kReachedItemColumns{ItemColumn::ItemId,   ItemColumn::Name,   ItemColumn::Unit,
                                                   ItemColumn::ParUnit,  ItemColumn::UnitSpec, ItemColumn::Onhand,
                                                   ItemColumn::Par,      ItemColumn::MinQty};
struct ReachedItems {
  std::vector<StockedItem> items;
  std::vector<LoadedItem> read;
};
ReachedItems ItemsByTrimmedIdOrName(Database& db, const TextList& itemIds, const TextList& names);
// The check (CheckStands) that the items those lists reach are those read,
// each as read: none added, none gone.
void CheckReachedItemsStand(Database& db, const TextList& itemIds, const TextList& names, const ReachedItems& read);

// An item a write names: by its ID, or, without one (an item the same
// transaction added), as the first whose trimmed Item ID is this one.
struct ItemRef {
  std::optional<std::int64_t> id;
  std::string itemId;
};
// The supplier a booked item takes: its name and ID; without an ID, the ID
// the supplier of that name has as the write runs (one the same transaction
// added: the name is the suppliers' unique field).
struct ItemSupplier {
  std::string name;
  std::optional<std::int64_t> id;
};
// A receipt in the item's own units: its unit price (per ParUnit) and Cost
// (per Unit) written, the quantity (in ParUnit) added to the stock (a stock
// below 0 counted as 0); the item's Unit and ParUnit are kept. A receipt in
// another pack gives the item that pack, the stock there before it, its Par
// and Min converted by `countFactor` first. Queued (QueueWrite).
struct Restock {
  double stock = 0, cost = 0, unitPrice = 0;
  std::optional<std::string> pack;
  double countFactor = 1;
  Variant par, minQty;  // as converted, with a pack
};
void RestockItem(Database& db, const ItemRef& item, const Restock& receipt);
void SetItemSupplier(Database& db, const ItemRef& item, const ItemSupplier& supplier);
// A new item of the line, its stock, par and count its quantity, with its key
// copy; run inside the booking's transaction, queued (QueueInsert).
void AddBookedItem(Database& db, const BookedItem& line, const std::optional<ItemSupplier>& supplier, bool taxable);

// Adds an item of those values: its ingredid is its own ID and, with
// `recount`, its Count Par less Onhand; one transaction.
void AddInventoryItem(Database& db, const ItemValues& values, bool recount = true);
// The ORDERING editor's item as read (kOrderItemColumns).
using LoadedOrderItem = LoadedItem;
// The item of a row of OrderListSelect, as read.
LoadedOrderItem OrderItemOfListRow(const std::vector<Variant>& fields);
// The figures of an item a change of its pack converts, as they stand
// (kStockItemColumns); nullopt when the item went.
std::optional<LoadedItem> ReadItemStock(Database& db, std::int64_t id);
// Another item than `except` carries that Item ID or that name (letter case
// ignored, the text taken as given).
bool ItemIdTaken(Database& db, const std::string& itemId, std::optional<std::int64_t> except);
bool ItemNameTaken(Database& db, const std::string& name, std::optional<std::int64_t> except);
// The item's Par and Onhand as stored; nullopt when there is no such item.
std::optional<std::pair<Variant, Variant>> ItemParAndOnhand(Database& db, std::int64_t id);
// The item on the order list (Shop "Yes") with that order quantity, worked
// from its Par and Onhand read in the same transaction.
void PutItemOnOrderList(Database& db, std::int64_t id, double quantity);
// Takes the items with that ingredid off the inventory list.
void RemoveFromInventoryList(Database& db, const std::string& ingredid);
// Every item deleted and the "No Cost" row added again; run in the
// transaction that re-points the lines.
void ReplaceItemsByNoCost(Database& db);
// Each menu item with a line of the items a condition on the line's ingredid
// picks (`where`, "ingredid = ?" or "ingredid <> ?", its value `key`) takes
// as its cost the sum of its lines as they stand, those lines counted at 0,
// as they will cost once re-pointed to "No Cost". Rests on no row read:
// queued to go with the commit.
void QueuePlateCostsWithoutItemLines(Database& db, const std::string& where, const std::string& key);
// Takes every item off the inventory list ("Yes" becomes "No").
void ClearInventoryFlags(Database& db);

// The unit and price fields of an item (ItemID, UnitSpec, UnitPrice, Cost,
// Unit, ParUnit), empty when there is no such item.
std::unique_ptr<Recordset> OpenItemUnitFields(Database& db, const Variant& id);

// The items a supplier supplies (ItemID, ingredientlist, UnitSpec, ParUnit,
// UnitPrice), in stored order.
void ForEachItemOfSupplier(Database& db, const std::string& supplier,
                           const std::function<void(const std::vector<Variant>&)>& row);
// A supplier renamed: its items carry the new name.
void RenameItemsSupplier(Database& db, const std::string& oldName, const std::string& newName);
// A supplier deleted: its items fall back to supplier 1.
void ResetItemsSupplier(Database& db, std::int64_t supplierId);

// The statements the grids read, a WHERE (and an order) of the caller's
// filter appended: the inventory manager's list (ItemID, ingredientlist,
// UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit,
// Discount, Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note,
// Storage, ID, supplierid2), the item master list's (ItemID, ingredientlist,
// UnitSpec, ParUnit, UnitPrice, Cost, Unit, ingredid, Supplier, SupplierID,
// Shop, Inventory, ID) and the order list's (ItemID, ingredientlist,
// Supplier, UnitSpec, ParUnit, UnitPrice, Onhand, Par, ingredid, Unit,
// SupplierID, Shop, Note, MinQty, ID, supplierid2).
const char* InventoryGridSelect();
const char* ItemListGridSelect();
const char* OrderListSelect();

}  // namespace kelvaro
