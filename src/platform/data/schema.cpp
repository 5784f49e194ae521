// Schema helpers of Database: existence checks, tables, fields, views and
// unique indexes. Text fields compare without regard to case.
#include <sqlite3.h>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/statement.h"

namespace kelvaro {

using detail::Statement;

namespace {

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

bool schemaObjectExists(Database& db, const char* type, const std::string& name) {
  return !db.scalar("SELECT 1 FROM sqlite_schema WHERE type = ? AND name = ? COLLATE NOCASE", {type, name})
              .isNull();
}

}  // namespace

bool Database::tableExists(const std::string& table) { return schemaObjectExists(*this, "table", table); }

bool Database::viewExists(const std::string& view) { return schemaObjectExists(*this, "view", view); }

std::vector<std::string> Database::fieldNames(const std::string& table) {
  Statement st(*this, "SELECT name FROM pragma_table_info(?)");
  st.bind({table});
  std::vector<std::string> names;
  while (st.step()) names.push_back(st.column(0).asText());
  if (names.empty()) throw RuntimeError(err::kItemNotFound, "Item not found in this collection: " + table, "DAO.TableDefs");
  return names;
}

bool Database::fieldExists(const std::string& table, const std::string& field) {
  return !scalar("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, field}).isNull();
}

void Database::addField(const std::string& table, const FieldDef& field) {
  Transaction tx(*this);
  executeScript("ALTER TABLE " + quoteIdentifier(table) + " ADD COLUMN " + columnDefinition(field));
  // SQLite gives existing rows the default; the original engine left them empty.
  if (!field.defaultValue.isEmpty() && !field.defaultValue.isNull())
    execute("UPDATE " + quoteIdentifier(table) + " SET " + quoteIdentifier(field.name) + " = NULL");
  tx.commit();
}

void Database::createTable(const std::string& table, const std::vector<FieldDef>& fields) {
  std::string sql = "CREATE TABLE " + quoteIdentifier(table) + " (";
  for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + columnDefinition(fields[i]);
  executeScript(sql + ")");
}

void Database::createView(const std::string& name, const std::string& selectSql) {
  executeScript("CREATE VIEW " + quoteIdentifier(name) + " AS " + detail::translateDialect(selectSql));
}

void Database::createUniqueIndex(const std::string& table, const std::string& field) {
  std::string index = "ux_" + table + "_" + field;
  for (char& c : index) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  executeScript("CREATE UNIQUE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " + quoteIdentifier(table) +
                " (" + quoteIdentifier(field) + " COLLATE NOCASE)");
}

}  // namespace kelvaro
