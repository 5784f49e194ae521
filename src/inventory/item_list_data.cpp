// The item master list's routines that go beyond the items' table.
#include "inventory/item_list_data.h"

#include "inventory/item_rules.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

Variant NumberColumn(const std::string& text) {
  if (Trim(text).empty()) return Variant::null();
  if (auto number = ParseNumber(text)) return Variant(*number);
  throw RuntimeError(err::kDataTypeConversion, "Data type conversion error.", "tblingredlist");
}

bool SendItemToOrderList(Database& db, std::int64_t id) {
  Database::Transaction t(db);
  const auto stock = ItemParAndOnhand(db, id);
  if (!stock) return false;
  PutItemOnOrderList(db, id, ReorderQuantity(stock->first, stock->second));
  t.commit();
  return true;
}

void DeleteItemsByKey(Database& db, const std::string& ingredid) {
  // The three writes go with the commit on a server; a failing one fails it.
  Database::Transaction t(db);
  QueueWrite(db, "update tblingredients set ingredid = ? where ingredid = ?", {kNoCostKey, ingredid});
  QueueWrite(db, "update tblplateitems set ingredid = ? where ingredid = ?", {kNoCostKey, ingredid});
  DeleteItemRowsByKey(db, ingredid);
  t.commit();
}

void DeleteAllItems(Database& db) {
  // Rests on no row read: on a server the writes all go with the commit.
  Database::Transaction t(db);
  QueueWrite(db, "update tblingredients set ingredid = ? where ingredid <> ?", {kNoCostKey, kNoCostKey});
  QueueWrite(db, "update tblplateitems set ingredid = ? where ingredid <> ?", {kNoCostKey, kNoCostKey});
  ReplaceItemsByNoCost(db);
  t.commit();
}

}  // namespace kelvaro
