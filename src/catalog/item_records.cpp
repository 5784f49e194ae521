// The items' shared statements.
#include "catalog/item_records.h"

#include "catalog/item_list_records.h"
#include "catalog/unit_model.h"
#include "core/field_limits.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// An item as a sale line takes it.
constexpr ItemColumnSet kSoldItemColumns{ItemColumn::Name,    ItemColumn::SalePrice, ItemColumn::Discount,
                                         ItemColumn::Unit,    ItemColumn::ParUnit,   ItemColumn::Taxable,
                                         ItemColumn::ItemId,  ItemColumn::Cost,      ItemColumn::Onhand};
// The definition covers just the sale line's columns, so an InventoryItem read through it has its
// other members Empty, among them par, minQty and ingredid. Code that needs one of those has to
// add its column to kSoldItemColumns.
const RowDef<InventoryItem>& SoldItemRow() { return InventoryItemRow(kSoldItemColumns); }
const RowDef<InventoryItem>& MasterItemRow() { return InventoryItemRow(kMasterItemColumns); }

// The sold item a read over kSoldItemColumns finds first, as stored.
std::optional<InventoryItem> FirstSoldItem(Database& db, const std::string& sql, const Params& params) {
  const std::optional<QueryRow> row = FirstRow(db, sql, params);
  if (!row) return std::nullopt;
  return SoldItemRow().fromRow(*row).row;
}

// The item keeps its unit twice: lower-cased in `unit` and as stored in `units`. A stored "LB"
// gives unit "lb" while units still holds "LB".
MasterItem MasterItemOf(const InventoryItem& row) {
  MasterItem item{row.id, row.ingredid.toTextOrEmpty(), std::nullopt, std::nullopt, {}};
  if (!row.unit.isNull() && !row.unit.isEmpty()) item.unit = LCase(row.unit.toText());
  // A cost that is Null, Empty or not a number leaves item.cost unset, so a caller can tell an
  // item without a cost from one that costs 0.
  if (IsNumeric(row.cost) && !row.cost.isEmpty()) item.cost = CDbl(row.cost);
  item.units = {row.unit.toTextOrEmpty(), row.parUnit.toTextOrEmpty(), row.unitSpec.toTextOrEmpty()};
  return item;
}

// The item's read by its key: the first of a name (by ID), or the one of
// an id; its condition and the key's value.
struct MasterItemRead {
  const char* where;
  Variant value;
  // Ordering by ID makes the first item of a name the one with the lowest ID. The condition holds
  // exactly one "?", which `value` fills, so the two have to be used together.
  std::string sql() const { return MasterItemRow().firstSql(where, "ID"); }
};
MasterItemRead MasterItemReadBy(const MasterItemKey& key) {
  if (const std::string* name = std::get_if<std::string>(&key)) return {"ingredientlist = ?", Variant(*name)};
  return {"ID = ?", Variant(std::get<std::int64_t>(key))};
}

std::optional<MasterItem> ReadMasterItem(Database& db, const MasterItemKey& key) {
  const MasterItemRead read = MasterItemReadBy(key);
  const std::optional<QueryRow> row = FirstRow(db, read.sql(), {read.value});
  if (!row) return std::nullopt;
  return MasterItemOf(MasterItemRow().fromRow(*row).row);
}

}  // namespace

// The suffix takes 9 characters, its space included, so in a field of 50, for example, at most 41
// characters of the name would stay.
std::string RecipeItemNamed(const std::string& name) {
  return WithSuffixWithin(name, " (Recipe)", FieldLimit("tblingredlist", "ingredientlist"));
}

std::optional<std::int64_t> FindItemByName(Database& db, const std::string& name) {
  const std::optional<MasterItem> item = MasterItemByName(db, name);
  if (!item) return std::nullopt;
  return item->id;
}

// Gives "" both for an item that is not there and for one without a key; a caller that must tell
// them apart needs MasterItemById.
std::string ItemKeyOf(Database& db, std::int64_t id) {
  const std::optional<MasterItem> item = MasterItemById(db, id);
  return item ? item->ingredid : std::string();
}

std::optional<MasterItem> MasterItemByName(Database& db, const std::string& name) { return ReadMasterItem(db, name); }

std::optional<MasterItem> MasterItemById(Database& db, std::int64_t id) { return ReadMasterItem(db, id); }

CheckedMasterItem ReadCheckedMasterItem(Database& db, const MasterItemKey& key) {
  const MasterItemRead read = MasterItemReadBy(key);
  const std::optional<QueryRow> row = FirstRow(db, read.sql(), {read.value});
  // A missing item still gets a check: with no row, the SELECT built is the one that holds while
  // the key finds nothing.
  if (!row) return CheckedMasterItemOf(key, std::nullopt);
  return CheckedMasterItemOf(key, MasterItemRow().fromRow(*row).asRead());
}

CheckedMasterItem CheckedMasterItemOf(const MasterItemKey& key, const std::optional<InventoryItem>& row) {
  const MasterItemRead read = MasterItemReadBy(key);
  std::optional<LoadedItem> first;
  if (row) first = MasterItemRow().fromRead(*row);
  CheckedMasterItem checked;
  if (first) checked.item = MasterItemOf(first->asRead());
  checked.row = row;
  // The check uses the same condition and ID order as the read, with `first` as the row expected,
  // or none. The call also fills checked.standsValues, so `stands` and its values belong together
  // and neither may be changed alone.
  checked.stands = MasterItemRow().firstStandsSql(read.where, {read.value}, "ID", first, checked.standsValues);
  return checked;
}

void PrefetchMasterItem(Database& db, const MasterItemKey& key) {
  // The text and the value are built just as ReadMasterItem and ReadCheckedMasterItem build them,
  // so what is asked for ahead is the read they make later.
  const MasterItemRead read = MasterItemReadBy(key);
  PrefetchUnlessWaiting(db, read.sql(), {read.value});
}

namespace {

// The binary comparison leaves out only the exact spelling "No Cost"; an item named "no cost" is
// still listed. Without `byName` the statement has no ORDER BY, so the rows come as the database
// gives them.
std::string MasterItemEntriesSql(bool byName) {
  return std::string("SELECT ingredientlist, ingredid FROM tblingredlist WHERE ingredientlist IS NOT "
                     "NULL AND ingredientlist <> 'No Cost' COLLATE BINARY") +
         (byName ? " ORDER BY ingredientlist" : "");
}

}  // namespace

std::vector<Entry> MasterItemEntries(Database& db, bool byName) { return ReadEntries(db, MasterItemEntriesSql(byName)); }

void PrefetchMasterItemEntries(Database& db, bool byName) { Prefetch(db, MasterItemEntriesSql(byName)); }

// There is no WHERE here, so unlike the lists around it this one also gives "No Cost" and the
// items whose name is Null.
const char* ItemNamesStatement() {
  return "select ID, ingredientlist, SupplierID from tblingredlist order by ingredientlist";
}

// A Null name compared with "No Cost" gives Null, which a WHERE takes as not met. The IS NULL test
// is what keeps unnamed items in this list, while MasterItemEntriesSql drops them.
const char* ItemLinkEntriesStatement() {
  return "SELECT ingredientlist, ingredid FROM tblingredlist"
         " WHERE ingredientlist IS NULL OR ingredientlist <> 'No Cost' COLLATE BINARY ORDER BY ingredientlist";
}

const char* ItemPickerStatement() {
  return "SELECT ingredientlist, id FROM tblingredlist"
         " WHERE ingredientlist IS NULL OR ingredientlist <> 'No Cost' COLLATE BINARY ORDER BY rowid";
}

// Joining on the lowest ID of the key, not on the key itself, gives each line at most one item, so
// lines are not doubled when several items bear the same ingredid. A line whose key no item bears
// stays, with the columns of l Null.
const char* LinkedItemJoin() {
  return " LEFT JOIN tblingredlist AS l"
         " ON l.ID = (SELECT min(x.ID) FROM tblingredlist AS x WHERE x.ingredid = i.ingredid)";
}

// With items 4 and 9 both bearing the key "4", the SELECT gives a row for ID 4 and none for ID 9.
// When both expressions are "?", the ID's value comes first, then the key's.
std::string FirstItemOfKeySql(const std::string& id, const std::string& key) {
  return "SELECT 1 FROM tblingredlist WHERE ID = " + id +
         " AND ID = (SELECT min(x.ID) FROM tblingredlist AS x WHERE x.ingredid = " + key + ")";
}

// The ORDER BY and LIMIT pick the lowest ID, so a name borne twice does not double the line. A
// name that is Null or that no item bears leaves the columns of n Null.
std::string NamedItemJoin(const std::string& name) {
  return " LEFT JOIN tblingredlist AS n ON n.ID = (SELECT y.ID FROM tblingredlist AS y WHERE y.ingredientlist = " +
         name + " ORDER BY y.ID LIMIT 1)";
}

std::optional<InventoryItem> InventoryItemById(Database& db, std::int64_t id) {
  static const std::string sql = SoldItemRow().selectSql("ID = ?1");
  return FirstSoldItem(db, sql, {Variant(id)});
}

std::optional<InventoryItem> InventoryItemByCode(Database& db, const std::string& code) {
  static const std::string sql = SoldItemRow().firstSql("ItemID = ?1", "ID");
  return FirstSoldItem(db, sql, {Variant(code)});
}

namespace {
const std::string& InventoryItemOfLineSql() {
  // The code is used only when the line has no StockItem or there is no such line. A StockItem
  // whose item was deleted gives no row; it does not fall back to the code.
  static const std::string sql = SoldItemRow().selectSql(
      "ID = coalesce((SELECT s.StockItem FROM tblsales s WHERE s.ID = ?1), (SELECT min(x.ID) FROM "
      "tblingredlist x WHERE x.ItemID = ?2))");
  return sql;
}
}  // namespace

std::optional<InventoryItem> InventoryItemOfLine(Database& db, std::int64_t lineId, const std::string& code) {
  return FirstSoldItem(db, InventoryItemOfLineSql(), {Variant(lineId), Variant(code)});
}

void PrefetchInventoryItemOfLine(Database& db, std::int64_t lineId, const std::string& code) {
  Prefetch(db, InventoryItemOfLineSql(), {Variant(lineId), Variant(code)});
}

std::string ItemDiscountName(const std::string& name) { return Trim(name) + "'s Discount (%)"; }

namespace {

// Null and empty discounts are left out here, so an item without a discount is not taken for one
// with a wrong text. The read and its prefetch share this one text.
constexpr const char* kItemDiscounts =
    "SELECT ingredientlist, Discount FROM tblingredlist WHERE Discount IS NOT NULL AND Discount <> '' ORDER BY ID";

}  // namespace

void PrefetchItemDiscountTexts(Database& db) { Prefetch(db, kItemDiscounts); }

std::vector<StoredPercentText> ItemDiscountTexts(Database& db) {
  std::vector<StoredPercentText> stored;
  db.forEachRowView(kItemDiscounts, {}, [&](const Database::RowView& r) {
    // Only texts that PercentEntry cannot read are kept; an item with a proper percent adds
    // nothing, so an empty list means there is nothing to report.
    if (!PercentEntry(r.text(1))) stored.push_back({ItemDiscountName(std::string(r.text(0))), std::string(r.text(1))});
  });
  return stored;
}

namespace {

// The stock after the move, worked from the stock as it stands (none reads
// 0); its values put in `params`.
const char* stockAfter(StockMove move, double quantity, Params& params) {
  // The quantity is added once for each "?" in the text returned: once to give back, twice to
  // take. With 5 on hand, taking 3 leaves 2 and taking 8 leaves 0. A stock of -2 or Null also
  // becomes 0 on a take, while giving back 3 makes them 1 and 3.
  params.emplace_back(quantity);
  if (move == StockMove::GiveBack) return "coalesce(Onhand, 0) + CAST(? AS REAL)";
  params.emplace_back(quantity);
  return "CASE WHEN Onhand > 0 AND Onhand >= CAST(? AS REAL) THEN Onhand - CAST(? AS REAL) ELSE 0 END";
}

}  // namespace

StockItemRef StockItemOf(const Variant& stockItem, const Variant& code) {
  StockItemRef item{std::nullopt, code.toTextOrEmpty()};
  // A StockItem that is Null, Empty or not a number leaves the ID unset, and the move then goes by
  // the code.
  if (!stockItem.isNull() && !stockItem.isEmpty() && IsNumeric(stockItem)) item.id = stockItem.toInt64();
  return item;
}

namespace {

// The move's statement, its values put in `params`.
std::string stockMoveSql(StockMove move, const StockItemRef& item, const std::string& lineUnit, double quantity,
                         Params& params) {
  // The values must be added in the order their "?" stand in the text: the quantity, then the
  // item, then the unit's words. A condition put in between needs its value added at the same
  // place.
  std::string sql = std::string("UPDATE tblingredlist SET Onhand = ") + stockAfter(move, quantity, params);
  if (item.id) {
    sql += " WHERE ID = CAST(? AS BIGINT)";
    params.emplace_back(*item.id);
  } else {
    // A code no item has makes the inner SELECT Null, so no row is changed.
    sql += " WHERE ID = (SELECT min(x.ID) FROM tblingredlist x WHERE x.ItemID = CAST(? AS TEXT))";
    params.emplace_back(item.code);
  }
  std::vector<std::string> words;
  // The unit is tested after the item is picked. If the first item with the code has another unit,
  // nothing moves, and a later item with the same code is not tried.
  sql += " AND " + UnitKeyIsSql("Unit", UnitKeyOf(lineUnit), words);
  for (std::string& word : words) params.emplace_back(std::move(word));
  return sql;
}

}  // namespace

void QueueStockMove(Database& db, StockMove move, const StockItemRef& item, const std::string& lineUnit,
                    double quantity) {
  Params params;
  const std::string sql = stockMoveSql(move, item, lineUnit, quantity, params);
  const RowWriteReason reason("rests on no row read: the stock moved in the statement from what stands.");
  QueueWrite(db, sql, params);
}

void QueueLinkedItem(Database& db, const std::string& name, const Variant& unit) {
  QueueInsert(db, "INSERT INTO tblingredlist (ingredientlist, Unit, Cost) VALUES (?, ?, 0)", {Variant(name), unit});
  const RowWriteReason reason("rests on no row read: the key of the item this transaction just inserted.");
  // This has to follow the insert directly: another insert in between would change
  // last_insert_rowid() and the key would go to the wrong row. An item given ID 120 gets the
  // ingredid "120".
  QueueWrite(db, "UPDATE tblingredlist SET ingredid = CAST(keep_ahead(ID) AS TEXT) WHERE ID = (SELECT "
                 "last_insert_rowid())");
}

namespace {

// The recipe's item marked and priced, queued: `item` the SQL that gives its
// ID (its values in `key`, once for each use).
void QueueRecipeItemAt(Database& db, const std::string& item, const Params& key,
                       const std::optional<ItemPricing>& pricing) {
  const RowWriteReason reason(
      "checks as read in its transaction: the recipe's item checked to stand as read with the commit, or the "
      "one of its name the transaction added.");
  QueueWrite(db, "UPDATE tblingredlist SET ItemID = 'Rcp', Unit = 'lb' WHERE ID = " + item, key);
  if (!pricing) return;
  Params values{pricing->cost, pricing->unitSpec, pricing->unitPrice};
  // The item's own values come last because its "?" stand in the WHERE, after the three of the
  // SET. For the new row of a name already added, `key` is that name; for a found item, its ID.
  values.insert(values.end(), key.begin(), key.end());
  QueueWrite(db, "UPDATE tblingredlist SET Cost = ?, UnitSpec = ?, UnitPrice = ? WHERE ID = " + item, values);
}

}  // namespace

void QueueRecipeItem(Database& db, const std::string& name, const std::optional<MasterItem>& found,
                     const std::optional<ItemPricing>& pricing) {
  // Its marks plain, each meeting its field, so that it is queued also on its first run.
  if (found) {
    QueueRecipeItemAt(db, "?", {Variant(found->id)}, pricing);
    return;
  }
  // The new row by the id its insert gave, in the same transaction. An
  // insert is queued only as one whose id comes back with its exchange;
  // the writes after it find the row on the server by that id.
  const std::string item = "(SELECT last_insert_rowid())";
  // Neither this insert nor the key's update writes a Cost, so without a pricing the column keeps
  // what the table gives a new row. An update does not change last_insert_rowid(), so the pricing
  // below still reaches this row.
  QueueInsert(db, "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit) VALUES ('Rcp', ?, 'lb')", {Variant(name)});
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  QueueWrite(db, "UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ID = " + item);
  if (!pricing) return;
  Params values{pricing->cost, pricing->unitSpec, pricing->unitPrice};
  QueueWrite(db, "UPDATE tblingredlist SET Cost = ?, UnitSpec = ?, UnitPrice = ? WHERE ID = " + item, values);
}

void QueueRecipeItemNamed(Database& db, const std::string& name, const std::optional<ItemPricing>& pricing) {
  // The name is looked up when each statement runs, so the insert must already be queued ahead of
  // it. If no item bears the name then, the ID is Null and nothing is written.
  QueueRecipeItemAt(db, "(SELECT y.ID FROM tblingredlist AS y WHERE y.ingredientlist = ? ORDER BY y.ID LIMIT 1)",
                    {Variant(name)}, pricing);
}

void MarkItemListed(Database& db, std::optional<std::int64_t> id, bool shop, const Variant& size) {
  // Its marks plain, each meeting its field or a cast, so that it is queued also on its first run.
  const RowWriteReason reason(
      "checks as read in its transaction: the item checked to stand as read, or read, in the same "
      "transaction; its pack size filled only where it has none, in the statement.");
  // The size is bound twice, once for the test and once for the value. With a size of "10", an
  // empty or Null UnitSpec becomes "10" and a stored "5" stays; a Null size leaves UnitSpec as it
  // is. The "Yes" is written in each of these cases.
  const std::string sql = std::string("update tblingredlist set ") + (shop ? "Shop" : "Inventory") +
                          " = 'Yes', UnitSpec = CASE WHEN coalesce(UnitSpec, '') = '' AND CAST(? AS TEXT) IS NOT NULL"
                          " THEN CAST(? AS TEXT) ELSE UnitSpec END where ID = ";
  // Without an ID, the call must come before any other insert on the connection, or the mark would
  // land on that newer row.
  if (id)
    QueueWrite(db, sql + "?", {size, size, Variant(*id)});
  else
    QueueWrite(db, sql + "(SELECT last_insert_rowid())", {size, size});
}

}  // namespace kelvaro
