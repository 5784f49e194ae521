// The order list of the ORDERING tab (flxg2): the items whose on-hand
// quantity is at or below their minimum, with reorder quantities, costs and
// the total, for every supplier or for the one "Filter Suppliers" names. The
// loader works on the inventory window in use (frmCurrentInventory), reads
// everything before the window changes, and leaves the database closed.
#pragma once

#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class App;

inline constexpr int kOrderGridCols = 15;

// The fields of an item as the list reads them, in this order: ItemID,
// ingredientlist, Supplier, UnitSpec, ParUnit, unitprice, Onhand, par,
// ingredid, Unit, SupplierID, Shop, Note, MinQty, ID, supplierid2.
using OrderFields = std::vector<Variant>;

// An item is listed when its minimum is at least its on-hand quantity (each
// read by its leading number), and whenever either holds no value at all.
bool OrderListed(const Variant& minQty, const Variant& onHand);

// The reorder cost: unit price times par as "####.00", no value counting 0.
std::string OrderCost(const Variant& unitPrice, const Variant& par);

// The cells of one item's row: columns 0 to 13 (column 14 stays empty).
std::vector<std::string> OrderGridRow(const OrderFields& fields);

// The running total of the Cost cells as the total label shows it: "0" for
// none, else "####.00" rounded to cents after every row.
std::string OrderListTotal(const std::vector<std::string>& costCells);

// Rebuilds the order list, its total and the item combo; the full list also
// refills both supplier combos (their texts emptied). With "Filter
// Suppliers" ticked and a supplier text, only that supplier's items (letter
// case aside, the text trimmed) and the supplier combos stay as they are.
// The window keeps each listed item as read, by its ingredid (its
// ordersAsRead).
void LoadOrderList(App& app);

// Columns 0 to 8 of flxg2 at the 800 x 600 or the 1024 x 768 widths, by
// the screen size.
void SizeOrderGridColumns(App& app);

}  // namespace kelvaro
