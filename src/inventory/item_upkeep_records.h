// The item master list's routines beside the items' statements
// (catalog/item_list_records.h): the deletes that re-point the lines of
// recipes and menu items to "No Cost" in the same transaction, the order
// list's reorder quantity, the typed number columns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalog/item_list_records.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// Puts the item with that ID on the order list (Shop "Yes") with its reorder
// quantity; false when there is no such item.
bool SendItemToOrderList(Database& db, std::int64_t id);

// Deletes the item a list read (`deleteAsRead` its delete, DeleteItemAsRead,
// `ingredid` its key), only while it stands as read, and re-points the
// recipe and menu-item lines of that ingredid to "No Cost"; one
// transaction. A menu-item line then costs what "No Cost" costs, nothing,
// and its menu item's cost is the sum of its lines as they then stand.
// ChangedElsewhere, nothing written, when the item changed or went meanwhile.
WriteOutcome DeleteListedItem(Database& db, const std::string& ingredid,
                              const std::function<WriteOutcome()>& deleteAsRead);
// The box of a press that found the item it read changed or gone meanwhile.
inline constexpr const char* kItemChangedElsewhere =
    "The item was changed at another terminal while it was read: nothing was stored. It is shown as it now stands.";
// Re-points every line to "No Cost" (menu-item lines and costs as above),
// deletes every item and adds the "No Cost" row again; one transaction.
void DeleteAllItems(Database& db);

// A number column's value from typed text: Null when blank, else the number
// the whole text reads as; 3421 when it is no number.
Variant NumberColumn(const std::string& text);

}  // namespace kelvaro
