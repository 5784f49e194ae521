// KeptFirstRow: the rows kept by the server connection.
#include "platform/data/kept_rows.h"

#include <span>

#include "platform/data/server.h"

namespace kelvaro {

namespace {

// Enough for the screens' rarely changed rows; past it the rows are read afresh.
constexpr std::size_t kRowsKept = 2000;

}  // namespace

std::optional<QueryRow> KeptFirstRow(Database& db, const std::string& table, const std::string& sql,
                                     const Params& params) {
  detail::ServerConnection* server = db.serverConnection();
  if (!server || db.inTransaction()) return FirstRow(db, sql, params);
  // Read ahead while the table's counter is not known yet: taken as read,
  // not kept (asking for the counter would cost the exchange the read saved).
  if (!server->countedNow(std::span(&table, 1)) && server->prefetchedWaiting(sql, params))
    return FirstRow(db, sql, params);
  // Counted before the read: a change committed meanwhile is read next time.
  const std::optional<Database::ChangeCounts> counted = db.tableChanges(std::span(&table, 1));
  if (!counted) return FirstRow(db, sql, params);
  std::string key = sql;
  for (const Variant& value : params) {
    key += '\0';
    key += std::to_string(static_cast<int>(value.kind())) + ":" + value.toTextOrEmpty();
  }
  auto& kept = server->keptRows();
  if (const auto it = kept.find(key); it != kept.end() && it->second.counted == counted->others) return it->second.row;
  std::optional<QueryRow> row = FirstRow(db, sql, params);
  if (kept.size() >= kRowsKept) kept.clear();
  kept[key] = {counted->others, row};
  return row;
}

}  // namespace kelvaro
