// The one owner of the items' statements (tblingredlist) that sales,
// inventory, the menu and recipes share: each read and write written once here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/first_row.h"

namespace kelvaro {

// An item just added carries its own id's text as its key (ingredid), which
// recipe lines and menu item lines link by; run inside the transaction of
// its insert.
void CopyItemKey(Database& db, std::int64_t id);

// The ID of the first item bearing the name, letter case ignored.
std::optional<std::int64_t> FindItemByName(Database& db, const std::string& name);
// The item's link key (ingredid) as text; "" when it has none or is not there.
std::string ItemKeyOf(Database& db, std::int64_t id);

// The statement the items' pickers list: ID, ingredientlist, by name.
const char* ItemNamesStatement();

// An inventory item with what a sale line takes from it: ingredientlist,
// Saleprice, Discount, Unit, ParUnit, Taxable, ItemID, Cost, Onhand.
std::optional<QueryRow> InventoryItemById(Database& db, std::int64_t id);
// The first inventory item with the code (letter case aside).
std::optional<QueryRow> InventoryItemByCode(Database& db, const std::string& code);

}  // namespace kelvaro
