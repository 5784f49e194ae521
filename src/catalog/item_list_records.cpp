// The item master list's statements.
#include "catalog/item_list_records.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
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
  // An Empty value drops its column, so an update leaves that column as it stands and an insert
  // doesn't name it. With just name and cost filled, two of the ten pairs come back.
  for (const auto& [name, value] : all)
    if (!value->isEmpty()) columns.emplace_back(name, *value);
  return columns;
}

// An item's order quantity from its stock (worked in the statement from what
// stands), and the item's row as the one the connection's last insert added.
constexpr const char* kCountFromStock = "update tblingredlist set Count = coalesce(Par, 0) - coalesce(Onhand, 0)";
// Holds only until the connection's next insert, so a statement ending in this must follow the
// item's own insert before another row is added.
constexpr const char* kAdded = " where ID = (SELECT last_insert_rowid())";

// Adds a row of the columns, its ingredid its own ID, and with `count` its
// order quantity from its stock; one transaction. The row is known by the id
// its insert returned; on a server the insert and the writes after it go out
// with the commit, in one exchange.
template <class Columns>
QueuedInsert insertItem(Database& db, const Columns& columns, bool count) {
  // The names and the marks grow in step with params, so the nth name, mark and value belong
  // together. The columns ingredientlist and Cost give "(ingredientlist, Cost) values (?, ?)"; an
  // empty params marks the first column, which takes no comma.
  std::string names, marks;
  Params params;
  for (const auto& [name, value] : columns) {
    names += std::string(params.empty() ? "" : ", ") + name;
    marks += params.empty() ? "?" : ", ?";
    params.push_back(value);
  }
  // One commit covers the insert and the writes that lean on its ID, so a row isn't committed with
  // its ingredid still unset.
  Database::Transaction t(db);
  QueuedInsert row = QueueInsert(db, "insert into tblingredlist (" + names + ") values (" + marks + ")", params);
  const RowWriteReason reason("rests on no row read: the keys of the rows this transaction just inserted.");
  QueueWrite(db, std::string("update tblingredlist set ingredid = CAST(ID AS TEXT)") + kAdded);
  // A Par of 10 and an Onhand of 4 give a Count of 6. A Null figure counts as 0, and stock above
  // Par gives a negative Count, as nothing here floors it.
  if (count) QueueWrite(db, std::string(kCountFromStock) + kAdded);
  t.commit();
  return row;
}

// Counts the rows other than `except` that hold the text. Without an `except`, -1 is compared
// instead, which relies on no item having that ID. The column name is spliced into the statement,
// so it must be a fixed name from the code; the text goes as a parameter.
bool taken(Database& db, const char* column, const std::string& text, std::optional<std::int64_t> except) {
  const std::string sql = std::string("select count(*) from tblingredlist where ") + column + " = ? and ID <> ?";
  return db.scalar(sql, {text, except.value_or(-1)}).toInt64() > 0;
}

}  // namespace

// Through the runner, so that a window's key is kept when the commit's answer
// is lost (false), and asked first by the press after it.
WriteOutcome AddItem(Database& db, const ItemColumns& item, WriteKey* key) {
  WritePlan plan;
  plan.key = key;
  plan.pressAgain = "Press Add again once it answers.";
  plan.write = [&](Database&) {
    insertItem(db, writtenColumns(item), false);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  // The write reports nothing but Stored, as an insert has no earlier read that could have
  // changed. NotKnown is the one outcome passed on, so that the caller can tell a lost answer from
  // a stored item.
  return outcome == WriteOutcome::NotKnown ? outcome : WriteOutcome::Stored;
}

namespace {

constexpr const char* kItemUpdateReason =
    "checks as read in its transaction: the import's item of that name, found in its transaction (on a server "
    "read before it and checked to stand with its commit); the file's columns written over it.";

// The update of an item's written columns, its values in `params`, the
// item's condition to follow.
std::string itemUpdate(const ItemColumns& item, Params& params) {
  // `params` must come in empty: its emptiness decides whether a comma is written, so a value
  // already there would start the list with one. The caller adds its condition's values
  // afterwards, since their marks follow the set list.
  std::string sets;
  for (auto& [name, value] : writtenColumns(item)) {
    sets += std::string(params.empty() ? "" : ", ") + name + " = ?";
    params.push_back(value);
  }
  return "update tblingredlist set " + sets;
}

}  // namespace

namespace {

// Every column after the key with its member, in the table's order (as
// ItemColumn names them).
struct ItemColumnDef {
  const char* name;
  Variant InventoryItem::*member;
};
// The position in this table is the ItemColumn value: inSet casts an index to the enum, and
// itemOfCells indexes the table by the enum. A new column goes at the same place in both. Begin
// carries its own quotes because it is an SQL keyword.
constexpr ItemColumnDef kItemColumns[] = {
    {"ingredientlist", &InventoryItem::name}, {"ItemID", &InventoryItem::itemId},
    {"UnitSpec", &InventoryItem::unitSpec},   {"UnitPrice", &InventoryItem::unitPrice},
    {"ParUnit", &InventoryItem::parUnit},     {"Inventory", &InventoryItem::inventory},
    {"Cost", &InventoryItem::cost},           {"Unit", &InventoryItem::unit},
    {"Par", &InventoryItem::par},             {"MinQty", &InventoryItem::minQty},
    {"Onhand", &InventoryItem::onHand},       {"Saleprice", &InventoryItem::salePrice},
    {"Discount", &InventoryItem::discount},   {"Supplier", &InventoryItem::supplier},
    {"SupplierID", &InventoryItem::supplierId}, {"supplierid2", &InventoryItem::supplierId2},
    {"Taxable", &InventoryItem::taxable},     {"Note", &InventoryItem::note},
    {"Storage", &InventoryItem::storage},     {"\"Begin\"", &InventoryItem::begin},
    {"Shop", &InventoryItem::shop},           {"ingredid", &InventoryItem::ingredid}};
// Catches a column added to one list and not to the other. It compares the sizes alone, so the
// order has to be kept by hand.
static_assert(std::size(kItemColumns) == static_cast<std::size_t>(ItemColumn::End));
constexpr const char* kItemKey = "ID";

bool inSet(ItemColumnSet columns, std::size_t c) { return columns.has(static_cast<ItemColumn>(c)); }

// The key goes in first whatever the set holds. itemOfCells relies on that when it replaces the
// front value and when it expects one value more than the set's columns.
RowDef<InventoryItem> makeItemRow(ItemColumnSet set) {
  std::vector<RowColumn<InventoryItem>> columns{{kItemKey, [](const InventoryItem& r) { return Variant(r.id); },
                                                 [](InventoryItem& r, const Variant& v) { r.id = v.toInt64(); }}};
  for (std::size_t c = 0; c < std::size(kItemColumns); ++c) {
    if (!inSet(set, c)) continue;
    // A local copy, so that each pair of lambdas captures its own member pointer and doesn't
    // depend on the loop's index.
    Variant InventoryItem::*member = kItemColumns[c].member;
    columns.push_back({kItemColumns[c].name, [member](const InventoryItem& r) { return r.*member; },
                       [member](InventoryItem& r, const Variant& v) { r.*member = v; }});
  }
  RowDef<InventoryItem> def("tblingredlist", std::move(columns));
  def.membersAsStored();  // the key an integer, every other member a Variant as read
  return def;
}

// The name of the column a member fills.
const char* columnOf(Variant InventoryItem::*member) {
  // A search by member pointer, so callers name members and the column names stay in one table.
  // The integer id is no Variant member and can't be asked for. A member without a column throws,
  // which in AddInventoryItem happens before a statement is sent.
  for (const ItemColumnDef& c : kItemColumns)
    if (c.member == member) return c.name;
  throw std::logic_error("no column of the item fills that member");
}

// A loaded item over `held`, with the stock columns a pack change's read at
// the press found that `held` lacks, and the converted figures written
// over it: one row for one check of both.
LoadedItem withPackRead(ItemColumnSet held, const LoadedItem& item, const PackRewrite& pack) {
  // Two copies are carried side by side: asRead is what the save checks against the database, row
  // is what it writes. Edits already made to the item live in row alone.
  InventoryItem asRead = item.asRead(), row = item.row;
  // A stock column that `held` already has keeps the value of the first read, so the check still
  // covers the time since then. Only the columns it lacks come from the pack's later read, and
  // they go into both copies, so they count as unchanged until written over below.
  for (std::size_t c = 0; c < std::size(kItemColumns); ++c)
    if (inSet(kStockItemColumns, c) && !inSet(held, c)) {
      Variant InventoryItem::*member = kItemColumns[c].member;
      asRead.*member = pack.stock.asRead().*member;
      row.*member = asRead.*member;
    }
  const RowDef<InventoryItem>& both = InventoryItemRow(held | kStockItemColumns);
  // The joined item is built from the as-read values first, which makes them its basis for the
  // check; the edited row is put over it next.
  LoadedItem joined = both.fromStored(both.values(asRead));
  joined.row = std::move(row);
  // Last, so that the converted figures win over both the read values and those the user typed.
  for (const auto& [member, value] : pack.written) joined.row.*member = value;
  return joined;
}

// The Count from the stock as written: the Par and Onhand changed, else as
// they stand.
ColumnSet recountFrom(const LoadedItem& item) {
  // With Par changed to 10 and Onhand untouched, the assignment reads "Count = coalesce(CAST(? AS
  // REAL), 0) - coalesce(Onhand, 0)" with the one value 10. With neither changed, it names both
  // columns and binds nothing.
  ColumnSet count{"Count = ", {}};
  const auto figure = [&](const char* column, Variant InventoryItem::*member) {
    // In an update, a column on the right of an assignment gives its value from before the
    // statement. A changed figure therefore has to be bound as a value; naming its column would
    // count from the old one.
    if (SameStoredValue(item.row.*member, item.asRead().*member)) return "coalesce(" + std::string(column) + ", 0)";
    count.values.push_back(item.row.*member);
    return std::string("coalesce(CAST(? AS REAL), 0)");
  };
  // Par and Onhand are added in separate statements because figure also pushes a value, and C++
  // leaves open which operand of a + is worked first. The values must stand in the order of their
  // marks.
  count.assignment += figure("Par", &InventoryItem::par);
  count.assignment += " - " + figure("Onhand", &InventoryItem::onHand);
  return count;
}

// An item read by a statement of the caller's over a set of its columns:
// each column's value at its place there (`cells`, the key's none).
LoadedItem itemOfCells(ItemColumnSet set, const std::vector<Variant>& row, std::size_t keyCell,
                       std::initializer_list<std::pair<ItemColumn, std::size_t>> cells) {
  InventoryItem item;
  // `at` throws on a row too short for the cell, so a statement that lost a column fails here.
  item.id = row.at(keyCell).toInt64();
  std::size_t given = 0;
  for (const auto& [column, cell] : cells) {
    // This check and the count below together make the cells cover the set exactly, as long as no
    // column is given twice: nothing outside the set is accepted, and a missing column leaves the
    // count short.
    if (!set.has(column)) throw std::logic_error("a cell of a column the set lacks");
    item.*kItemColumns[static_cast<std::size_t>(column)].member = row.at(cell);
    ++given;
  }
  const RowDef<InventoryItem>& def = InventoryItemRow(set);
  std::vector<Variant> stored = def.values(item);
  // The definition's values include the key, hence the one more: eight cells given must meet nine
  // stored values.
  if (stored.size() != given + 1) throw std::logic_error("a column of the set without its cell");
  // Puts back the key as the row gave it, in place of the one that went through toInt64, so that
  // the as-read values hold the cell itself.
  stored.front() = row.at(keyCell);
  return def.fromStored(stored);
}

}  // namespace

const RowDef<InventoryItem>& InventoryItemRow(ItemColumnSet columns) {
  return RowDefOfColumns(columns, makeItemRow);
}

void ItemRowReader::operator()(const Database::RowView& row, LoadedItem& into) {
  // The places are looked up by name on the first row and reused for the rows after it. A reader
  // therefore serves rows of one column layout; a statement with another order needs a new reader.
  if (cells_.empty()) {
    const auto cell = [&](std::string_view name) {
      for (int c = 0; c < row.columns(); ++c)
        if (SameColumnName(row.columnName(c), name)) return c;
      throw std::logic_error("the row lacks a column of the item it is read as");
    };
    cells_.push_back(cell(kItemKey));
    // The places are stored key first, then the set's columns in table order. The reading loop
    // below walks the same table with the same test, so its running index stays in step.
    for (std::size_t c = 0; c < std::size(kItemColumns); ++c)
      if (inSet(columns_, c)) cells_.push_back(cell(kItemColumns[c].name));
  }
  // Each value straight into its member, then copied once as read.
  into.row.id = row[cells_.front()].toInt64();
  // Place 0 is the key's, already read.
  std::size_t cell = 1;
  for (std::size_t c = 0; c < std::size(kItemColumns); ++c)
    if (inSet(columns_, c)) row.read(cells_[cell++], into.row.*kItemColumns[c].member);
  row_.fromReadInPlace(into);
}

// The numbers are places in ItemListGridSelect's column list: Inventory is its 11 and ID its 12,
// counted from 0. Moving a column there means changing them here.
LoadedListedItem ListedItemOfGridRow(const std::vector<Variant>& cells) {
  using C = ItemColumn;
  return itemOfCells(kListedItemColumns, cells, 12,
                     {{C::Name, 1}, {C::ItemId, 0}, {C::UnitSpec, 2}, {C::UnitPrice, 4},
                      {C::ParUnit, 3}, {C::Inventory, 11}, {C::Cost, 5}, {C::Unit, 6}});
}

WriteOutcome UpdateItemAsRead(Database& db, const LoadedListedItem& read, const ItemColumns& changed,
                              const PackRewrite* pack) {
  const std::pair<const Variant ItemColumns::*, Variant InventoryItem::*> typed[] = {
      {&ItemColumns::name, &InventoryItem::name},         {&ItemColumns::itemId, &InventoryItem::itemId},
      {&ItemColumns::unitSpec, &InventoryItem::unitSpec}, {&ItemColumns::unitPrice, &InventoryItem::unitPrice},
      {&ItemColumns::parUnit, &InventoryItem::parUnit},   {&ItemColumns::inventory, &InventoryItem::inventory},
      {&ItemColumns::cost, &InventoryItem::cost},         {&ItemColumns::unit, &InventoryItem::unit}};
  // Only the copy's row is written over. Its as-read values stay those of `read`, so the save
  // still checks against what the window showed; a member left Empty in `changed` keeps the value
  // read.
  LoadedListedItem item = read;
  for (const auto& [from, to] : typed)
    if (!(changed.*from).isEmpty()) item.row.*to = changed.*from;
  return UpdateItemAsRead(db, kListedItemColumns, item, pack);
}

WriteOutcome UpdateItemAsRead(Database& db, ItemColumnSet columns, const LoadedItem& item, const PackRewrite* pack,
                              bool recount) {
  // The same union that withPackRead builds its item over. The two must agree, or the definition
  // that saves would not be the one the item was made with.
  const ItemColumnSet written = pack ? columns | kStockItemColumns : columns;
  const LoadedItem saved = pack ? withPackRead(columns, item, *pack) : item;
  std::vector<ColumnSet> also;
  if (recount) also.push_back(recountFrom(saved));
  // A save that returns false becomes ChangedElsewhere, so the caller can tell the user that the
  // row no longer stands as read.
  return InventoryItemRow(written).save(db, saved, also) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

std::optional<LoadedItem> ReadItemStock(Database& db, std::int64_t id) {
  return InventoryItemRow(kStockItemColumns).loadFirst(db, "ID = ?", {Variant(id)}, "ID");
}

bool ItemStandsAsRead(Database& db, ItemColumnSet columns, const LoadedItem& read) {
  return InventoryItemRow(columns).stands(db, read);
}

WriteOutcome DeleteItemAsRead(Database& db, ItemColumnSet columns, const LoadedItem& read) {
  return InventoryItemRow(columns).remove(db, read) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Of several items with the name, the one with the lowest ID is written. Where there is none, the
// subquery gives Null, the comparison matches no row and nothing is changed. The name is added
// after the column values because its mark comes last.
void QueueUpdateItemNamed(Database& db, const std::string& name, const ItemColumns& item) {
  Params params;
  const std::string sql =
      itemUpdate(item, params) + " where ID = (select ID from tblingredlist where ingredientlist = ? order by ID limit 1)";
  params.emplace_back(name);
  const RowWriteReason reason(kItemUpdateReason);
  QueueWrite(db, sql, params);
}

void AddInventoryItem(Database& db, const ItemValues& values, bool recount) {
  std::vector<std::pair<const char*, Variant>> columns;
  for (const auto& [member, value] : values) columns.emplace_back(columnOf(member), value);
  insertItem(db, columns, recount);
}

// The numbers are places in OrderListSelect's column list, counted from 0: ID is its 14 and
// supplierid2 its 15. They change together with that list.
LoadedOrderItem OrderItemOfListRow(const std::vector<Variant>& fields) {
  using C = ItemColumn;
  return itemOfCells(kOrderItemColumns, fields, 14,
                     {{C::Name, 1}, {C::ItemId, 0}, {C::UnitSpec, 3}, {C::UnitPrice, 5},
                      {C::ParUnit, 4}, {C::Par, 7}, {C::Supplier, 2}, {C::SupplierId, 10}, {C::SupplierId2, 15},
                      {C::Note, 12}});
}

bool ItemIdTaken(Database& db, const std::string& itemId, std::optional<std::int64_t> except) {
  return taken(db, "ItemID", itemId, except);
}

bool ItemNameTaken(Database& db, const std::string& name, std::optional<std::int64_t> except) {
  return taken(db, "ingredientlist", name, except);
}

// No result means that no item has the ID. A pair can still hold Nulls, when the item exists
// without stock figures.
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

// The delete must come first, or it would take the new row too. No transaction is opened here, so
// the caller's has to hold the two together.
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

// Asks with the same statement as ReceivingPickRows; a change to one alone would leave the
// prefetch fetching something else.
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
  // Each row overwrites the one before, so of items with IDs 3 and 9 sharing the key, 9 is kept.
  // FindItemByTrimmedId picks the opposite end, the lowest ID.
  db.forEachRow(sql, {Variant(key)}, [&](const std::vector<Variant>& r) { last = r; });
  if (last.empty()) return std::nullopt;
  auto text = [&](std::size_t i) {
    return last[i].isNull() || last[i].isEmpty() ? std::string() : last[i].toTextOrEmpty();
  };
  // The places follow the select list above, so the two change together. Null and Empty both
  // become an empty text.
  return ReceivingItem{text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

void GiveItemIdToNamed(Database& db, const std::string& itemId, const std::string& name) {
  const RowWriteReason reason(
      "rests on no row read: an item id given only where it has none, its statement's condition.");
  // The blank test applies to the first item of that name only. If that one already has an Item ID
  // nothing is written, even when a later item of the name has none.
  QueueWrite(db,
             "UPDATE tblingredlist SET ItemID = CAST(? AS TEXT) WHERE ID = (SELECT ID FROM tblingredlist WHERE "
             "ingredientlist = CAST(? AS TEXT) ORDER BY ID LIMIT 1) AND trim(coalesce(ItemID, '')) = ''",
             {Variant(itemId), Variant(name)});
}

namespace {
// The first item whose trimmed Item ID is the one given, as a received
// line reaches it.
constexpr const char* kByTrimmedId = "trim(ItemID) = ?";
constexpr const char* kFirstById = "ID LIMIT 1";

// Keeps Null apart from an empty text, which toTextOrEmpty alone would merge.
std::optional<std::string> optionalText(const Variant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toTextOrEmpty();
}

// An item read over kReachedItemColumns as a received line reaches it.
StockedItem stockedItem(const InventoryItem& r) {
  const auto text = [](const Variant& v) { return v.isNull() ? std::string() : v.toTextOrEmpty(); };
  // An item without a name would look like one with an empty name once made text, so the Null is
  // passed on as a flag of its own. The stock figures go through as read, Nulls included.
  return StockedItem{r.id,           text(r.name), text(r.unit), text(r.parUnit), text(r.unitSpec),
                     optionalText(r.itemId), r.name.isNull(), r.onHand, r.par, r.minQty};
}

// The items of those trimmed Item IDs or names: a pass over the items for
// the Item IDs, which no index holds trimmed, and the names' index.
std::string reachedWhere(const TextList& itemIds, const TextList& names, Params& params) {
  // The Item IDs' values go before the names', in the order their lists stand in the condition.
  // Each list's SQL must yield a column called v. The UNION gives an item reached both ways once.
  params.insert(params.end(), itemIds.params.begin(), itemIds.params.end());
  params.insert(params.end(), names.params.begin(), names.params.end());
  return "ID IN (SELECT ID FROM tblingredlist WHERE trim(ItemID) IN (SELECT v FROM (" + itemIds.sql +
         ")) UNION SELECT ID FROM tblingredlist WHERE ingredientlist IN (SELECT v FROM (" + names.sql + ")))";
}

// The item a write names, as a condition on its ID.
std::string itemWhere(const ItemRef& item, Params& params) {
  // The ID is used when known, else the lowest ID with that trimmed Item ID. The value is pushed
  // here, so this is called after all values of the SET list are in. An Item ID that matches
  // nothing updates no row.
  if (item.id) {
    params.emplace_back(*item.id);
    return " WHERE ID = CAST(? AS BIGINT)";
  }
  params.emplace_back(item.itemId);
  return " WHERE ID = (SELECT ID FROM tblingredlist WHERE trim(ItemID) = CAST(? AS TEXT) ORDER BY ID LIMIT 1)";
}

// The supplier's ID as a value of a write, as a number or as its text.
std::string supplierId(const ItemSupplier& supplier, bool text, Params& params) {
  // SupplierID holds the number as text and supplierid2 as a number, so writers call this once for
  // each, and each call pushes a value of its own. A supplier given by a name that tblsuppliers
  // lacks yields Null.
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
  // The same condition, order and value as FindItemByTrimmedId uses; they must stay alike for the
  // prefetch to serve it.
  Prefetch(db, InventoryItemRow(kReachedItemColumns).selectSql(kByTrimmedId) + " ORDER BY " + kFirstById,
           {Variant(itemId)});
}

std::optional<StockedItem> FindItemByTrimmedId(Database& db, const std::string& itemId) {
  const std::optional<LoadedItem> found =
      InventoryItemRow(kReachedItemColumns).loadFirst(db, kByTrimmedId, {Variant(itemId)}, kFirstById);
  if (!found) return std::nullopt;
  return stockedItem(found->asRead());
}

ReachedItems ItemsByTrimmedIdOrName(Database& db, const TextList& itemIds, const TextList& names) {
  Params params;
  const std::string where = reachedWhere(itemIds, names, params);
  ReachedItems reached;
  // The rows are kept as loaded next to the plain items, because CheckReachedItemsStand needs
  // their as-read values later.
  reached.read = InventoryItemRow(kReachedItemColumns).load(db, where, params, "ID");
  for (const LoadedItem& item : reached.read) reached.items.push_back(stockedItem(item.asRead()));
  return reached;
}

void CheckReachedItemsStand(Database& db, const TextList& itemIds, const TextList& names, const ReachedItems& read) {
  Params whereParams, params;
  // The lists must be those given to ItemsByTrimmedIdOrName, since the condition is built anew and
  // compared with the rows that read returned.
  const std::string where = reachedWhere(itemIds, names, whereParams);
  const std::string sql = InventoryItemRow(kReachedItemColumns).rowsStandSql(where, whereParams, read.read, params);
  CheckStands(db, sql, params);
}

void RestockItem(Database& db, const ItemRef& item, const Restock& receipt) {
  Params params{Variant(receipt.unitPrice), Variant(receipt.cost)};
  // Stock below zero, or Null, is raised to 0 before the receipt is added: an Onhand of -3 with 12
  // received becomes 12, not 9.
  std::string set = "UnitPrice = CAST(? AS REAL), Cost = CAST(? AS REAL), Onhand = max(coalesce(Onhand, 0), 0)";
  // The old stock is converted before the receipt is added, so the received stock must already be
  // in the new pack's units. An Onhand of 5 with a factor of 2 and 12 received gives 5 * 2 + 12 =
  // 22. Each value is pushed as its mark is written, which keeps the two in order.
  if (receipt.pack) {
    set += " * CAST(? AS REAL)";
    params.emplace_back(receipt.countFactor);
  }
  set += " + CAST(? AS REAL)";
  params.emplace_back(receipt.stock);
  // Par and MinQty are written just as the receipt gives them; Onhand is the one figure converted
  // in the statement.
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
  // The order of these calls is the order of the marks: name, ID as text, ID as number, then the
  // item. Each call pushes its value, so none can be moved alone.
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
  // The unit is bound twice, for Unit and for ParUnit.
  Params params{Variant(line.itemId),   Variant(line.name), Variant(line.unit), Variant(line.unit),
                Variant(line.unitSpec), Variant(line.cost), Variant(line.unitCost)};
  // Without a supplier the name is Null and both IDs are zero, written as constants, so no values
  // are pushed for them.
  std::string supplierValues = "CAST(NULL AS TEXT), '0', 0";
  if (supplier) {
    params.emplace_back(supplier->name);
    const std::string text = supplierId(*supplier, true, params);
    supplierValues = "CAST(? AS TEXT), " + text + ", " + supplierId(*supplier, false, params);
  }
  // In mark order these fill Par, Begin, Onhand, Note, Count and Taxable; MinQty between them is a
  // constant. A quantity of 12 thus stands in Par, Begin, Onhand and Count alike, and the item's
  // name goes into Note.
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
  // SupplierID is held as text, so the number is compared as its text.
  QueueWrite(db, "update tblingredlist set SupplierID = '1' where SupplierID = ?", {std::to_string(supplierId)});
}

const char* InventoryGridSelect() {
  return "select ItemID, ingredientlist, UnitSpec, UnitPrice, ParUnit, Par, MinQty, Onhand, Saleprice, Unit, Discount, "
         "Cost, Supplier, SupplierID, Inventory, ingredid, Taxable, Note, Storage, ID, supplierid2 from tblingredlist";
}

const char* ItemListGridSelect() {
  // ListedItemOfGridRow reads these columns by place, so a new one goes at the end unless its
  // numbers are changed too. The text stops at the table's name, which lets a condition or an
  // order follow it.
  return "select ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit, ingredid, Supplier, SupplierID, "
         "Shop, Inventory, ID from tblingredlist";
}

const char* OrderListSelect() {
  // OrderItemOfListRow reads these by place, under the same rule.
  return "select ItemID, ingredientlist, Supplier, UnitSpec, ParUnit, UnitPrice, Onhand, Par, ingredid, Unit, "
         "SupplierID, Shop, Note, MinQty, ID, supplierid2 from tblingredlist";
}

}  // namespace kelvaro
