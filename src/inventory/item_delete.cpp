// Deleting one item, and every item.
#include <string>

#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_list_data.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"

namespace kelvaro {

void DeleteIngredientItem(fraIngredients& w, const std::string& ingredid) {
  App& a = w.app();
  Database& db = MainDatabase(a);
  const std::string key = NumberToText(Round(LeadingNumber(ingredid)));
  if (a.dialogs().msgBox("Are you sure you want to delete this Ingredient?", MsgButtons::YesNo,
                         "Deleting Ingredient") != MsgAnswer::Yes)
    return;
  DeleteItemsByKey(db, key);
  w.ReloadIngredientGrid();
}

void DeleteAllIngredientItems(App& app) { DeleteAllItems(MainDatabase(app)); }

}  // namespace kelvaro
