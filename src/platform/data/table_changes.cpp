// The engine's own account of the tables a statement changes: the
// authorizer's actions while it is prepared, and its program's deletes.
#include "platform/data/table_changes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/data/database.h"

namespace kelvaro {

namespace {


std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void AddOnce(std::vector<std::string>& tables, std::string table) {
  if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(std::move(table));
}

// The authorizer: the actions of the statement being prepared, into the
// slot's collection while one is given.
int Collect(void* slot, int action, const char* table, const char*, const char* schema, const char*) {
  TableActions* into = *static_cast<TableActions**>(slot);
  if (!into || !table || (schema && std::string_view(schema) == "temp")) return SQLITE_OK;
  const std::string name = Lower(table);
  if (name.starts_with("sqlite_")) return SQLITE_OK;
  if (action == SQLITE_UPDATE || action == SQLITE_DELETE) AddOnce(into->changed, name);
  if (action == SQLITE_INSERT) AddOnce(into->inserted, name);
  return SQLITE_OK;
}

// Whether the statement's program deletes a stored row: an insert that does
// so replaces the row in its way (REPLACE, or an upsert's update). A delete
// from a cursor of its own working (a recursive query's queue) is none.
bool ProgramDeletes(sqlite3* handle, const std::string& sql) {
  sqlite3_stmt* explain = nullptr;
  const std::string text = "EXPLAIN " + sql;
  if (sqlite3_prepare_v2(handle, text.c_str(), static_cast<int>(text.size()), &explain, nullptr) != SQLITE_OK) {
    sqlite3_finalize(explain);
    return false;
  }
  bool deletes = false;
  std::vector<int> written;  // the cursors opened to write a table or an index
  while (!deletes && sqlite3_step(explain) == SQLITE_ROW) {
    const auto* opcode = reinterpret_cast<const char*>(sqlite3_column_text(explain, 1));
    if (!opcode) continue;
    const int cursor = sqlite3_column_int(explain, 2);
    if (std::string_view(opcode) == "OpenWrite") written.push_back(cursor);
    deletes = std::string_view(opcode) == "Delete" &&
              std::find(written.begin(), written.end(), cursor) != written.end();
  }
  sqlite3_finalize(explain);
  return deletes;
}

// The tables of `sql`, prepared with the authorizer collecting into `slot`.
std::vector<std::string> Changed(sqlite3* handle, const std::string& sql, TableActions*& slot) {
  TableActions actions;
  slot = &actions;
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
  sqlite3_finalize(statement);
  slot = nullptr;
  if (rc != SQLITE_OK) return {};
  std::vector<std::string> tables = std::move(actions.changed);
  if (!actions.inserted.empty() && ProgramDeletes(handle, sql))
    for (std::string& table : actions.inserted) AddOnce(tables, std::move(table));
  return tables;
}

}  // namespace

std::vector<std::string> TablesChangedBy(Database& db, const std::string& sql) {
  if (db.onServer() || !db.handle()) return {};
  sqlite3* handle = db.handle();
  // Setting an authorizer makes the connection's kept statements prepare
  // again at their next run.
  TableActions* slot = nullptr;
  sqlite3_set_authorizer(handle, Collect, &slot);
  std::vector<std::string> tables = Changed(handle, sql, slot);
  sqlite3_set_authorizer(handle, nullptr, nullptr);
  return tables;
}

TableChangeWatch::TableChangeWatch(Database& db, Report changed) : changed_(std::move(changed)) {
  if (db.onServer() || !db.handle()) return;
  handle_ = db.handle();
  // The authorizer stays for the watch's life, collecting only while a
  // statement run is worked out: set and cleared around a running
  // statement, it would make that statement prepare again without end.
  sqlite3_set_authorizer(handle_, Collect, &collecting_);
  sqlite3_trace_v2(
      handle_, SQLITE_TRACE_STMT,
      [](unsigned kind, void* self, void* statement, void* text) {
        return TableChangeWatch::traced(kind, self, statement, text);
      },
      this);
}

TableChangeWatch::~TableChangeWatch() {
  if (!handle_) return;
  sqlite3_trace_v2(handle_, 0, nullptr, nullptr);
  sqlite3_set_authorizer(handle_, nullptr, nullptr);
}

int TableChangeWatch::traced(unsigned kind, void* self, void* statement, void* text) {
  auto& watch = *static_cast<TableChangeWatch*>(self);
  if (kind != SQLITE_TRACE_STMT || watch.inside_ || !statement) return 0;
  // A trigger's statements come as comments ("-- ..."): the statement that
  // fired them is the one told.
  if (text && std::string_view(static_cast<const char*>(text)).starts_with("--")) return 0;
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  if (!sql) return 0;
  watch.inside_ = true;
  const std::vector<std::string> tables = Changed(watch.handle_, sql, watch.collecting_);
  watch.inside_ = false;
  if (!tables.empty()) watch.changed_(sql, tables);
  return 0;
}

}  // namespace kelvaro
