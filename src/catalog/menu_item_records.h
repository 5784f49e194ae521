// The one owner of the menu items' statements (tblplates) that sales, the
// menu, inventory and recipes share: each read and write written once here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/first_row.h"

namespace kelvaro {

// Every field of the menu item: price, Tax, cost, Portion and the size prices.
std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id);
// Its read asked for ahead (Prefetch).
void PrefetchMenuItemRow(Database& db, std::int64_t id);

// A menu item just added carries its own id as its copy key (id2); run
// inside the transaction of its insert.
void CopyMenuItemKey(Database& db, std::int64_t id);

// The items of a menu in the order they were added (id, plate, quick, Tax,
// cost, price, combo, Pizza), the menu's id as the slots read it, each row
// read in place; the read asked for ahead too.
void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row);
void PrefetchMenuSlots(Database& db, const std::string& menuId);
// The statement ForEachMenuSlot runs: the menu's id its one value.
const char* MenuSlotsStatement();

// The menu items' names in the order they were added.
std::vector<std::string> PlateNamesInIdOrder(Database& db);

}  // namespace kelvaro
