// Which tables a statement changes, as the engine tells it rather than its
// text: the statement's own rows updated or deleted, and the rows an insert
// replaces (REPLACE INTO, INSERT OR REPLACE, an upsert's DO UPDATE), however
// the text is spelled or built (adjacent literals, a tab after the keyword,
// a bracketed or schema-qualified name, a record set's own update).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace kelvaro {

class Database;

// The actions the authorizer reports while a statement is prepared, by
// table: rows updated or deleted, rows inserted.
struct TableActions {
  std::vector<std::string> changed, inserted;
};

// The tables (lower case, in the order the engine names them, each once)
// whose existing rows `sql` changes on the file `db`, told by SQLite's
// authorizer while it is prepared and, for an insert, by its program (a
// row deleted to make room: a replace or an upsert), without running it.
// The engine's own tables (sqlite_...) and the temporary schema are left
// out. Empty on a server (whose dialect names the one table a plain write
// writes) and for a statement the engine refuses. Not while a watch
// (below) lives on the connection.
std::vector<std::string> TablesChangedBy(Database& db, const std::string& sql);

// While it lives, every statement the file `db` runs (a record set's too,
// each time it runs, prepared anew or kept) that changes a table's rows is
// told to `changed`: its text and TablesChangedBy. One watch a connection;
// nothing on a server.
class TableChangeWatch {
 public:
  using Report = std::function<void(const std::string& sql, const std::vector<std::string>& tables)>;
  TableChangeWatch(Database& db, Report changed);
  ~TableChangeWatch();
  TableChangeWatch(const TableChangeWatch&) = delete;
  TableChangeWatch& operator=(const TableChangeWatch&) = delete;

 private:
  static int traced(unsigned kind, void* self, void* statement, void* text);
  sqlite3* handle_ = nullptr;
  Report changed_;
  TableActions* collecting_ = nullptr;  // the authorizer's collection, while a statement is worked out
  bool inside_ = false;  // working out a statement's tables: its own prepares are not traced
};

}  // namespace kelvaro
