// Schema helpers of Database: existence checks, tables, fields, views and
// unique indexes. Text fields compare without regard to case.
#include <sqlite3.h>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/server.h"
#include "platform/data/statement.h"
#include "platform/data/sql_text.h"
#include "platform/value/names.h"

namespace kelvaro {

using detail::Statement;

namespace {

std::string lowerName(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string columnDefinition(const FieldDef& f) {
  std::string def = quoteIdentifier(f.name) + " ";
  switch (f.type) {
    case FieldDef::Type::Text: def += "TEXT(" + std::to_string(f.size) + ") COLLATE NOCASE"; break;
    case FieldDef::Type::Double: def += "DOUBLE"; break;
    case FieldDef::Type::Integer: def += "INTEGER"; break;
    case FieldDef::Type::Counter: def += "INTEGER PRIMARY KEY AUTOINCREMENT"; break;
  }
  if (!f.defaultValue.isEmpty()) def += " DEFAULT " + detail::sqlLiteral(f.defaultValue);
  return def;
}

// A field's spelling is kept as its comment: the server keeps names in lower case.
std::string spellingComment(const std::string& table, const std::string& field) {
  return "COMMENT ON COLUMN " + quoteIdentifier(lowerName(table)) + "." + quoteIdentifier(lowerName(field)) + " IS " +
         detail::sqlLiteral(Variant(field));
}

bool schemaObjectExists(Database& db, const char* type, const std::string& name) {
  if (db.onServer())
    return !db.scalar("SELECT 1 FROM pg_class c WHERE c.relname = lower(?) AND c.relkind = ? "
                      "AND pg_table_is_visible(c.oid)",
                      {name, std::string(type) == "table" ? "r" : "v"})
                .isNull();
  return !db.scalar("SELECT 1 FROM sqlite_schema WHERE type = ? AND name = ? COLLATE NOCASE", {type, name})
              .isNull();
}

}  // namespace

bool Database::tableExists(const std::string& table) { return schemaObjectExists(*this, "table", table); }

bool Database::viewExists(const std::string& view) { return schemaObjectExists(*this, "view", view); }

std::vector<std::string> Database::fieldNames(const std::string& table) {
  if (server_) {
    std::vector<std::string> names;
    try {
      for (const auto& f : server_->table(table).fields) names.push_back(f.spelling);
    } catch (const RuntimeError& e) {
      if (e.number() != err::kTableNotFound) throw;
      throw RuntimeError(err::kItemNotFound, "Item not found in this collection: " + table, "DAO.TableDefs");
    }
    return names;
  }
  Statement st(*this, "SELECT name FROM pragma_table_info(?)");
  st.bind({table});
  std::vector<std::string> names;
  while (st.step()) names.push_back(st.column(0).asText());
  if (names.empty()) throw RuntimeError(err::kItemNotFound, "Item not found in this collection: " + table, "DAO.TableDefs");
  return names;
}

void Database::makeFieldText(const std::string& table, const std::string& field) {
  if (!server_ || !tableExists(table)) return;
  for (const auto& f : server_->table(table).fields) {
    if (!sameName(f.name, field) || f.type == "text") continue;
    const std::string column = quoteIdentifier(lowerName(field));
    server_->runNative("ALTER TABLE " + quoteIdentifier(lowerName(table)) + " ALTER COLUMN " + column +
                       " TYPE text COLLATE kv_nocase USING " + column + "::text");
    server_->schemaChanged();
    return;
  }
}

bool Database::createPartSearchIndex(const std::string& table, const std::string& field) {
  if (!server_ || !fieldExists(table, field)) return false;
  // The extension is trusted: a user who may create objects in the database
  // may make it. Asked first, so that a refusal never fails the transaction.
  const detail::ServerRows usable = server_->runNative(
      "SELECT EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') OR "
      "(EXISTS (SELECT 1 FROM pg_available_extensions WHERE name = 'pg_trgm') AND "
      "has_database_privilege(current_database(), 'CREATE'))");
  if (usable.rows() == 0 || usable.text(0, 0) != "t") return false;
  server_->runNative("CREATE EXTENSION IF NOT EXISTS pg_trgm");
  std::string index = "ix_" + table + "_" + field + "_trigrams";
  for (char& c : index) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The expression the dialect's LIKE compares: lcase(field), lower-cased
  // again, in the plain collation.
  server_->runNative("CREATE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " +
                     quoteIdentifier(lowerName(table)) + " USING gin ((lower(lcase(" +
                     quoteIdentifier(lowerName(field)) + ") COLLATE public.kv_fold)) COLLATE \"C\" gin_trgm_ops)");
  server_->schemaChanged();
  return true;
}

void Database::createOrderIndex(const std::string& table, const std::string& field, const std::string& key,
                                const std::vector<std::string>& shown) {
  if (!server_ || !fieldExists(table, field)) return;
  const std::string index = lowerName("ix_" + table + "_" + field + "_order");
  std::string held = quoteIdentifier(lowerName(field));
  for (const std::string& f : shown) held += ", " + quoteIdentifier(lowerName(f));
  // Null first, as an order by the field sorts. Holding what the lists read,
  // the index answers them alone: read with the table's rows besides, it
  // looks to the server dearer than sorting them, though it takes less.
  server_->runNative("CREATE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " +
                     quoteIdentifier(lowerName(table)) + " (" +
                     detail::foldedOrderKey(quoteIdentifier(lowerName(field))) + " NULLS FIRST, " +
                     quoteIdentifier(lowerName(key)) + " NULLS FIRST) INCLUDE (" + held + ")");
  server_->runNative("COMMENT ON INDEX " + quoteIdentifier(index) + " IS " +
                     detail::sqlLiteral(Variant(std::string(detail::kServerOnlyIndexNote))));
  // How often its values go together, as for every index on expressions here.
  server_->runNative("SELECT kv_cover_index(" + detail::sqlLiteral(Variant(index)) + "::regclass)");
  server_->schemaChanged();
}

bool Database::fieldExists(const std::string& table, const std::string& field) {
  if (server_) {
    if (!tableExists(table)) return false;
    for (const auto& f : server_->table(table).fields)
      if (sameName(f.name, field)) return true;
    return false;
  }
  return !scalar("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, field}).isNull();
}

void Database::addField(const std::string& table, const FieldDef& field) {
  Transaction tx(*this);
  if (server_) {
    server_->runNative("ALTER TABLE " + quoteIdentifier(lowerName(table)) + " ADD COLUMN " +
                       detail::serverColumnDefinition(field));
    server_->runNative(spellingComment(table, field.name));
    server_->schemaChanged();
  } else {
    executeScript("ALTER TABLE " + quoteIdentifier(table) + " ADD COLUMN " + columnDefinition(field));
  }
  // SQLite gives existing rows the default; the original engine left them empty.
  if (!field.defaultValue.isEmpty() && !field.defaultValue.isNull()) {
    const RowWriteReason reason("rests on no row read: the field just added, left empty in every row");
    execute("UPDATE " + quoteIdentifier(table) + " SET " + quoteIdentifier(field.name) + " = NULL");
  }
  tx.commit();
}

void Database::createTable(const std::string& table, const std::vector<FieldDef>& fields) {
  if (server_) {
    Transaction tx(*this);
    std::string sql = "CREATE TABLE " + quoteIdentifier(lowerName(table)) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + detail::serverColumnDefinition(fields[i]);
    server_->runNative(sql + ")");
    for (const FieldDef& f : fields) {
      server_->runNative(spellingComment(table, f.name));
      if (f.type == FieldDef::Type::Counter)
        for (const std::string& s : detail::counterStatements(lowerName(table), lowerName(f.name))) server_->runNative(s);
    }
    server_->schemaChanged();
    tx.commit();
    return;
  }
  std::string sql = "CREATE TABLE " + quoteIdentifier(table) + " (";
  for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + columnDefinition(fields[i]);
  executeScript(sql + ")");
}

void Database::createView(const std::string& name, const std::string& selectSql) {
  if (server_) {
    executeScript("CREATE VIEW " + quoteIdentifier(name) + " AS " + selectSql);
    // The file's text is kept with it, so that a copy into a file makes the same query.
    server_->runNative("COMMENT ON VIEW " + quoteIdentifier(lowerName(name)) + " IS " +
                       detail::sqlLiteral(Variant(detail::translateDialect(selectSql))));
    return;
  }
  executeScript("CREATE VIEW " + quoteIdentifier(name) + " AS " + detail::translateDialect(selectSql));
}

std::optional<std::string> Database::viewDefinition(const std::string& view) {
  if (!server_) {
    const Variant found =
        scalar("SELECT sql FROM sqlite_schema WHERE type = 'view' AND name = ? COLLATE NOCASE", {view});
    if (found.isNull()) return std::nullopt;
    return found.toTextOrEmpty();
  }
  const detail::ServerRows rows = server_->runNative(
      "SELECT coalesce(obj_description(c.oid, 'pg_class'), '') FROM pg_class c "
      "WHERE c.relname = lower($1) AND c.relkind = 'v' AND pg_table_is_visible(c.oid)",
      {view});
  if (rows.rows() == 0) return std::nullopt;
  return std::string(rows.text(0, 0));
}

// On a server the version is a function's result: a part of the schema,
// written in the schema step's transaction, and no table among the shop's.
int Database::schemaVersion() {
  if (!server_) return static_cast<int>(scalar("PRAGMA user_version").toInt64());
  // The first look after connecting takes what the connection's first exchange read.
  if (const std::optional<int> read = server_->takeFirstSchemaVersion()) return *read;
  const detail::ServerRows rows = server_->runNative(
      "SELECT substring(prosrc FROM '[0-9]+')::integer FROM pg_proc "
      "WHERE proname = 'kv_schema_version' AND pronamespace = 'public'::regnamespace");
  return rows.rows() > 0 ? static_cast<int>(rows.integer(0, 0).value_or(0)) : 0;
}

void Database::setSchemaVersion(int version) {
  if (!server_) return executeScript("PRAGMA user_version = " + std::to_string(version));
  server_->takeFirstSchemaVersion();  // no longer the version
  server_->runNative("CREATE OR REPLACE FUNCTION kv_schema_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT " +
                     std::to_string(version) + " $$");
}

void Database::rebuildTextIndexes() {
  if (server_) return;  // its indexes on text were always case-blind
  executeScript("SAVEPOINT kv_reindex");
  try {
    executeScript("REINDEX NOCASE");
  } catch (const RuntimeError&) {
    executeScript("ROLLBACK TO kv_reindex");
  }
  executeScript("RELEASE kv_reindex");
}

void Database::createUniqueIndex(const std::string& table, const std::string& field) {
  std::string index = "ux_" + table + "_" + field;
  for (char& c : index) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (server_) {
    // Text fields already compare without regard to case; numbers have no collation.
    server_->runNative("CREATE UNIQUE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " +
                       quoteIdentifier(lowerName(table)) + " (" + quoteIdentifier(lowerName(field)) + ")");
    server_->schemaChanged();
    return;
  }
  executeScript("CREATE UNIQUE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " + quoteIdentifier(table) +
                " (" + quoteIdentifier(field) + " COLLATE NOCASE)");
}

}  // namespace kelvaro
