// The supplier directory's SQL.
#include "inventory/supplier_data.h"

#include "catalog/item_list_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

std::string textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

std::optional<std::string> optionalText(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  return CStr(v);
}

// The unique name, checked first so the refusal carries the engine's 3022
// whatever index the file has.
void refuseTakenName(Database& db, const std::string& name, std::int64_t except) {
  if (db.scalar("select count(*) from tblsuppliers where Supplier = ? and id <> ?", {name, except}).toInt64() > 0)
    throw RuntimeError(err::kDuplicateKey, "The changes you requested to the table were not successful because "
                                             "they would create duplicate values in the index.",
                       "tblsuppliers");
}

Params fieldsOf(const SupplierRecord& r) {
  return {r.name, r.quickName.value_or(""), r.quickContact.value_or(""), r.email, r.address[0], r.address[1],
          r.address[2], r.address[3], r.notes};
}

}  // namespace

std::vector<std::pair<std::int64_t, std::string>> ReadSupplierNames(Database& db) {
  std::vector<std::pair<std::int64_t, std::string>> names;
  db.forEachRow("select id, Supplier from tblsuppliers", {},
                [&](const std::vector<Variant>& row) { names.emplace_back(row[0].toInt64(), textOf(row[1])); });
  return names;
}

namespace {

// The columns a supplier is read by, its id first: its writes check them.
constexpr const char* kSupplierColumns[] = {"id",       "Supplier", "quickname", "quickcontact", "email",
                                            "Address1", "Address2", "Address3",  "Address4",     "notes"};

std::optional<LoadedSupplier> readFirst(Database& db, const char* where, const Variant& key) {
  std::optional<LoadedSupplier> loaded;
  db.forEachRow(
      std::string("select id, Supplier, quickname, quickcontact, email, Address1, Address2, Address3, Address4, notes "
                  "from tblsuppliers where ") + where + " order by id",
      {key}, [&](const std::vector<Variant>& row) {
        if (loaded) return;
        loaded = LoadedSupplier{row, SupplierRecord{textOf(row[1]), optionalText(row[2]), optionalText(row[3]),
                                                    textOf(row[4]),
                                                    {textOf(row[5]), textOf(row[6]), textOf(row[7]), textOf(row[8])},
                                                    textOf(row[9])}};
      });
  return loaded;
}

std::optional<SupplierRecord> recordOf(std::optional<LoadedSupplier> loaded) {
  if (!loaded) return std::nullopt;
  return std::move(loaded->record);
}

}  // namespace

std::optional<LoadedSupplier> LoadSupplier(Database& db, std::int64_t id) { return readFirst(db, "id = ?", id); }

std::optional<SupplierRecord> ReadSupplier(Database& db, std::int64_t id) { return recordOf(LoadSupplier(db, id)); }

std::optional<SupplierRecord> ReadSupplierByName(Database& db, const std::string& name) {
  return recordOf(readFirst(db, "Supplier = ?", name));
}

std::vector<SuppliedItem> ReadSuppliedItems(Database& db, const std::string& name) {
  std::vector<SuppliedItem> items;
  ForEachItemOfSupplier(db, name, [&](const std::vector<Variant>& row) {
    items.push_back({textOf(row[0]), textOf(row[1]), textOf(row[2]), textOf(row[3]), textOf(row[4]),
                     row[4].isNull() || row[4].isEmpty()});
  });
  return items;
}

// On a server the name's check goes under the lock with the insert and the
// commit, in one exchange: a name taken meanwhile stores nothing and is
// refused as a taken one. The new row's supplierid2 is its id, the one its
// insert gave.
void AddSupplier(Database& db, const SupplierRecord& r) {
  try {
    Database::Transaction t(db);
    if (!QueueCheck(db, "select 1 where not exists (select 1 from tblsuppliers where Supplier = ?)", {r.name}))
      refuseTakenName(db, r.name, -1);
    QueueInsert(
        db,
        "insert into tblsuppliers (Supplier, quickname, quickcontact, email, Address1, Address2, Address3, Address4, "
        "notes) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        fieldsOf(r));
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    QueueWrite(db, "update tblsuppliers set supplierid2 = id where id = (SELECT last_insert_rowid())");
    t.commit();
  } catch (const RuntimeError& e) {
    if (e.number() != err::kChangedMeanwhile) throw;
    refuseTakenName(db, r.name, -1);
    throw;
  }
}

// On a server the checks that the name is free and the supplier stands as
// read go under the lock with the writes and the commit, in one exchange;
// when one fails nothing is stored: a name taken meanwhile is refused as a
// taken one, else the supplier changed or went.
bool UpdateSupplier(Database& db, const std::vector<Variant>& read, const SupplierRecord& r) {
  const Variant& id = read[0];
  const Params now = fieldsOf(r);
  std::vector<ColumnSet> set;
  for (std::size_t i = 0; i < now.size(); ++i) SetWhereDiffers(set, kSupplierColumns[i + 1], read[i + 1], now[i]);
  try {
    Database::Transaction t(db);
    if (!QueueCheck(db, "select 1 where not exists (select 1 from tblsuppliers where Supplier = ? and id <> ?)",
                    {r.name, id}))
      refuseTakenName(db, r.name, id.toInt64());
    if (!UpdateRowAsRead(db, "tblsuppliers", kSupplierColumns, read, set)) return false;
    RenameItemsSupplier(db, textOf(read[1]), r.name);
    t.commit();
    return true;
  } catch (const RuntimeError& e) {
    if (e.number() != err::kChangedMeanwhile) throw;
    refuseTakenName(db, r.name, id.toInt64());
    return false;
  }
}

bool DeleteSupplier(Database& db, const std::vector<Variant>& read) {
  Database::Transaction t(db);
  if (!DeleteRowAsRead(db, "tblsuppliers", kSupplierColumns, read)) return false;
  ResetItemsSupplier(db, read[0].toInt64());
  return CommitUnlessChangedMeanwhile(t);
}

}  // namespace kelvaro
