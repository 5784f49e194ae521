// Statement: a prepared statement of one Database, with Variant binding and
// reading: an SQLite statement, or on a server the statement's description,
// its values and, once stepped, its rows. Internal to the data layer.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/field_values.h"
#include "platform/data/server.h"
#include "platform/data/sql_text.h"

namespace kelvaro::detail {

// What a record set needs to know of a table: its fields in order, its
// counter (INTEGER PRIMARY KEY) and whether that counter never reuses ids.
struct TableInfo {
  struct Field {
    std::string name, type, defaultSql;
    bool key = false;
  };
  std::vector<Field> fields;
  std::string counter;
  bool autoIncrement = false;
};

// A record set's column: as the query names it, the table's field (empty for
// a read-only column), its affinity and default expression.
struct RecordsetColumn {
  std::string name;
  std::string sourceName;
  FieldAffinity affinity = FieldAffinity::Other;
  std::string defaultSql;
};

// How a record set over one table opens on a query text: its columns and the
// statements it reads keys and rows with. Found once while the schema is
// unchanged; opening the same query again skips the look at its columns.
struct KeysetPlan {
  std::vector<RecordsetColumn> columns;
  std::string table, counter, findSource, rowSelect;
  bool autoIncrement = false;
  std::string rangeSource;  // set: keys read a page at a time by range
  std::string keysSql;      // else: the statement listing every key,
  int keyIndex = 0;         // and the key's column in it
};

// Prepared statements of one connection kept for reuse, by their SQL text,
// while the database's schema is unchanged: opening a record set or running
// a statement again skips SQLite's parse and plan. The tables record sets
// described are kept with them.
struct StatementCache {
  struct Entry {
    sqlite3_stmt* stmt = nullptr;
    std::string sql;  // as translated
    std::vector<std::optional<FieldAffinity>> targets;
  };
  std::unordered_map<std::string, Entry> entries;
  std::unordered_map<std::string, TableInfo> tables;  // by lower-case name
  std::unordered_map<std::string, KeysetPlan> keysets;  // by the query's text
  sqlite3_stmt* schemaVersion = nullptr;  // PRAGMA schema_version
  std::int64_t version = -1;
  // The schema was looked at in this operation, and nothing this connection
  // did since can have changed it. Another connection's change is seen at
  // the next look: at the next operation, or as a transaction or a read
  // scope begins (inside which no other connection can change it).
  bool looked = false;
  // PRAGMA data_version, kept apart from the entries: its reading needs no
  // look at the schema first, which would take the file's read lock once more.
  sqlite3_stmt* dataVersion = nullptr;
  // A read scope's BEGIN DEFERRED and COMMIT, kept apart too: no schema
  // change touches them.
  sqlite3_stmt* beginRead = nullptr;
  sqlite3_stmt* commitRead = nullptr;

  ~StatementCache();
  void clear();
  // Drops every entry when the schema changed since the last look; once
  // an operation, until lookAgain.
  void checkSchema(sqlite3* db);
  void lookAgain() { looked = false; }
};

class Statement {
 public:
  // Prepares the first statement of sql (after dialect translation).
  Statement(Database& db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds params from parameter number `first`; the count must match exactly
  // when first is 1 and all parameters are given here. Texts are copied
  // unless `lent`: the caller's params then outlive this statement.
  void bind(const Params& params, int first = 1, bool lent = false);
  void bindOne(int index, const Variant& value, bool lent = false);
  // True when a row is ready; raises on failure.
  bool step();
  // Ready for another run; keeps bindings.
  void reset();
  int parameterCount() const;
  int columnCount() const;
  std::string columnName(int i) const;
  Variant column(int i) const;
  std::int64_t columnInt64(int i) const;
  bool isNull(int i) const;
  // The table field a column reads, through views and subqueries; nullopt
  // for an expression or a temporary table's column.
  std::optional<ColumnOrigin> origin(int i) const;
  // The column's type as a field of a read-only set's temporary copy.
  std::string copyType(int i) const;
  sqlite3_stmt* get() { return stmt_; }
  const std::string& sql() const { return sql_; }

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
  // The declared type of the field each parameter stands for, if known: the
  // value is bound in the form that field stores.
  std::vector<std::optional<FieldAffinity>> targets_;
  std::string key_;  // the SQL text as given, when it has no cache node
  // The cache's entry taken out while this statement is in use: its key is
  // the SQL text as given, and it goes back in as it is, with no copy.
  std::unordered_map<std::string, StatementCache::Entry>::node_type node_;
  const std::string& key() const { return node_ ? node_.key() : key_; }
  // On a server.
  const ServerColumns* columns_ = nullptr;
  int parameters_ = 0;
  Params values_;
  std::unique_ptr<ServerRows> rows_;
  int row_ = -1;
};

// A column of the statement's current row as a Variant.
Variant columnValue(sqlite3_stmt* stmt, int i);
// The same into `into`: a text value keeps its buffer.
void readColumn(sqlite3_stmt* stmt, int i, Variant& into);

// Counts the writes of every connection in this process (statements that
// may change data, scripts, rollbacks); rows a record set read ahead before
// a later write are read again.
std::uint64_t writeGeneration();
void noteWrite();

}  // namespace kelvaro::detail
