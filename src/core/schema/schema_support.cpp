// The common moves of the schema steps.
#include "core/schema/schema_support.h"

#include <algorithm>

#include "core/schema/schema_catalog.h"
#include "platform/data/queued_write.h"
#include "platform/value/names.h"

namespace kelvaro::schema {

namespace {

bool HasName(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::any_of(names, [&](const std::string& n) { return sameName(n, name); });
}

// The void table takes the ticket table's columns as they stand now (those
// the catalog does not know become text), then its own fields.
std::vector<FieldDef> CopyOfReceiptFields(Database& db, const TableDef& def) {
  const TableDef& receipt = TableDefinition("tblreceipt");
  std::vector<FieldDef> fields;
  if (!db.tableExists(receipt.name)) {
    fields = receipt.allFields();
  } else {
    for (const std::string& column : db.fieldNames(receipt.name)) {
      const FieldDef* known = receipt.findField(column);
      fields.push_back(known ? *known : FieldDef{column, FieldDef::Type::Text, 255, {}});
      fields.back().name = column;
    }
  }
  for (const FieldDef& f : def.addedFields) {
    const bool present = std::ranges::any_of(fields, [&](const FieldDef& g) { return sameName(g.name, f.name); });
    if (!present) fields.push_back(f);
  }
  return fields;
}

std::string IndexName(const TableDef& def, const std::string& field, bool unique) {
  return (unique ? "ux_" : "ix_") + def.name + "_" + field;
}

}  // namespace

bool CreateTableFromDef(Database& db, const TableDef& def) {
  if (db.tableExists(def.name)) return false;
  const std::vector<FieldDef> fields = def.origin == TableDef::Origin::CopyOfReceipt
                                           ? CopyOfReceiptFields(db, def)
                                           : def.allFields();
  db.createTable(def.name, fields);
  EnsureIndexes(db, def);
  for (const Row& row : def.newTableRows) InsertRow(db, def.name, row);
  return true;
}

void AddMissingFields(Database& db, const TableDef& def) {
  if (def.addedFields.empty() || !db.tableExists(def.name)) return;
  const std::vector<std::string> present = db.fieldNames(def.name);
  for (const FieldDef& field : def.addedFields) {
    if (!HasName(present, field.name)) db.addField(def.name, field);
  }
}

bool TableIsEmpty(Database& db, const std::string& table) {
  return db.scalar("SELECT count(*) FROM " + quoteIdentifier(table)).toInt64() == 0;
}

bool SeedWhenEmpty(Database& db, const TableDef& def) {
  if (def.firstRow.empty() || !db.tableExists(def.name) || !TableIsEmpty(db, def.name)) return false;
  InsertRow(db, def.name, def.firstRow);
  return true;
}

void EnsureServerOnlyIndexes(Database& db, const TableDef& def) {
  for (const std::string& field : def.partSearchedFields) db.createPartSearchIndex(def.name, field);
  for (const TableDef::ListOrder& list : def.listOrders)
    db.createOrderIndex(def.name, list.field, def.baseFields.front().name, list.shown);
}

void EnsureIndexes(Database& db, const TableDef& def) {
  auto make = [&](const std::string& field, bool unique) {
    db.execute(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX IF NOT EXISTS " +
               quoteIdentifier(IndexName(def, field, unique)) + " ON " + quoteIdentifier(def.name) + " (" +
               quoteIdentifier(field) + (unique ? " COLLATE NOCASE" : "") + ")");
  };
  // Only on fields that exist: SQLite would take an unknown quoted name for
  // a text constant and index that instead.
  if (!db.tableExists(def.name)) return;
  for (const std::string& field : def.droppedLookupFields)
    db.execute("DROP INDEX IF EXISTS " + quoteIdentifier(IndexName(def, field, false)));
  const std::vector<std::string> present = db.fieldNames(def.name);
  for (const std::string& field : def.uniqueFields) {
    if (HasName(present, field)) make(field, true);
  }
  for (const std::string& field : def.lookupFields) {
    if (HasName(present, field)) make(field, false);
  }
  EnsureServerOnlyIndexes(db, def);
  for (const std::string& retired : def.retiredIndexes)
    db.execute("DROP INDEX IF EXISTS " + quoteIdentifier("ix_" + def.name + "_" + retired));
  for (const TableDef::ExpressionIndex& index : def.expressionIndexes) {
    if (!std::ranges::all_of(index.fields, [&](const std::string& f) { return HasName(present, f); })) continue;
    db.execute("CREATE INDEX IF NOT EXISTS " + quoteIdentifier("ix_" + def.name + "_" + index.name) + " ON " +
               quoteIdentifier(def.name) + " (" + index.expression + ")" +
               (index.where.empty() ? "" : " WHERE " + index.where));
  }
}

namespace {

std::string InsertRowSql(const std::string& table, const Row& row, Params& values) {
  std::string columns;
  std::string marks;
  for (const auto& [field, value] : row) {
    if (!columns.empty()) {
      columns += ", ";
      marks += ", ";
    }
    columns += quoteIdentifier(field);
    values.push_back(value);
    marks += "?";
  }
  return "INSERT INTO " + quoteIdentifier(table) + " (" + columns + ") VALUES (" + marks + ")";
}

}  // namespace

std::int64_t InsertRow(Database& db, const std::string& table, const Row& row) {
  Params values;
  db.execute(InsertRowSql(table, row, values), values);
  return db.lastInsertId();
}

void QueueInsertRow(Database& db, const std::string& table, const Row& row) {
  Params values;
  const std::string sql = InsertRowSql(table, row, values);
  QueueInsert(db, sql, values);
}

}  // namespace kelvaro::schema
