// The items the sales screen reads to fill a line: menu items (tblplates),
// combinations (tblcombo) and inventory items (tblingredlist); the menus
// (tblQMenu) and menu item names the choosers and sheets list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/first_row.h"

namespace kelvaro {

// An item id written as text (a box, a grid cell): its leading number, rounded.
std::int64_t ItemIdOf(const std::string& text);

// Every field of the menu item: price, Tax, cost, Portion and the size prices.
std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id);

// The parts a combination offers: opt1 to opt10 that are not blank, as stored.
std::vector<std::string> ComboOptions(Database& db, std::int64_t id);

// An inventory item with what a line takes from it: ingredientlist,
// Saleprice, Discount, Unit, ParUnit, Taxable, ItemID, Cost, Onhand.
std::optional<QueryRow> InventoryItemById(Database& db, std::int64_t id);
// The first inventory item with the code (letter case aside).
std::optional<QueryRow> InventoryItemByCode(Database& db, const std::string& code);

// The menus by name: Menu, MenuID.
void ForEachMenuRow(Database& db, const std::function<void(const std::vector<Variant>&)>& row);
// Its read asked for ahead (Prefetch).
void PrefetchMenuRows(Database& db);
// The first combination of the name, every field.
std::optional<QueryRow> ComboRow(Database& db, const std::string& combo);
// The menu items' names in the order they were added.
std::vector<std::string> PlateNamesInIdOrder(Database& db);

}  // namespace kelvaro
