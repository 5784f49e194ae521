// The menu items' shared statements.
#include "catalog/menu_item_records.h"

#include "platform/data/queued_write.h"

namespace kelvaro {

namespace {

constexpr const char* kMenuItem = "SELECT * FROM tblplates WHERE id = ?1";
constexpr const char* kMenuSlots =
    "SELECT id, plate, quick, Tax, cost, price, combo, Pizza FROM tblplates WHERE menuID = ?1 ORDER BY ID";

}  // namespace

std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id) { return FirstRow(db, kMenuItem, {Variant(id)}); }

void PrefetchMenuItemRow(Database& db, std::int64_t id) { Prefetch(db, kMenuItem, {Variant(id)}); }

void CopyMenuItemKey(Database& db, std::int64_t id) {
  db.execute("UPDATE tblplates SET id2 = id WHERE id = ?", {Variant(id)});
}

void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(kMenuSlots, {Variant(menuId)}, row);
}

void PrefetchMenuSlots(Database& db, const std::string& menuId) { Prefetch(db, kMenuSlots, {Variant(menuId)}); }

const char* MenuSlotsStatement() { return kMenuSlots; }

std::vector<std::string> PlateNamesInIdOrder(Database& db) {
  std::vector<std::string> plates;
  db.forEachRow("SELECT plate FROM tblplates ORDER BY ID", {},
                [&](const std::vector<Variant>& row) { plates.push_back(row[0].toTextOrEmpty()); });
  return plates;
}

}  // namespace kelvaro
