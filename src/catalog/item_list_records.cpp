// The item master list's statements.
#include "catalog/item_list_records.h"

#include <algorithm>
#include <string_view>

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The written columns of an item, in the order the save writes them.
std::vector<std::pair<const char*, Variant>> writtenColumns(const ItemColumns& item) {
  std::vector<std::pair<const char*, Variant>> columns;
  const std::pair<const char*, const Variant*> all[] = {
      {"ingredientlist", &item.name}, {"ItemID", &item.itemId},     {"UnitSpec", &item.unitSpec},
      {"UnitPrice", &item.unitPrice}, {"ParUnit", &item.parUnit},   {"Inventory", &item.inventory},
      {"Cost", &item.cost},           {"Unit", &item.unit},         {"SupplierID", &item.supplierId},
      {"supplierid2", &item.supplierId2}};
  for (const auto& [name, value] : all)
    if (!value->isEmpty()) columns.emplace_back(name, *value);
  return columns;
}

// An item's order quantity from its stock (worked in the statement from what
// stands), and the item's row as the one the connection's last insert added.
constexpr const char* kCountFromStock = "update tblingredlist set Count = coalesce(Par, 0) - coalesce(Onhand, 0)";
constexpr const char* kAdded = " where ID = (SELECT last_insert_rowid())";

// Adds a row of the columns, its ingredid its own ID, and with `count` its
// order quantity from its stock; one transaction. The row is known by the id
// its insert returned; on a server the insert and the writes after it go out
// with the commit, in one exchange.
template <class Columns>
QueuedInsert insertItem(Database& db, const Columns& columns, bool count) {
  std::string names, marks;
  Params params;
  for (const auto& [name, value] : columns) {
    names += std::string(params.empty() ? "" : ", ") + name;
    marks += params.empty() ? "?" : ", ?";
    params.push_back(value);
  }
  Database::Transaction t(db);
  QueuedInsert row = QueueInsert(db, "insert into tblingredlist (" + names + ") values (" + marks + ")", params);
  const RowWriteReason reason("rests on no row read: the keys of the rows this transaction just inserted.");
  QueueWrite(db, std::string("update tblingredlist set ingredid = CAST(ID AS TEXT)") + kAdded);
  if (count) QueueWrite(db, std::string(kCountFromStock) + kAdded);
  t.commit();
  return row;
}

bool taken(Database& db, const char* column, const std::string& text, std::optional<std::int64_t> except) {
  const std::string sql = std::string("select count(*) from tblingredlist where ") + column + " = ? and ID <> ?";
  return db.scalar(sql, {text, except.value_or(-1)}).toInt64() > 0;
}

}  // namespace

QueuedInsert AddItem(Database& db, const ItemColumns& item) { return insertItem(db, writtenColumns(item), false); }

namespace {

constexpr const char* kItemUpdateReason =
    "checks as read in its transaction: the import's item of that name, found in its transaction (on a server "
    "read before it and checked to stand with its commit); the file's columns written over it.";

// The update of an item's written columns, its values in `params`, the
// item's condition to follow.
std::string itemUpdate(const ItemColumns& item, Params& params) {
  std::string sets;
  for (auto& [name, value] : writtenColumns(item)) {
    sets += std::string(params.empty() ? "" : ", ") + name + " = ?";
    params.push_back(value);
  }
  return "update tblingredlist set " + sets;
}

}  // namespace

namespace {

// A window's read columns and values with those of a pack change's stock
// figures it did not read itself, for one check of both.
struct CombinedRead {
  std::vector<const char*> columns;
  std::vector<Variant> read;
};
CombinedRead withStock(std::span<const char* const> columns, const std::vector<Variant>& read,
                       const StockRewrite& stock) {
  CombinedRead c{{columns.begin(), columns.end()}, read};
  for (std::size_t i = 1; i < std::size(kItemStockColumns) && i < stock.read.size(); ++i) {
    const std::string_view name = kItemStockColumns[i];
    const bool held = std::any_of(columns.begin(), columns.end(),
                                  [&](const char* column) { return LCase(column) == LCase(name); });
    if (held) continue;
    c.columns.push_back(kItemStockColumns[i]);
    c.read.push_back(stock.read[i]);
  }
  return c;
}

}  // namespace

namespace {

// A column of the listed item: its name, its member and its cell in a row
// of ItemListGridSelect; the key first.
struct ListedColumn {
  const char* name;
  Variant ListedItem::*member;  // none for the key
  std::size_t gridCell;
};
constexpr ListedColumn kListedColumns[] = {
    {"ID", nullptr, 12},          {"ingredientlist", &ListedItem::name, 1}, {"ItemID", &ListedItem::itemId, 0},
    {"UnitSpec", &ListedItem::unitSpec, 2}, {"UnitPrice", &ListedItem::unitPrice, 4},
    {"ParUnit", &ListedItem::parUnit, 3},   {"Inventory", &ListedItem::inventory, 11},
    {"Cost", &ListedItem::cost, 5},         {"Unit", &ListedItem::unit, 6}};

const RowDef<ListedItem>& listedItemRow() {
  static const RowDef<ListedItem> def = [] {
    std::vector<RowColumn<ListedItem>> columns{{kListedColumns[0].name,
                                                [](const ListedItem& r) { return Variant(r.id); },
                                                [](ListedItem& r, const Variant& v) { r.id = v.toInt64(); }}};
    for (std::size_t c = 1; c < std::size(kListedColumns); ++c) {
      Variant ListedItem::*member = kListedColumns[c].member;
      columns.push_back({kListedColumns[c].name, [member](const ListedItem& r) { return r.*member; },
                         [member](ListedItem& r, const Variant& v) { r.*member = v; }});
    }
    return RowDef<ListedItem>("tblingredlist", std::move(columns));
  }();
  return def;
}

}  // namespace

LoadedListedItem ListedItemOfGridRow(const std::vector<Variant>& cells) {
  std::vector<Variant> stored;
  for (const ListedColumn& c : kListedColumns) stored.push_back(cells.at(c.gridCell));
  return listedItemRow().fromStored(stored);
}

bool UpdateItemAsRead(Database& db, const LoadedListedItem& read, const ItemColumns& changed,
                      const StockRewrite* stock) {
  const std::pair<const Variant ItemColumns::*, Variant ListedItem::*> typed[] = {
      {&ItemColumns::name, &ListedItem::name},           {&ItemColumns::itemId, &ListedItem::itemId},
      {&ItemColumns::unitSpec, &ListedItem::unitSpec},   {&ItemColumns::unitPrice, &ListedItem::unitPrice},
      {&ItemColumns::parUnit, &ListedItem::parUnit},     {&ItemColumns::inventory, &ListedItem::inventory},
      {&ItemColumns::cost, &ListedItem::cost},           {&ItemColumns::unit, &ListedItem::unit}};
  LoadedListedItem item = read;
  for (const auto& [from, to] : typed)
    if (!(changed.*from).isEmpty()) item.row.*to = changed.*from;
  if (!stock) return listedItemRow().save(db, item);
  std::vector<ColumnSet> figures;
  for (const auto& [name, value] : stock->written) figures.push_back({std::string(name) + " = ?", {value}});
  return listedItemRow().save(db, item, figures, kItemStockColumns, stock->read);
}

std::optional<std::vector<Variant>> ReadItemStock(Database& db, std::int64_t id) {
  std::string sql = "select ";
  for (const char* column : kItemStockColumns) sql += std::string(sql.size() > 7 ? ", " : "") + column;
  std::vector<std::vector<Variant>> rows = ReadRowsAsRead(db, sql + " from tblingredlist where ID = " + std::to_string(id));
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool DeleteItemAsRead(Database& db, const LoadedListedItem& read) { return listedItemRow().remove(db, read); }

bool DeleteItemAsRead(Database& db, const std::vector<Variant>& read, std::span<const char* const> columns) {
  return DeleteRowAsRead(db, "tblingredlist", columns, read);
}

void QueueUpdateItemNamed(Database& db, const std::string& name, const ItemColumns& item) {
  Params params;
  const std::string sql =
      itemUpdate(item, params) + " where ID = (select ID from tblingredlist where ingredientlist = ? order by ID limit 1)";
  params.emplace_back(name);
  const RowWriteReason reason(kItemUpdateReason);
  QueueWrite(db, sql, params);
}

void AddInventoryItem(Database& db, const NamedColumns& columns, bool recount) { insertItem(db, columns, recount); }

bool UpdateInventoryItemAsRead(Database& db, std::span<const char* const> columns, const std::vector<Variant>& read,
                               const NamedColumns& changed, bool recount) {
  std::vector<ColumnSet> set;
  std::optional<Variant> par, onHand;
  for (const auto& [name, value] : changed) {
    set.push_back({std::string(name) + " = ?", {value}});
    if (std::string_view(name) == "Par") par = value;
    if (std::string_view(name) == "Onhand") onHand = value;
  }
  if (recount) {
    // The Count from the stock as written: the Par and Onhand changed, else as they stand.
    ColumnSet count{"Count = ", {}};
    const auto figure = [&](const char* column, const std::optional<Variant>& written) {
      if (!written) return "coalesce(" + std::string(column) + ", 0)";
      count.values.push_back(*written);
      return std::string("coalesce(CAST(? AS REAL), 0)");
    };
    count.assignment += figure("Par", par);
    count.assignment += " - " + figure("Onhand", onHand);
    set.push_back(std::move(count));
  }
  return UpdateRowAsRead(db, "tblingredlist", columns, read, set);
}

bool UpdateInventoryItemAsRead(Database& db, std::span<const char* const> columns, const std::vector<Variant>& read,
                               const NamedColumns& changed, bool recount, const StockRewrite& stock) {
  const CombinedRead combined = withStock(columns, read, stock);
  NamedColumns written = changed;
  written.insert(written.end(), stock.written.begin(), stock.written.end());
  return UpdateInventoryItemAsRead(db, combined.columns, combined.read, written, recount);
}

namespace {

// The ORDERING editor's columns, the key first, each with its field in a
// row of OrderListSelect.
constexpr std::pair<const char*, std::size_t> kOrderItemColumns[] = {
    {"ID", 14},      {"ingredientlist", 1}, {"ItemID", 0},      {"UnitSpec", 3},     {"UnitPrice", 5}, {"ParUnit", 4},
    {"Par", 7},      {"Supplier", 2},       {"SupplierID", 10}, {"supplierid2", 15}, {"Note", 12}};

const RowDef<NamedRow>& orderItemRow() {
  static const RowDef<NamedRow> def = [] {
    std::vector<std::string> names;
    for (const auto& [name, field] : kOrderItemColumns) names.emplace_back(name);
    return NamedRowDef("tblingredlist", names);
  }();
  return def;
}

}  // namespace

LoadedOrderItem OrderItemOfListRow(const std::vector<Variant>& fields) {
  std::vector<Variant> stored;
  for (const auto& [name, field] : kOrderItemColumns) stored.push_back(fields.at(field));
  return orderItemRow().fromStored(stored);
}

bool UpdateOrderItemAsRead(Database& db, const LoadedOrderItem& read, const NamedColumns& changed,
                           const StockRewrite* stock) {
  LoadedOrderItem item = read;
  for (const auto& [name, value] : changed) item.row[name] = value;
  if (!stock) return orderItemRow().save(db, item);
  std::vector<ColumnSet> figures;
  for (const auto& [name, value] : stock->written) figures.push_back({std::string(name) + " = ?", {value}});
  return orderItemRow().save(db, item, figures, kItemStockColumns, stock->read);
}

bool ItemIdTaken(Database& db, const std::string& itemId, std::optional<std::int64_t> except) {
  return taken(db, "ItemID", itemId, except);
}

bool ItemNameTaken(Database& db, const std::string& name, std::optional<std::int64_t> except) {
  return taken(db, "ingredientlist", name, except);
}

std::optional<std::pair<Variant, Variant>> ItemParAndOnhand(Database& db, std::int64_t id) {
  std::optional<std::pair<Variant, Variant>> stock;
  db.forEachRow("select Par, Onhand from tblingredlist where ID = ?", {id},
                [&](const std::vector<Variant>& row) { stock.emplace(row[0], row[1]); });
  return stock;
}

void PutItemOnOrderList(Database& db, std::int64_t id, double quantity) {
  const RowWriteReason reason(
      "checks as read in its transaction: the quantity from Par and Onhand read in the same transaction.");
  db.execute("update tblingredlist set Shop = 'Yes', Count = ? where ID = ?", {quantity, id});
}

void RemoveFromInventoryList(Database& db, const std::string& ingredid) {
  const RowWriteReason reason("rests on no row read: the one mark set to No, whatever else the item holds.");
  db.execute("update tblingredlist set Inventory = 'No' where ingredid = ?", {ingredid});
}

void QueuePlateCostsWithoutItemLines(Database& db, const std::string& where, const std::string& key) {
  const RowWriteReason reason("rests on no row read: the costs worked in the statement from the lines as they stand.");
  QueueWrite(db,
             "update tblplates set cost = (select round(coalesce(sum(case when l." + where +
                 " then 0 else l.cost end), 0), 2) from tblplateitems l where l.PlateID = tblplates.id) "
                 "where id in (select PlateID from tblplateitems where " + where + ")",
             {key, key});
}

void ReplaceItemsByNoCost(Database& db) {
  const RowWriteReason reason("rests on no row read: every item goes, whatever stands.");
  QueueWrite(db, "delete from tblingredlist");
  QueueInsert(db, "insert into tblingredlist (ingredientlist, ingredid, Unit, Cost) values (?, ?, 'None', 0)",
              {kNoCostName, kNoCostKey});
}

void ClearInventoryFlags(Database& db) {
  const RowWriteReason reason("rests on no row read: every mark cleared, whatever stands.");
  db.execute("update tblingredlist set Inventory = 'No' where Inventory = 'Yes'");
}

std::unique_ptr<Recordset> OpenItemUnitFields(Database& db, const Variant& id) {
  return db.openRecordset("select ItemID, UnitSpec, UnitPrice, Cost, Unit, ParUnit from tblingredlist where ID = ?",
                          {id});
}

void PrefetchReceivingPickRows(Database& db) { Prefetch(db, ItemNamesStatement()); }

std::vector<ReceivingPickRow> ReceivingPickRows(Database& db) {
  std::vector<ReceivingPickRow> rows;
  db.forEachRow(ItemNamesStatement(), {}, [&](const std::vector<Variant>& r) {
    rows.push_back({r[0].toInt64(), r[1].toTextOrEmpty(), r[2].toTextOrEmpty()});
  });
  return rows;
}

std::optional<ReceivingItem> LastReceivingItem(Database& db, bool byName, const std::string& key) {
  const std::string sql = std::string("SELECT ItemID, ingredientlist, Unit, UnitSpec, UnitCost, UnitPrice, Taxable "
                                      "FROM tblingredlist WHERE ") +
                          (byName ? "ingredientlist" : "ItemID") + " = ? ORDER BY ID";
  std::vector<Variant> last;
  db.forEachRow(sql, {Variant(key)}, [&](const std::vector<Variant>& r) { last = r; });
  if (last.empty()) return std::nullopt;
  auto text = [&](std::size_t i) {
    return last[i].isNull() || last[i].isEmpty() ? std::string() : last[i].toTextOrEmpty();
  };
  return ReceivingItem{text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

void GiveItemIdToNamed(Database& db, const std::string& itemId, const std::string& name) {
  const RowWriteReason reason(
      "rests on no row read: an item id given only where it has none, its statement's condition.");
  QueueWrite(db,
             "UPDATE tblingredlist SET ItemID = CAST(? AS TEXT) WHERE ID = (SELECT ID FROM tblingredlist WHERE "
             "ingredientlist = CAST(? AS TEXT) ORDER BY ID LIMIT 1) AND trim(coalesce(ItemID, '')) = ''",
             {Variant(itemId), Variant(name)});
}

namespace {
constexpr const char* kItemByTrimmedId =
    "SELECT ID, ingredientlist, Unit, ParUnit, UnitSpec, ItemID, Onhand, Par, MinQty FROM tblingredlist WHERE "
    "trim(ItemID) = ? ORDER BY ID LIMIT 1";

std::optional<std::string> optionalText(const Variant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toTextOrEmpty();
}

// An item from its row's ID, name, Unit, ParUnit, UnitSpec, ItemID,
// Onhand, Par and MinQty.
StockedItem stockedItem(const std::vector<Variant>& r) {
  const auto text = [](const Variant& v) { return v.isNull() ? std::string() : v.toTextOrEmpty(); };
  return StockedItem{r[0].toInt64(), text(r[1]), text(r[2]), text(r[3]), text(r[4]), optionalText(r[5]),
                     r[1].isNull(), r[6], r[7], r[8]};
}

// The columns of a reached item, its key first.
constexpr const char* kReachedColumns[] = {"ID",       "ItemID", "ingredientlist", "Unit", "ParUnit",
                                           "UnitSpec", "Onhand", "Par",            "MinQty"};

// The items of those trimmed Item IDs or names: a pass over the items for
// the Item IDs, which no index holds trimmed, and the names' index.
std::string reachedWhere(const TextList& itemIds, const TextList& names, Params& params) {
  params.insert(params.end(), itemIds.params.begin(), itemIds.params.end());
  params.insert(params.end(), names.params.begin(), names.params.end());
  return "ID IN (SELECT ID FROM tblingredlist WHERE trim(ItemID) IN (SELECT v FROM (" + itemIds.sql +
         ")) UNION SELECT ID FROM tblingredlist WHERE ingredientlist IN (SELECT v FROM (" + names.sql + ")))";
}

// The item a write names, as a condition on its ID.
std::string itemWhere(const ItemRef& item, Params& params) {
  if (item.id) {
    params.emplace_back(*item.id);
    return " WHERE ID = CAST(? AS BIGINT)";
  }
  params.emplace_back(item.itemId);
  return " WHERE ID = (SELECT ID FROM tblingredlist WHERE trim(ItemID) = CAST(? AS TEXT) ORDER BY ID LIMIT 1)";
}

// The supplier's ID as a value of a write, as a number or as its text.
std::string supplierId(const ItemSupplier& supplier, bool text, Params& params) {
  const std::string cast = text ? "TEXT" : "BIGINT";
  if (supplier.id) {
    params.emplace_back(*supplier.id);
    return "CAST(CAST(? AS BIGINT) AS " + cast + ")";
  }
  params.emplace_back(supplier.name);
  return "CAST((SELECT id FROM tblsuppliers WHERE Supplier = CAST(? AS TEXT) ORDER BY id LIMIT 1) AS " + cast + ")";
}

}  // namespace

void PrefetchItemByTrimmedId(Database& db, const std::string& itemId) {
  Prefetch(db, kItemByTrimmedId, {Variant(itemId)});
}

std::optional<StockedItem> FindItemByTrimmedId(Database& db, const std::string& itemId) {
  std::optional<StockedItem> found;
  db.forEachRow(kItemByTrimmedId, {Variant(itemId)}, [&](const std::vector<Variant>& r) { found = stockedItem(r); });
  return found;
}

ReachedItems ItemsByTrimmedIdOrName(Database& db, const TextList& itemIds, const TextList& names) {
  Params params;
  const std::string where = reachedWhere(itemIds, names, params);
  ReachedItems read;
  db.forEachRow("SELECT ID, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, MinQty FROM tblingredlist "
                "WHERE " + where + " ORDER BY ID",
                params, [&](const std::vector<Variant>& r) {
                  read.items.push_back(stockedItem({r[0], r[2], r[3], r[4], r[5], r[1], r[6], r[7], r[8]}));
                  read.rows.push_back(r);
                });
  return read;
}

std::string ItemsStandSql(const TextList& itemIds, const TextList& names, const ReachedItems& read, Params& params) {
  Params whereParams;
  const std::string where = reachedWhere(itemIds, names, whereParams);
  return RowsStandSql("tblingredlist", kReachedColumns, where, whereParams, read.rows, params);
}

void RestockItem(Database& db, const ItemRef& item, const Restock& receipt) {
  Params params{Variant(receipt.unitPrice), Variant(receipt.cost)};
  std::string set = "UnitPrice = CAST(? AS REAL), Cost = CAST(? AS REAL), Onhand = max(coalesce(Onhand, 0), 0)";
  if (receipt.pack) {
    set += " * CAST(? AS REAL)";
    params.emplace_back(receipt.countFactor);
  }
  set += " + CAST(? AS REAL)";
  params.emplace_back(receipt.stock);
  if (receipt.pack) {
    set += ", UnitSpec = CAST(? AS TEXT), Par = CAST(? AS REAL), MinQty = CAST(? AS TEXT)";
    params.insert(params.end(), {Variant(*receipt.pack), receipt.par, receipt.minQty});
  }
  const std::string where = itemWhere(item, params);
  const RowWriteReason reason(
      "checks as read in its transaction: the booked items, checked to stand as read (ItemsStandSql) or read "
      "in the booking's own transaction; the stock converted and added to what stands.");
  QueueWrite(db, "UPDATE tblingredlist SET " + set + where, params);
}

void SetItemSupplier(Database& db, const ItemRef& item, const ItemSupplier& supplier) {
  Params params{Variant(supplier.name)};
  const std::string text = supplierId(supplier, true, params);
  const std::string number = supplierId(supplier, false, params);
  const std::string where = itemWhere(item, params);
  const RowWriteReason reason("checks as read in its transaction: the booked items, as RestockItem's.");
  QueueWrite(db, "UPDATE tblingredlist SET Supplier = CAST(? AS TEXT), SupplierID = " + text +
                     ", supplierid2 = " + number + where,
             params);
}

void AddBookedItem(Database& db, const BookedItem& line, const std::optional<ItemSupplier>& supplier, bool taxable) {
  const double q = line.quantity;
  Params params{Variant(line.itemId),   Variant(line.name), Variant(line.unit), Variant(line.unit),
                Variant(line.unitSpec), Variant(line.cost), Variant(line.unitCost)};
  std::string supplierValues = "CAST(NULL AS TEXT), '0', 0";
  if (supplier) {
    params.emplace_back(supplier->name);
    const std::string text = supplierId(*supplier, true, params);
    supplierValues = "CAST(? AS TEXT), " + text + ", " + supplierId(*supplier, false, params);
  }
  params.insert(params.end(),
                {Variant(q), Variant(q), Variant(q), Variant(line.name), Variant(q), Variant(taxable ? "T" : "F")});
  QueueInsert(db,
              "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Cost, UnitPrice, Saleprice, "
              "Discount, Supplier, SupplierID, supplierid2, Par, \"Begin\", MinQty, Onhand, Note, \"Count\", Taxable) "
              "VALUES (CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), "
              "CAST(? AS REAL), CAST(? AS REAL), '0', '0', " + supplierValues +
                  ", CAST(? AS REAL), CAST(? AS REAL), '0', CAST(? AS REAL), CAST(? AS TEXT), CAST(? AS REAL), "
                  "CAST(? AS TEXT))",
              params);
  // Its key is its own ID, the one the insert gave it.
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  QueueWrite(db, "UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
}

void ForEachItemOfSupplier(Database& db, const std::string& supplier,
                           const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow("select ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice from tblingredlist where Supplier = ?",
                {supplier}, row);
}

void RenameItemsSupplier(Database& db, const std::string& oldName, const std::string& newName) {
  const RowWriteReason reason(
      "rests on no row read: the supplier's rename carried to its items, the supplier checked as read.");
  QueueWrite(db, "update tblingredlist set Supplier = ? where Supplier = ?", {newName, oldName});
}

void ResetItemsSupplier(Database& db, std::int64_t supplierId) {
  const RowWriteReason reason(
      "rests on no row read: the supplier's delete carried to its items, the supplier checked as read.");
  QueueWrite(db, "update tblingredlist set SupplierID = '1' where SupplierID = ?", {std::to_string(supplierId)});
}

const char* InventoryGridSelect() {
  return "select ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit, Discount, "
         "Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note, Storage, ID, supplierid2 from tblingredlist";
}

const char* ItemListGridSelect() {
  return "select ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit, ingredid, Supplier, SupplierID, "
         "Shop, Inventory, ID from tblingredlist";
}

const char* OrderListSelect() {
  return "select ItemID, ingredientlist, Supplier, UnitSpec, ParUnit, UnitPrice, Onhand, Par, ingredid, Unit, "
         "SupplierID, Shop, Note, MinQty, ID, supplierid2 from tblingredlist";
}

}  // namespace kelvaro
