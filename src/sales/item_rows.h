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
// Its read asked for ahead (Prefetch).
void PrefetchMenuItemRow(Database& db, std::int64_t id);
// The order pad's menu: its tab captions (Menu1 to Menu16), and its items
// in the order they were added (id, plate, quick, Tax, cost, price, combo,
// Pizza), the menu's id as the slots read it, each row read in place; each
// read asked for ahead too.
std::optional<QueryRow> MenuTabRow(Database& db, std::int64_t menuId);
void PrefetchMenuTabRow(Database& db, std::int64_t menuId);
void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row);
void PrefetchMenuSlots(Database& db, const std::string& menuId);
// The statement ForEachMenuSlot runs: the menu's id its one value.
const char* MenuSlotsStatement();

// The parts a combination offers: opt1 to opt10 that are not blank, as stored.
std::vector<std::string> ComboOptions(Database& db, std::int64_t id);
// Every field of the combination with the id.
std::optional<QueryRow> ComboRowById(Database& db, std::int64_t id);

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
