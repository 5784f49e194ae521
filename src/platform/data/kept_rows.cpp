// KeptFirstRow: the rows kept by the server connection.
#include "platform/data/kept_rows.h"

#include <span>

#include "platform/data/queued_write.h"
#include "platform/data/server.h"

namespace kelvaro {

namespace {

// Enough for the screens' rarely changed rows; past it the rows are read afresh.
constexpr std::size_t kRowsKept = 2000;

std::string KeyOf(const std::string& sql, const Params& params) {
  std::string key = sql;
  for (const Variant& value : params) {
    key += '\0';
    key += std::to_string(static_cast<int>(value.kind())) + ":" + value.toTextOrEmpty();
  }
  return key;
}

// The row kept for the query while the table's count is still `counted`.
const std::optional<QueryRow>* Kept(detail::ServerConnection& server, const std::string& key, std::int64_t counted) {
  auto& kept = server.keptRows();
  const auto it = kept.find(key);
  return it != kept.end() && it->second.counted == counted ? &it->second.row : nullptr;
}

}  // namespace

std::optional<QueryRow> KeptFirstRow(Database& db, const std::string& table, const std::string& sql,
                                     const Params& params) {
  detail::ServerConnection* server = db.serverConnection();
  if (!server || db.inTransaction()) return FirstRow(db, sql, params);
  // Counted before the read: a change committed meanwhile is read next time.
  const std::optional<Database::ChangeCounts> counted = db.tableChanges(std::span(&table, 1));
  if (!counted) return FirstRow(db, sql, params);
  const std::string key = KeyOf(sql, params);
  if (const std::optional<QueryRow>* row = Kept(*server, key, counted->others)) return *row;
  std::optional<QueryRow> row = FirstRow(db, sql, params);
  auto& kept = server->keptRows();
  if (kept.size() >= kRowsKept) kept.clear();
  kept[key] = {counted->others, row};
  return row;
}

void PrefetchKeptFirstRow(Database& db, const std::string& table, const std::string& sql, const Params& params) {
  detail::ServerConnection* server = db.serverConnection();
  if (!server) return;
  const std::optional<Database::ChangeCounts> counted = PrefetchTableChanges(db, std::span(&table, 1));
  if (!counted || !Kept(*server, KeyOf(sql, params), counted->others)) Prefetch(db, sql, params);
}

}  // namespace kelvaro
