// The item list of the inventory manager (VIEW / EDIT tab): the grid flxg3
// with one row of ItemGridCells per listed item, its pick lists, sort, totals and
// period. The routines work on the inventory window in use
// (frmCurrentInventory) by control name, so they serve both layouts; each
// works on MainDatabase within the caller's step. A failing data step stops the
// routine with the "Error Reporting" box before anything on the window
// changes.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalog/item_list_records.h"
#include "inventory/inventory_valuation.h"
#include "platform/data/database.h"
#include "platform/data/row_def.h"

namespace kelvaro {

class App;
class ComboBox;

// Pick-list entries: text and item data.
using PickEntries = std::vector<std::pair<std::string, std::int64_t>>;
// Every item but "No Cost" and unnamed ones, by name, with its ID.
PickEntries ItemPickEntries(Database& db);
// Every supplier but "None" and unnamed ones, in stored order, with its id.
PickEntries SupplierPickEntries(Database& db);
// The storage places (tblStorage) by name, each with 0.
PickEntries StoragePickEntries(Database& db);
// Empties the box (list and text), adds the entries, then the closing entry when given.
void FillPickList(ComboBox& box, PickEntries entries, const char* closing);
inline constexpr const char* kEditSuppliers = "...Edit Supplier Directory";
inline constexpr const char* kEditStorage = "...Edit Storage List";

inline constexpr int kInventoryGridCols = 25;

// The fields of an item row as the list reads them: ItemID, ingredientlist,
// UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit,
// Discount, Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note,
// Storage, ID, supplierid2.
using ItemFields = Database::RowView;

// An item is on the item list, full or filtered, unless it is "No Cost", has
// no name, or its inventory flag is exactly "No" (a flag without a value stays
// listed).
bool ListedOnInventory(const ItemFields& row);

// The columns of an item the whole list's valuation reads, each as stored:
// what a check that the items stand as valued compares.
inline constexpr ItemColumnSet kValuedItemColumns{ItemColumn::Name, ItemColumn::Inventory, ItemColumn::UnitPrice,
                                                  ItemColumn::Par, ItemColumn::Onhand};
// The whole inventory list's totals as its items stand now, by the list's
// own rule and valuation (ListedOnInventory, ValueItem, TotalItemRows),
// with what they rest on: every item row as read, listed or not, for a
// check that they stand so.
struct ValuedList {
  ListTotals totals;
  std::deque<InventoryItem> rows;  // each row as read, read where it stays
};
ValuedList ValueWholeList(Database& db);

// The cells of one item's grid row: every column of flxg3, 0 to 23 filled
// (a TAB inside a stored value becomes a blank, as in every grid row built
// from text).
std::vector<std::string> ItemGridCells(const ItemFields& row);

// Columns 0 to 12 of flxg3 at the 800 x 600 or the 1024 x 768 widths, by
// the screen size.
void SizeInventoryGridColumns(App& app);
// The width set for a screen size in twips: true for the 1024 x 768 set.
bool WideInventoryColumns(int screenWidthTwips, int screenHeightTwips);

// The item and supplier pick entries a load of the list read.
struct InventoryPickLists {
  PickEntries items, suppliers;
};
// Every listed item, with the totals of those; the pick entries it read.
// The window keeps each listed item as read, by its ingredid (its
// itemsAsRead, over kRecordItemColumns).
InventoryPickLists LoadInventoryGrid(App& app);
// The reads of that load asked for ahead: on a server they go with the
// next exchange, after the commit of a transaction under way.
void PrefetchInventoryGrid(Database& db);
// The same with the storage places', as the window's opening reads them.
void PrefetchInventoryOpening(Database& db);

// The column a label filter compares.
enum class ItemListColumn { ItemId, Name, Storage, Supplier };
// The listed items whose column contains the text (letter case ignored, taken
// literally); the text trimmed first when `trim`.
void FilterItemList(App& app, const std::string& text, bool trim, ItemListColumn column);

}  // namespace kelvaro
