// The items' shared statements.
#include "catalog/item_records.h"

namespace kelvaro {

namespace {

constexpr const char* kInventoryItem =
    "SELECT ingredientlist, Saleprice, Discount, Unit, ParUnit, Taxable, ItemID, Cost, Onhand FROM tblingredlist";

}  // namespace

void CopyItemKey(Database& db, std::int64_t id) {
  db.execute("UPDATE tblingredlist SET ingredid = ?1 WHERE ID = ?2", {Variant(std::to_string(id)), Variant(id)});
}

std::optional<std::int64_t> FindItemByName(Database& db, const std::string& name) {
  const Variant id =
      db.scalar("SELECT ID FROM tblingredlist WHERE ingredientlist = ?1 ORDER BY ID LIMIT 1", {Variant(name)});
  if (id.isNull()) return std::nullopt;
  return id.toInt64();
}

std::string ItemKeyOf(Database& db, std::int64_t id) {
  return db.scalar("select ingredid from tblingredlist where ID = ?", {Variant(id)}).toTextOrEmpty();
}

const char* ItemNamesStatement() { return "select ID, ingredientlist from tblingredlist order by ingredientlist"; }

std::optional<QueryRow> InventoryItemById(Database& db, std::int64_t id) {
  return FirstRow(db, std::string(kInventoryItem) + " WHERE ID = ?1", {Variant(id)});
}

std::optional<QueryRow> InventoryItemByCode(Database& db, const std::string& code) {
  return FirstRow(db, std::string(kInventoryItem) + " WHERE ItemID = ?1 ORDER BY ID", {Variant(code)});
}

}  // namespace kelvaro
