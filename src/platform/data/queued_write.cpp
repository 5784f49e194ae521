// QueueWrite, QueueInsert and Prefetch: on a server, the connection's queue
// of writes and its reads asked for ahead.
#include "platform/data/queued_write.h"

#include "platform/data/data_errors.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

void QueueWrite(Database& db, const std::string& sql, const Params& params, std::source_location from) {
  // Kept to the end of the function, so it covers the queued path and the direct run alike. The
  // default argument is evaluated at the call, so the file name is the caller's, not this one's.
  const detail::StatementFrom origin(from.file_name());
  if (detail::ServerConnection* server = db.serverConnection(); server && db.inTransaction() && server->queue(sql, params))
    return;
  db.execute(sql, params);
}

// An empty answer means the write is queued and its count unknown; 0 means it ran and changed no
// row. A caller must tell the two apart before comparing counts.
std::optional<std::int64_t> QueueCountedWrite(Database& db, const std::string& sql, const Params& params,
                                              std::source_location from) {
  const detail::StatementFrom origin(from.file_name());
  if (detail::ServerConnection* server = db.serverConnection(); server && db.inTransaction() && server->queue(sql, params))
    return std::nullopt;
  return db.execute(sql, params);
}

// The result object is shared with the connection, which fills it in a later exchange while the
// caller already holds the insert. When the queue refuses the statement, result_ stays empty and
// the insert runs at once.
QueuedInsert QueueInsert(Database& db, const std::string& sql, const Params& params, std::vector<std::string> returning) {
  QueuedInsert insert;
  insert.db_ = &db;
  if (detail::ServerConnection* server = db.serverConnection(); server && db.inTransaction()) {
    auto result = std::make_shared<detail::ServerConnection::InsertResult>();
    result->returning = std::move(returning);
    if (server->queueInsert(sql, params, result)) {
      insert.result_ = std::move(result);
      return insert;
    }
  }
  // An INSERT ... SELECT may add no row; the id is then left empty instead of being taken from
  // some earlier insert.
  if (db.execute(sql, params) > 0) insert.id_ = db.lastInsertId();
  return insert;
}

std::optional<std::int64_t> QueuedInsert::id() {
  if (!result_) return id_;
  // Only an unanswered insert forces the queue out. The flush fills the shared result, so known is
  // tested again below.
  if (!result_->known)
    if (detail::ServerConnection* server = db_->serverConnection()) server->flushQueued();
  // Tested before the general case, since known is false in both: here the change was stored and
  // only its answer is lost, so a caller must not take it for a failed write.
  if (!result_->known && result_->storedUnknown)
    throw StoredAnswerLost(err::kConnectionFailed,
                           "The connection to the database server was lost after the change was stored; what it "
                           "stored is shown once read again.",
                           "DAO.Database");
  if (!result_->known)
    throw RuntimeError(err::kConnectionFailed,
                       "The connection to the database server was lost before the new row's number came.",
                       "DAO.Database");
  return result_->id;
}

std::optional<std::vector<Variant>> QueuedInsert::returned() {
  // Calling id() first sends the queue if need be, and may raise its errors, so the fields are
  // looked at only once the answer is in.
  if (!result_ || !id()) return std::nullopt;
  // A caller reads the fields by their place in returning, so a list of another length is given as
  // none.
  if (result_->fields.size() != result_->returning.size()) return std::nullopt;
  return result_->fields;
}

void ReadBeforeTransaction(Database& db, const std::function<void()>& read) {
  detail::ServerConnection* server = db.serverConnection();
  if (!server || db.inTransaction()) return read();
  server->readWithoutReadsAhead(read);
}

bool QueueCheck(Database& db, const std::string& sql, const Params& params) {
  detail::ServerConnection* server = db.serverConnection();
  return server && db.inTransaction() && server->queueCheck(sql, params);
}

// Needs at least as many values as columns. With columns Name and Cost, values "Cups" and 5, alias
// "f." and number 3, it gives "f.Name COLLATE BINARY IS ?3 AND f.Cost IS ?4". IS is used because =
// is never true for Null. The values are appended, so numbered marks fit only if number is the
// place the first one takes in params.
std::string ValuesStandSql(std::span<const char* const> columns, std::span<const Variant> values, Params& params,
                          const std::string& alias, int number) {
  std::string sql;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Letter for letter whatever the column's own collation: "Cups" made
    // "cups" is a change. A number has no collation on a server.
    sql += (c ? " AND " : "") + alias + columns[c] + (values[c].isText() ? " COLLATE BINARY IS ?" : " IS ?") +
           (number > 0 ? std::to_string(number + static_cast<int>(c)) : "");
    params.push_back(values[c]);
  }
  return sql;
}

std::string RowStandsPredicate(std::span<const char* const> columns, const std::vector<Variant>& row, Params& params) {
  params.push_back(row[0]);
  // With the key alone there is nothing to follow the AND, so the condition ends here.
  if (columns.size() == 1) return std::string(columns[0]) + " = ?";
  return std::string(columns[0]) + " = ? AND " +
         ValuesStandSql(columns.subspan(1), std::span(row).subspan(1, columns.size() - 1), params);
}

// The order of params must follow the marks: where's values, the count, each row's values, where's
// values again, the count. For where "Id = ?" with 7 and one row (7, "Cups"), that is 7, 1, 7,
// "Cups", 7, 1. A row listed twice raises the count but is found once in the table, so the check
// would fail.
std::string RowsStandSql(const std::string& table, std::span<const char* const> columns, const std::string& where,
                         const Params& whereParams, const std::vector<std::vector<Variant>>& rows, Params& params) {
  const Variant count(static_cast<std::int64_t>(rows.size()));
  params.insert(params.end(), whereParams.begin(), whereParams.end());
  params.push_back(count);
  std::string sql = "SELECT 1 WHERE (SELECT count(*) FROM " + table + " WHERE " + where + ") = ?";
  // No rows read means the first count must be 0, which is the whole check; an empty OR list would
  // not be valid SQL.
  if (rows.empty()) return sql;
  // Each row read, as read, among those the condition picks: as many stand
  // as were read (a row read that left the picked ones while another came
  // in leaves the first count as it was). The rows read are found by their
  // keys first; the condition's values go again unless its marks are
  // numbered, which name the values given first (as a table's numbered
  // marks do).
  std::string standing;
  for (const std::vector<Variant>& row : rows)
    standing += (standing.empty() ? "(" : " OR (") + RowStandsPredicate(columns, row, params) + ")";
  // One numbered mark decides for the whole text, so a condition should number all its marks or
  // none. Numbered ones also need params empty on entry, as ?1 names the first value there.
  const auto numbered = [](const std::string& text) {
    for (std::size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + 1))
      if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return true;
    return false;
  };
  if (!numbered(where)) params.insert(params.end(), whereParams.begin(), whereParams.end());
  params.push_back(count);
  return sql + " AND (SELECT count(*) FROM " + table + " WHERE (" + standing + ") AND (" + where + ")) = ?";
}

namespace {

// The row's `write` (its key's condition given) in a transaction of its own
// (part of the caller's when one is under way), only while the row stands
// as read.
bool writeRowAsRead(Database& db, const std::string& table, std::span<const char* const> columns,
                    const std::vector<Variant>& read, const std::function<void(const std::string& key)>& write) {
  const std::string key = std::string(columns[0]) + " = ?";
  Params stands;
  const std::string standsSql = RowsStandSql(table, columns, key, {read[0]}, {read}, stands);
  // Read before the transaction opens, as inTransaction() could not tell the caller's from this
  // one afterwards.
  const bool outer = db.inTransaction();
  Database::Transaction t(db);
  // On a file the check runs now, under the write lock, against the row as
  // the window read it.
  if (!QueueCheck(db, standsSql, stands) && db.scalar(standsSql, stands).isNull()) return false;
  {
    RowWriteReason reason("the one write of a row as read");
    write(key);
  }
  try {
    t.commit();
  } catch (const RuntimeError& e) {
    // In a transaction of its own, a row changed meanwhile becomes false. Within the caller's, the
    // error must go on, because the caller's earlier writes are lost with it.
    if (outer || e.number() != err::kChangedMeanwhile) throw;
    return false;
  }
  return true;
}

}  // namespace

bool UpdateRowAsRead(Database& db, const std::string& table, std::span<const char* const> columns,
                     const std::vector<Variant>& read, const std::vector<ColumnSet>& set) {
  return writeRowAsRead(db, table, columns, read, [&](const std::string& key) {
    // With nothing to set, the check still runs, so the answer still tells whether the row stands.
    if (set.empty()) return;
    std::string sets;
    Params values;
    for (const ColumnSet& column : set) {
      sets += (sets.empty() ? "" : ", ") + column.assignment;
      values.insert(values.end(), column.values.begin(), column.values.end());
    }
    // The key's mark comes last in the UPDATE, after those of the assignments: "SET Cost = ? WHERE
    // Id = ?" takes 5, then 7.
    values.push_back(read[0]);
    QueueWrite(db, "UPDATE " + table + " SET " + sets + " WHERE " + key, values);
  });
}

bool DeleteRowAsRead(Database& db, const std::string& table, std::span<const char* const> columns,
                     const std::vector<Variant>& read) {
  return writeRowAsRead(db, table, columns, read,
                        [&](const std::string& key) { QueueWrite(db, "DELETE FROM " + table + " WHERE " + key, {read[0]}); });
}

void TakeChangeNotices(Database& db) {
  if (detail::ServerConnection* server = db.serverConnection()) server->takeNoticesNow();
}

void Prefetch(Database& db, const std::string& sql, const Params& params) {
  if (detail::ServerConnection* server = db.serverConnection()) server->prefetch(sql, params);
}

std::optional<Database::ChangeCounts> PrefetchTableChanges(Database& db, std::span<const std::string> tables) {
  try {
    return db.tableChanges(tables);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

bool PrefetchedRowsWait(Database& db, const std::string& sql, const Params& params) {
  const detail::ServerConnection* server = db.serverConnection();
  return server && server->prefetchedWaiting(sql, params);
}

void PrefetchUnlessWaiting(Database& db, const std::string& sql, const Params& params) {
  if (!PrefetchedRowsWait(db, sql, params)) Prefetch(db, sql, params);
}

PrefetchOnce::PrefetchOnce(std::unique_ptr<Database>& holder) : holder_(holder), held_(holder.get()) {
  if (held_ && held_->serverConnection()) held_->serverConnection()->askOnce(true);
}

PrefetchOnce::~PrefetchOnce() {
  // The holder is compared first: held_ may point to a database already replaced and destroyed,
  // and must not be followed then. The holder itself has to outlive this object, which keeps a
  // reference to it.
  if (held_ && holder_.get() == held_ && held_->serverConnection()) held_->serverConnection()->askOnce(false);
}

}  // namespace kelvaro
