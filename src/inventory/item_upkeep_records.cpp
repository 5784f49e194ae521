// The item master list's routines that go beyond the items' table.
#include "inventory/item_upkeep_records.h"

#include "inventory/item_rules.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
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

namespace {

// The plate lines of the items a condition on ingredid picks ("= ?" or
// "<> ?", its value `key`), re-pointed to the "No Cost" item, cost what it
// costs: nothing. Each plate of such a line first takes as its cost the sum
// of its lines as they stand then, those lines counted at 0. Queued to go
// with the commit.
void RepointPlateLines(Database& db, const char* picked, const std::string& key) {
  const std::string where = std::string("ingredid ") + picked;
  QueuePlateCostsWithoutItemLines(db, where, key);
  const RowWriteReason reason("rests on no row read: every line of the items, as it stands, goes to \"No Cost\".");
  QueueWrite(db, "update tblplateitems set ingredid = ?, cost = 0 where " + where, {kNoCostKey, key});
}

// The recipe and menu-item lines of the item of that ingredid re-pointed.
void repointItemLines(Database& db, const std::string& ingredid) {
  const RowWriteReason reason(
      "rests on no row read: every recipe line of the item, as it stands, goes to \"No Cost\".");
  QueueWrite(db, "update tblingredients set ingredid = ? where ingredid = ?", {kNoCostKey, ingredid});
  RepointPlateLines(db, "= ?", ingredid);
}

}  // namespace

// The writes go with the commit on a server; a failing one fails it.
WriteOutcome DeleteListedItem(Database& db, const std::string& ingredid,
                              const std::function<WriteOutcome()>& deleteAsRead) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (deleteAsRead() != WriteOutcome::Stored) return WriteOutcome::ChangedElsewhere;
    repointItemLines(db, ingredid);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

void DeleteAllItems(Database& db) {
  // On a server the writes all go with the commit.
  Database::Transaction t(db);
  const RowWriteReason reason("rests on no row read: every recipe line, as it stands, goes to \"No Cost\".");
  QueueWrite(db, "update tblingredients set ingredid = ? where ingredid <> ?", {kNoCostKey, kNoCostKey});
  RepointPlateLines(db, "<> ?", kNoCostKey);
  ReplaceItemsByNoCost(db);
  t.commit();
}

}  // namespace kelvaro
