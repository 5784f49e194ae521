// ServerConnection's change notices: the change counts an operation starts
// from, the tables' change triggers made (one terminal at a time), and the
// notices of other terminals' commits taken from the connection.
#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/row_write_reason.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"
#include "platform/data/sql_text.h"

namespace kelvaro::detail {

// A number no session of the process had: the change counts of tables
// under it are new.
std::int64_t NewSessionNumber() {
  static std::atomic<std::int64_t> sessions{0};
  return ++sessions;
}

// A text array of the server's for the names.
std::string TextArray(const std::vector<std::string>& names) {
  std::string array = "{";
  for (const std::string& name : names) {
    if (array.size() > 1) array += ',';
    array += '"';
    for (const char c : name) {
      if (c == '"' || c == '\\') array += '\\';
      array += c;
    }
    array += '"';
  }
  return array + "}";
}

// The first read of an operation: a connection the server dropped since the
// last one is made again (the read is asked again on the new one).
Database::ChangeCounts ServerConnection::changeCounts() {
  const char* position = "SELECT (pg_current_wal_insert_lsn() - '0/0')::bigint";
  reconnectWhenLost();
  try {
    return {runNative(position).integer(0, 0).value_or(0), changes_};
  } catch (const RuntimeError&) {
    if (inTransaction_ || !lost() || !cutReason_.empty()) throw;
  }
  reconnectWhenLost();
  return {runNative(position).integer(0, 0).value_or(0), changes_};
}

namespace {

// How many of the named tables have the change counter's trigger; the
// names' array as a literal.
std::string TriggersQuery(const std::string& array) {
  return "SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid WHERE "
         "c.relnamespace = 'public'::regnamespace AND c.relname = ANY(" + array +
         "::text[]) AND t.tgname = 'kv_count_change'";
}

}  // namespace

std::optional<std::int64_t> ServerConnection::tableChanges(std::span<const std::string> tables) {
  std::vector<std::string> names;
  for (const std::string& table : tables) names.push_back(asciiLower(table));
  takeNotices();
  const bool watched = std::all_of(names.begin(), names.end(), [&](const std::string& n) { return watched_.contains(n); });
  // Not made inside a transaction, whose rollback would take them away.
  if (!watched && (inTransaction_ || !watchTables(names))) return std::nullopt;
  return noticedCount(names);
}

void ServerConnection::watchKeptTables() {
  if (inTransaction_) return;
  if (std::all_of(keptTables_.begin(), keptTables_.end(), [&](const std::string& t) { return watched_.contains(t); }))
    return;
  watchTables(keptTables_);
}

std::int64_t ServerConnection::noticedCount(const std::vector<std::string>& names) const {
  std::int64_t sum = 0;
  for (const std::string& name : names)
    if (const auto it = noticed_.find(name); it != noticed_.end()) sum += it->second;
  return (session_ << 40) + sum;
}

void ServerConnection::checkChangeReasoned(const ServerSql& sql) {
  if (sql.changesRows && WatchingEveryConnection()) CheckChangesReasoned(sql.dialect, {sql.writtenTable});
}

void ServerConnection::noteOwnWrite(const std::string& table) {
  if (table.empty()) {
    session_ = NewSessionNumber();
    return;
  }
  const std::string name = asciiLower(table);
  ++noticed_[name];
  // A plan kept from while the table was small (or said to be empty) may
  // read all of it for a row its index finds: a long import's statement
  // after each insert would then take time growing with the square of the
  // import. At each doubling of the rows this connection wrote there, the
  // statements naming it are planned again. At each doubling of the rows a
  // transaction wrote there, the table is analyzed in it first, with the
  // next exchange: the server's own vacuum counts none of the rows a
  // transaction under way added, and a table it then says is empty gets
  // plans that read a whole index for each row. The analyze's lock, held to
  // the end of the transaction, keeps that vacuum off the table meanwhile;
  // it is taken only when free, so that no other connection's vacuum or
  // analyze is waited for.
  constexpr std::int64_t kFirstPlanAgain = 256;
  const auto doubling = [](std::int64_t n) { return n >= kFirstPlanAgain && (n & (n - 1)) == 0; };
  const bool grown = inTransaction_ && doubling(++writtenInTransaction_[name]);
  if (doubling(++written_[name]) || grown) planAgainFor(name);
  if (!grown) return;
  // A table it can't analyze (another's, a name of no table) fails nothing.
  Queued analyze;
  const std::string quoted = "quote_ident(" + sqlLiteral(Variant(name)) + ")";
  analyze.text = "DO $kv$ BEGIN EXECUTE 'LOCK TABLE ' || " + quoted +
                 " || ' IN SHARE UPDATE EXCLUSIVE MODE NOWAIT'; EXECUTE 'ANALYZE ' || " + quoted +
                 "; EXCEPTION WHEN OTHERS THEN NULL; END $kv$";
  keepQueued(std::move(analyze));
}

// The socket is looked at without waiting: a notice another terminal's
// commit sent is there by now, and one still on its way is taken by the
// next operation. Notices that came with the answers of this connection's
// own exchanges wait in the client's queue.
void ServerConnection::takeNotices() {
  if (noticesTaken_) return;
  noticesTaken_ = true;
  if (!lost()) {
    pollfd ready{PQsocket(conn_), POLLIN, 0};
    if (::poll(&ready, 1, 0) > 0 && PQconsumeInput(conn_) != 1) noteLoss();
  }
  // This connection's own writes were counted as it made them.
  while (PGnotify* notice = PQnotifies(conn_)) {
    if (notice->be_pid != PQbackendPID(conn_)) ++noticed_[notice->extra];
    PQfreemem(notice);
  }
  // Found dropped: made again now, so that nothing kept from before the
  // drop is taken as current (its notices are lost).
  reconnectWhenLost();
}

// The server sends a session the notices waiting for it before it says it
// is ready for the next statement: those of every commit before this
// exchange have come with its answer.
void ServerConnection::takeNoticesNow() {
  if (inTransaction_) return;
  runNative("SELECT 1");
  noticesTaken_ = false;
  takeNotices();
}

bool ServerConnection::watchTables(const std::vector<std::string>& tables) {
  // Made by one terminal at a time, under the lock of the dialect's
  // functions, in one exchange with the server; each table given its
  // trigger counts as changed.
  std::string literal;
  for (const char c : TextArray(tables)) literal += c == '\'' ? std::string("''") : std::string(1, c);
  std::optional<ServerRows> made;
  try {
    made = runNative(std::string("BEGIN; SELECT pg_advisory_xact_lock(") + kFunctionsLock + ");" +
                     serverChangeCountersScript() +
                     "DO $d$ DECLARE missing text; BEGIN FOR missing IN SELECT c.relname FROM pg_class c "
                     "WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' AND c.relname = ANY('" +
                     literal +
                     "'::text[]) AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = c.oid AND g.tgname = "
                     "'kv_count_change') LOOP EXECUTE format('CREATE TRIGGER kv_count_change AFTER INSERT OR UPDATE OR "
                     "DELETE OR TRUNCATE ON public.%I FOR EACH STATEMENT EXECUTE FUNCTION kv_meta.count_change()', "
                     "missing); PERFORM pg_notify('" +
                     kChangeChannel + "', missing); END LOOP; END $d$; COMMIT;" + TriggersQuery("'" + literal + "'"));
  } catch (...) {
    PQclear(exec("ROLLBACK"));
    throw;
  }
  if (made->integer(0, 0) != static_cast<std::int64_t>(tables.size())) return false;
  watched_.insert(tables.begin(), tables.end());
  return true;
}

}  // namespace kelvaro::detail
