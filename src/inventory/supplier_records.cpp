// The supplier directory's SQL.
#include "inventory/supplier_records.h"

#include "catalog/item_list_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

std::string textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

std::optional<std::string> optionalText(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  return CStr(v);
}

// The unique name, free but for the supplier of that id (-1: every
// supplier's), checked under the lock with the write.
constexpr const char* kNameFree =
    "select 1 where not exists (select 1 from tblsuppliers where Supplier = ? and id <> ?)";

// The unique name, checked so the refusal carries the engine's 3022
// whatever index the file has.
void refuseTakenName(Database& db, const std::string& name, std::int64_t except) {
  if (db.scalar("select count(*) from tblsuppliers where Supplier = ? and id <> ?", {name, except}).toInt64() > 0)
    throw RuntimeError(err::kDuplicateKey, "The changes you requested to the table were not successful because "
                                             "they would create duplicate values in the index.",
                       "tblsuppliers");
}

}  // namespace

std::vector<std::pair<std::int64_t, std::string>> ReadSupplierNames(Database& db) {
  std::vector<std::pair<std::int64_t, std::string>> names;
  db.forEachRow("select id, Supplier from tblsuppliers", {},
                [&](const std::vector<Variant>& row) { names.emplace_back(row[0].toInt64(), textOf(row[1])); });
  return names;
}

namespace {

// A text column of the supplier's record.
template <std::string SupplierRecord::*member>
RowColumn<SupplierRow> textColumn(const char* name) {
  return {name, [](const SupplierRow& r) { return Variant(r.record.*member); },
          [](SupplierRow& r, const Variant& v) { r.record.*member = textOf(v); }};
}
template <std::optional<std::string> SupplierRecord::*member>
RowColumn<SupplierRow> optionalTextColumn(const char* name) {
  return {name, [](const SupplierRow& r) { return Variant((r.record.*member).value_or("")); },
          [](SupplierRow& r, const Variant& v) { r.record.*member = optionalText(v); }};
}
template <std::size_t line>
RowColumn<SupplierRow> addressColumn(const char* name) {
  return {name, [](const SupplierRow& r) { return Variant(r.record.address[line]); },
          [](SupplierRow& r, const Variant& v) { r.record.address[line] = textOf(v); }};
}

// The supplier's row: every column the directory reads and writes, its id
// first.
const RowDef<SupplierRow>& supplierRow() {
  static const RowDef<SupplierRow> def(
      "tblsuppliers",
      {{"id", [](const SupplierRow& r) { return Variant(r.id); },
        [](SupplierRow& r, const Variant& v) { r.id = v.toInt64(); }},
       textColumn<&SupplierRecord::name>("Supplier"), optionalTextColumn<&SupplierRecord::quickName>("quickname"),
       optionalTextColumn<&SupplierRecord::quickContact>("quickcontact"), textColumn<&SupplierRecord::email>("email"),
       addressColumn<0>("Address1"), addressColumn<1>("Address2"), addressColumn<2>("Address3"),
       addressColumn<3>("Address4"), textColumn<&SupplierRecord::notes>("notes")});
  return def;
}

std::optional<SupplierRecord> recordOf(std::optional<LoadedSupplier> loaded) {
  if (!loaded) return std::nullopt;
  return std::move(loaded->row.record);
}

}  // namespace

std::optional<LoadedSupplier> LoadSupplier(Database& db, std::int64_t id) {
  return supplierRow().loadFirst(db, "id = ?", {id}, "id");
}

std::optional<SupplierRecord> ReadSupplier(Database& db, std::int64_t id) { return recordOf(LoadSupplier(db, id)); }

std::optional<SupplierRecord> ReadSupplierByName(Database& db, const std::string& name) {
  return recordOf(supplierRow().loadFirst(db, "Supplier = ?", {name}, "id"));
}

std::vector<SuppliedItem> ReadSuppliedItems(Database& db, const std::string& name) {
  std::vector<SuppliedItem> items;
  ForEachItemOfSupplier(db, name, [&](const std::vector<Variant>& row) {
    items.push_back({textOf(row[0]), textOf(row[1]), textOf(row[2]), textOf(row[3]), textOf(row[4]),
                     row[4].isNull() || row[4].isEmpty()});
  });
  return items;
}

// The name's check goes under the lock with the insert (on a server with
// the commit, in one exchange): a name taken meanwhile stores nothing and is
// refused as a taken one. The new row's supplierid2 is its id, the one its
// insert gave.
ToldOutcome AddSupplier(Database& db, const SupplierRecord& r, WriteKey* key) {
  WritePlan plan;
  plan.key = key;
  plan.pressAgain = "Press Add again once it answers.";
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    CheckStands(db, kNameFree, {r.name, std::int64_t{-1}});
    const Params fields = supplierRow().values({0, r}, 1);
    std::string marks;
    for (std::size_t i = 0; i < fields.size(); ++i) marks += i == 0 ? "?" : ", ?";
    QueueInsert(db, "insert into tblsuppliers (" + supplierRow().columnList(1) + ") values (" + marks + ")", fields);
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    QueueWrite(db, "update tblsuppliers set supplierid2 = id where id = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome == WriteOutcome::Stored || outcome == WriteOutcome::StoredBefore) return {};
  if (outcome == WriteOutcome::NotKnown) return {outcome, std::nullopt};
  refuseTakenName(db, r.name, -1);
  return {WriteOutcome::ChangedElsewhere,
          RuntimeError(err::kChangedMeanwhile,
                       "The suppliers were changed at another terminal while this one was added: nothing was stored.",
                       "tblsuppliers")};
}

// The checks that the name is free and the supplier stands as read go under
// the lock with the writes (on a server with the commit, in one exchange);
// when one fails nothing is stored: a name taken meanwhile is refused as a
// taken one, else the supplier changed or went.
WriteOutcome UpdateSupplier(Database& db, const LoadedSupplier& shown) {
  const std::int64_t id = shown.asRead().id;
  const std::string& name = shown.row.record.name;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    CheckStands(db, kNameFree, {name, id});
    if (!supplierRow().save(db, shown)) return WriteOutcome::ChangedElsewhere;
    RenameItemsSupplier(db, shown.asRead().record.name, name);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::Stored) return WriteOutcome::Stored;
  refuseTakenName(db, name, id);
  return WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteSupplier(Database& db, const LoadedSupplier& shown) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (!supplierRow().remove(db, shown)) return WriteOutcome::ChangedElsewhere;
    ResetItemsSupplier(db, shown.asRead().id);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
