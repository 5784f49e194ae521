// Deleting every item.
#include "core/database/open_database.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"

namespace kelvaro {

// Recipe and menu-item lines stay, re-pointed to "No Cost" in the same transaction that deletes
// the items.
void DeleteAllIngredientItems(App& app) { DeleteAllItems(MainDatabase(app)); }

}  // namespace kelvaro
