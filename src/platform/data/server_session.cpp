// ServerConnection's session: the connection made (the address checked, one
// terminal alone when asked), the session's settings and the fixed
// statements prepared in its first exchange, the connection made again after
// a drop, the dialect's functions made or renewed, and the shop's tables
// described.
#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string_view>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_address.h"
#include "platform/data/server_internal.h"
#include "platform/data/sql_text.h"

namespace kelvaro::detail {

namespace {

// The tables that have the change counter's trigger (tableChanges).
constexpr const char* kWatchedTables =
    "SELECT c.relname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
    "WHERE c.relnamespace = 'public'::regnamespace AND t.tgname = 'kv_count_change'";
// A table's columns in their order: name, type, default, in the primary key,
// the name as the schema wrote it (the column's comment: joined, as a
// function called for each of the shop's columns takes a new connection's
// first look about a millisecond longer), whether it compares without case.
constexpr const char* kColumnsSelect =
    "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
    "coalesce(i.indisprimary, false), coalesce(n.description, a.attname), "
    "coalesce(k.collname = 'kv_nocase', false) "
    "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
    "LEFT JOIN pg_collation k ON k.oid = a.attcollation "
    "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
    "LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary AND a.attnum = ANY (i.indkey) "
    "LEFT JOIN pg_description n ON n.objoid = a.attrelid AND n.classoid = 'pg_class'::regclass "
    "AND n.objsubid = a.attnum "
    "WHERE a.attnum > 0 AND NOT a.attisdropped AND ";
// Every table of the shop, as the first look describes them: names as the
// schema makes them (lower case), as a look-up by name finds them.
constexpr const char* kTablesWhere =
    "c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f') "
    "AND c.relname = lower(c.relname) ORDER BY c.relname, a.attnum";
constexpr const char* kSchemaVersion =
    "SELECT substring(prosrc FROM '[0-9]+')::integer FROM pg_proc "
    "WHERE proname = 'kv_schema_version' AND pronamespace = 'public'::regnamespace";
constexpr const char* kFunctionsCheck =
    "SELECT prosrc FROM pg_proc WHERE proname = 'kv_dialect_version' AND pronamespace = 'public'::regnamespace";

// A terminal of this computer counts as having the shop open for its whole
// run, not only while the server keeps its session: the database's list of
// running terminals (kv_meta.terminals) holds each process from its first
// connection until its last one closes (or the desktop ends on a signal),
// through a server restart that ends every session. Another computer's
// process can't be looked at: its entry counts while its session stands. An entry is the database's own (a copy of the database
// made with the server's tools names other terminals under another oid).
constexpr const char* kShopOid = "(SELECT oid FROM pg_database WHERE datname = current_database())";

// The other terminals that have the database open: the sessions of other
// connections, then the running terminals without one (the server lost
// their sessions), with the computer and process of each of these. The
// server shows a session's name cut to 63 bytes.
constexpr const char* kOtherTerminals =
    "SELECT coalesce(nullif(application_name, ''), 'a program') || ' at ' || coalesce(host(client_addr), "
    "'this computer'), NULL::text, NULL::integer, backend_start FROM pg_stat_activity WHERE datname = "
    "current_database() AND pid <> pg_backend_pid() AND backend_type = 'client backend' "
    "UNION ALL SELECT t.name || ', not connected now', t.host, t.pid, t.since FROM kv_meta.terminals t "
    "WHERE t.db = (SELECT oid FROM pg_database WHERE datname = current_database()) "
    "AND NOT (t.host = $1 AND t.pid = $2::integer) AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a "
    "WHERE a.datname = current_database() AND a.application_name = left(t.name, 63)) ORDER BY 4";

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

std::string Quoted(std::string_view text) {
  std::string literal = "'";
  for (const char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

// This process's connections that count in its entry, by address: the
// entry goes when the last of them closes. Never destroyed: a connection
// held by an object of static life closes after the process's statics made
// later than it are gone, and still counts itself out here.
std::map<std::string, int>& CountedConnections() {
  static auto* const counted = new std::map<std::string, int>;
  return *counted;
}

// The process's entry made or renewed under the session's name, and the
// commit marks of sessions gone for a day taken out; nothing while the
// database has no list yet (its functions are made after this) or the
// server takes no writes.
std::string EnterTerminalStatement() {
  return "DO $t$ BEGIN IF to_regclass('kv_meta.terminals') IS NOT NULL THEN INSERT INTO kv_meta.terminals "
         "(db, host, pid, name) VALUES (" + std::string(kShopOid) + ", " + Quoted(HostName()) + ", " +
         std::to_string(::getpid()) + ", current_setting('application_name')) ON CONFLICT (db, host, pid) DO "
         "UPDATE SET name = excluded.name; END IF; IF to_regclass('kv_meta.commit_marks') IS NOT NULL THEN DELETE "
         "FROM kv_meta.commit_marks m WHERE m.made < now() - interval '1 day' AND NOT EXISTS (SELECT 1 FROM "
         "pg_stat_activity a WHERE a.pid = m.pid); END IF; EXCEPTION WHEN read_only_sql_transaction OR "
         "insufficient_privilege THEN NULL; END $t$";
}

std::string LeaveTerminalStatement() {
  return "DELETE FROM kv_meta.terminals WHERE db = " + std::string(kShopOid) + " AND host = " + Quoted(HostName()) +
         " AND pid = " + std::to_string(::getpid());
}

bool ProcessEnded(std::int64_t pid) {
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

ServerConnection::ServerConnection(pg_conn* conn) : conn_(conn) {}

// The last connection of the process to the database takes its entry out of
// the running terminals: sent without waiting for the answer, which the
// server runs before it reads the connection's end. A connection already
// lost leaves the entry, for the next exclusive open on this computer to
// find its process ended.
ServerConnection::~ServerConnection() {
  if (!counted_.empty()) {
    auto& counted = CountedConnections();
    if (auto it = counted.find(counted_); it != counted.end() && --it->second == 0) {
      counted.erase(it);
      if (!broken_ && PQstatus(conn_) == CONNECTION_OK && PQpipelineStatus(conn_) == PQ_PIPELINE_OFF) {
        const std::string leave = (PQtransactionStatus(conn_) == PQTRANS_IDLE ? "" : "ROLLBACK; ") +
                                  LeaveTerminalStatement();
        if (PQsendQuery(conn_, leave.c_str()) == 1) PQflush(conn_);
      }
    }
  }
  PQfinish(conn_);
}

std::unique_ptr<ServerConnection> ServerConnection::connect(const std::string& address, bool exclusive,
                                                             const std::string& passwordFile,
                                                             std::vector<std::string> keptTables, bool setUp) {
  const std::string shown = shownAddress(address);
  // The address is shown and kept in settings: a password belongs in the
  // password file, readable by its owner only.
  if (holdsPassword(address))
    throw RuntimeError(err::kConnectionFailed,
                       "The database address " + shown +
                           " holds a password; put the password in the password file (ServerPassword.txt "
                           "beside the program, or ~/.pgpass) instead.",
                       kSource);
  const std::string connectTo = connectionAddress(address, passwordFile);
  char* problem = nullptr;
  PQconninfoOption* options = PQconninfoParse(connectTo.c_str(), &problem);
  if (!options) {
    const std::string text = invalidAddressText(address, problem ? problem : "");
    PQfreemem(problem);
    throw RuntimeError(err::kConnectionFailed, text, kSource);
  }
  PQconninfoFree(options);
  // No new connection gets through while a test holds every link: it waits
  // out its timeout.
  if (LinksHeld())
    throw RuntimeError(err::kConnectionFailed, "Could not connect to " + shown + " (timeout expired)", kSource);
  pg_conn* conn = PQconnectdb(connectTo.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    const std::string text = trimmed(PQerrorMessage(conn));
    PQfinish(conn);
    throw RuntimeError(err::kConnectionFailed, "Could not connect to " + shown + " (" + text + ")", kSource);
  }
  std::unique_ptr<ServerConnection> server(new ServerConnection(conn));
  server->conninfo_ = connectTo;
  for (std::string& table : keptTables) table = asciiLower(table);
  server->keptTables_ = std::move(keptTables);
  server->held_ = !setUp;
  server->sessionCurrent_ = server->configureSession();
  server->exclusive_ = exclusive;
  if (setUp) server->completeSetup();
  return server;
}

std::vector<ServerConnection::Result> ServerConnection::sendWithSetup(std::span<const Step> steps) {
  setupPending_ = false;
  const std::string watch = watchKeptTablesStatement();
  const std::string enter = EnterTerminalStatement();
  std::vector<Step> all = {{watch.c_str()}, {kWatchedTables}, {enter.c_str()}, {"", Step::Kind::Sync}};
  all.insert(all.end(), steps.begin(), steps.end());
  std::vector<Result> results = sendBatch(all);
  if (PQresultStatus(results[1].get()) == PGRES_TUPLES_OK) {
    const ServerRows watched(results[1].release());
    watched_.clear();
    for (int r = 0; r < watched.rows(); ++r) watched_.emplace(watched.text(r, 0));
  }
  results.erase(results.begin(), results.begin() + 4);
  return results;
}

void ServerConnection::completeSetup() {
  if (setUp_) return;
  ensureFunctions(sessionCurrent_);
  // What the session's setup held back (the kept tables' triggers, the
  // terminal's entry) goes in front of the next exchange, costing none of
  // its own; the list of running terminals made with the functions just
  // now takes the entry at once.
  if (std::exchange(held_, false)) {
    setupPending_ = true;
  } else if (!sessionCurrent_) {
    runNative(EnterTerminalStatement());
  }
  if (counted_.empty()) {
    counted_ = conninfo_;
    ++CountedConnections()[conninfo_];
  }
  setUp_ = true;
  if (exclusive_) requireNoOtherTerminal();
}

// Another terminal's connection that just closed leaves the server a moment
// later: it is looked for a few times over a short while. An entry without
// a session counts only for a process of this computer that still runs (it
// lost its session to a server restart); the entry of one that no longer
// runs (killed, or ended while the server was away), and that of another
// computer's terminal whose session the server no longer holds (ended
// without a word, its computer shut down), is taken out.
void ServerConnection::requireNoOtherTerminal() {
  const std::string host = HostName();
  const std::vector<std::string> own = {host, std::to_string(::getpid())};
  for (int look = 0;; ++look) {
    const ServerRows rows = runNative(kOtherTerminals, own);
    std::string others;
    for (int r = 0; r < rows.rows(); ++r) {
      const std::int64_t pid = rows.integer(r, 2).value_or(0);
      if (!rows.isNull(r, 1) && (rows.text(r, 1) != host || ProcessEnded(pid))) {
        runNative("DELETE FROM kv_meta.terminals WHERE db = " + std::string(kShopOid) +
                      " AND host = $1 AND pid = $2::integer",
                  {std::string(rows.text(r, 1)), std::to_string(pid)});
        continue;
      }
      others += (others.empty() ? "" : ", ") + std::string(rows.text(r, 0));
    }
    if (others.empty()) return;
    if (look == 10)
      throw RuntimeError(err::kLocked, "Could not use the database; another terminal has it open (" + others + ").",
                         kSource);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The kept tables' change triggers that are missing, made as watchTables
// makes them (one terminal at a time, each table given one counting as
// changed); nothing is locked when none is missing, nor before the change
// counters' function exists (a new database: a table's first use makes it).
std::string ServerConnection::watchKeptTablesStatement() const {
  std::string literal;
  for (const char c : TextArray(keptTables_)) literal += c == '\'' ? std::string("''") : std::string(1, c);
  const std::string missing =
      "SELECT c.relname FROM pg_class c WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' AND "
      "c.relname = ANY('" + literal + "'::text[]) AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = "
      "c.oid AND g.tgname = 'kv_count_change')";
  return "DO $d$ DECLARE missing text; BEGIN IF to_regprocedure('kv_meta.count_change()') IS NULL OR NOT EXISTS (" +
         missing + ") THEN RETURN; END IF; PERFORM pg_advisory_xact_lock(" + kFunctionsLock + "); FOR missing IN " +
         missing + " LOOP EXECUTE format('CREATE TRIGGER kv_count_change AFTER INSERT OR UPDATE OR DELETE OR "
         "TRUNCATE ON public.%I FOR EACH STATEMENT EXECUTE FUNCTION kv_meta.count_change()', missing); "
         "PERFORM pg_notify('" + kChangeChannel + "', missing); END LOOP; END $d$";
}

// The dialect's LIKE is an operator of the database's own schema, found
// before the server's; the session listens for the change counters'
// notices, and learns which tables have their trigger; a statement waits for another terminal's lock as long
// as a file's busy timeout, unless the address (options=-c lock_timeout=...)
// or the server's settings for the shop say otherwise; the terminal is named to the server (the address
// may name it itself), so that a restore can say who still has the database.
// No lock outlives a terminal cut off from the server: a session idle in a
// transaction, or whose terminal's host went away, is ended by the server
// within a few times a connection's bound (sessionBounds), and its locks
// with it. Asked in the same batch: whether the dialect's functions are
// current, and the session's start (a lost session is told by its process id
// and start); and the terminal is entered in the database's running terminals.
bool ServerConnection::configureSession() {
  // The new session's row of commit marks, under a name of 128 random bits.
  std::random_device random;
  markSession_.clear();
  for (int part = 0; part < 4; ++part) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random()));
    markSession_ += hex;
  }
  markTokens_ = 0;
  const std::string name = "Kelvaro on " + HostName() + " (process " + std::to_string(::getpid()) + ")";
  // A setting the address or the server's settings for the shop give is
  // kept: the server's settings read once (each read of them makes every
  // one of its settings' rows).
  std::string defaults = "('lock_timeout', '" + std::to_string(Database::kBusyTimeoutMs) + "')";
  for (const auto& [setting, value] : sessionBounds()) defaults += ", ('" + setting + "', '" + value + "')";
  const std::string settings =
      "SELECT set_config('search_path', 'public, pg_catalog', false), "
      "(SELECT count(set_config(w.name, w.value, false)) FROM pg_settings s JOIN (VALUES " + defaults +
      ") AS w(name, value) ON s.name = w.name WHERE s.source = 'default'), "
      "set_config('client_min_messages', 'warning', false), "
      "set_config('application_name', CASE current_setting('application_name') WHEN '' THEN $1 "
      "ELSE current_setting('application_name') END, false), "
      "(SELECT " + std::string(kSessionStart) + " FROM pg_stat_activity WHERE pid = pg_backend_pid())";
  const char* values[] = {name.c_str()};
  const std::string listen = std::string("LISTEN ") + kChangeChannel;
  // A connection whose database is still to be checked writes nothing yet.
  constexpr const char* kNothing = "DO $n$ BEGIN END $n$";
  const std::string watch = held_ ? kNothing : watchKeptTablesStatement();
  const std::string enter = held_ ? kNothing : EnterTerminalStatement();
  std::vector<Step> steps = {{settings.c_str(), Step::Kind::Run, 1, nullptr, values},
                             {kFunctionsCheck},
                             {listen.c_str()},
                             {watch.c_str()},
                             {kWatchedTables},
                             {enter.c_str()}};
  constexpr std::size_t kSettingsSteps = 6;
  // A first connection describes the shop's tables and reads its schema
  // version in the same exchange, after a sync of their own: a failure of
  // either leaves them to be asked when needed.
  const bool first = !tablesRead_;
  const std::string tables = std::string(kColumnsSelect) + kTablesWhere;
  if (first) {
    steps.push_back({"", Step::Kind::Sync});
    steps.push_back({tables.c_str()});
    steps.push_back({kSchemaVersion});
  }
  const std::size_t firstReads = kSettingsSteps + 1;
  // After a sync, the fixed statements prepared: one that fails leaves them
  // all sent as they are, and the settings made.
  steps.push_back({"", Step::Kind::Sync});
  for (const FixedStatement& fixed : kFixedStatements)
    steps.push_back({fixed.text, Step::Kind::Prepare, 0, nullptr, nullptr, fixed.name});
  fixedPrepared_ = false;
  // Never in front of a transaction begun and not yet sent (a connection
  // made again for it): the session's settings are the session's.
  std::vector<Result> results = sendBatch(steps);
  for (std::size_t i = 0; i < kSettingsSteps; ++i)
    if (PQresultStatus(results[i].get()) != (i == 2 || i == 3 || i == 5 ? PGRES_COMMAND_OK : PGRES_TUPLES_OK))
      raise(results[i].release(), steps[i].text);
  sessionStart_ = PQgetvalue(results[0].get(), 0, 4);
  const std::size_t fixedFrom = first ? firstReads + 3 : kSettingsSteps + 1;
  fixedPrepared_ = std::all_of(results.begin() + static_cast<std::ptrdiff_t>(fixedFrom), results.end(),
                               [](const Result& r) { return PQresultStatus(r.get()) == PGRES_COMMAND_OK; });
  if (first && PQresultStatus(results[firstReads].get()) == PGRES_TUPLES_OK &&
      PQresultStatus(results[firstReads + 1].get()) == PGRES_TUPLES_OK) {
    describeTables(ServerRows(results[firstReads].release()));
    tablesRead_ = true;
    const ServerRows version(results[firstReads + 1].release());
    firstSchemaVersion_ = version.rows() > 0 ? static_cast<int>(version.integer(0, 0).value_or(0)) : 0;
  }
  // A new session: the notices of the one before are lost, and every table
  // may have changed meanwhile.
  session_ = NewSessionNumber();
  setupPending_ = false;  // made by this session's own setup
  noticed_.clear();
  watched_.clear();
  const ServerRows watched(results[4].release());
  for (int r = 0; r < watched.rows(); ++r) watched_.emplace(watched.text(r, 0));
  return functionsCurrent(results[1].get());
}

// A connection the server dropped (it stopped, or the network failed) is
// made again by the next statement outside a transaction, or by a
// transaction's first exchange before anything of it went out, so the
// terminal carries on once the server is back; until then each step fails
// with 3151. A drop while the connection sat idle (a server restart, an
// ended session, a cut link) is seen on the socket before anything is sent:
// nothing can have been stored, and the step runs on the new connection.
void ServerConnection::reconnectWhenLost() {
  if (inTransaction_ && !beginPending_) return;
  // The server's last words and its end may come in two reads.
  for (int look = 0; look < 4 && !lost(); ++look) {
    pollfd ready{PQsocket(conn_), POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0 || PQconsumeInput(conn_) != 1) break;
  }
  if (!lost()) return;
  // A server that stopped answering is not asked again in the same step (it
  // would wait as long once more): the next step connects again. An answer
  // given up on a server that still answered is settled already: the next
  // statement goes out on a new connection.
  if (unanswered_ && silent_) throw RuntimeError(err::kConnectionFailed, unansweredText(), kSource);
  if (LinksHeld())
    throw RuntimeError(err::kConnectionFailed, "The connection to the database server was lost (timeout expired)",
                       kSource);
  PQreset(conn_);
  broken_ = false;
  unanswered_ = false;
  cutInTransaction_ = false;
  lastAsked_ = Session::Working;
  cutReason_.clear();
  lossReason_.clear();
  prepared_.clear();  // a new session has none
  watched_.clear();
  // The new session holds no ticket yet: its first exchange takes them.
  holdSteps_.clear();
  for (const std::int64_t ticket : heldTickets_) holdSteps_.push_back({ticket, true});
  preparedUse_.clear();
  if (PQstatus(conn_) != CONNECTION_OK)
    throw RuntimeError(err::kConnectionFailed,
                       "The connection to the database server was lost (" + trimmed(PQerrorMessage(conn_)) + ")",
                       kSource);
  configureSession();
}

// The dialect's functions are made (or replaced by a newer version) by the
// first terminal that opens the database, under a lock so that two terminals
// starting together don't both make them.
void ServerConnection::ensureFunctions(bool current) {
  if (current) return;
  runNative("BEGIN");
  try {
    runNative(std::string("SELECT pg_advisory_xact_lock(") + kFunctionsLock + ")");
    if (!functionsCurrent(runNative(kFunctionsCheck).result())) runNative(serverFunctionsScript());
    runNative("COMMIT");
  } catch (...) {
    PQclear(exec("ROLLBACK"));
    throw;
  }
}

bool ServerConnection::functionsCurrent(const pg_result* check) {
  return PQntuples(check) > 0 &&
         std::string_view(PQgetvalue(check, 0, 0)).find(serverFunctionsVersion()) != std::string_view::npos;
}

bool ServerConnection::lost() const { return broken_ || PQstatus(conn_) != CONNECTION_OK; }

bool ServerConnection::readAgainWhenLost() const { return !inTransaction_ && lost() && !(unanswered_ && silent_); }

void ServerConnection::noteLoss() {
  if (lossReason_.empty()) lossReason_ = trimmed(PQerrorMessage(conn_));
}

std::string ServerConnection::connectionError() const {
  return lossReason_.empty() ? trimmed(PQerrorMessage(conn_)) : lossReason_;
}


void ServerConnection::describeTables(const ServerRows& rows) {
  for (int r = 0; r < rows.rows(); ++r) {
    Table& described = tables_[std::string(rows.text(r, 0))];
    const bool inKey = rows.text(r, 4) == "t";
    const bool counter = inKey && rows.text(r, 3).starts_with("nextval(");
    described.fields.push_back({std::string(rows.text(r, 1)), std::string(rows.text(r, 2)),
                                std::string(rows.text(r, 5)), counter ? std::string() : std::string(rows.text(r, 3)),
                                inKey, rows.text(r, 6) == "t"});
    if (counter) described.counter = std::string(rows.text(r, 1));
  }
}

// Every table of the shop is described in one exchange at the first look
// (the connection's first, with its session's settings);
// a table made since (or a name that is none) is asked about alone.
const ServerConnection::Table& ServerConnection::table(const std::string& name) {
  const std::string key = asciiLower(name);
  if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  if (!tablesRead_) {
    describeTables(lookUpNative(std::string(kColumnsSelect) + kTablesWhere));
    tablesRead_ = true;
    if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  }
  const ServerRows rows = lookUpNative(std::string(kColumnsSelect) +
                                           "a.attrelid = to_regclass(quote_ident($1)) ORDER BY c.relname, a.attnum",
                                       {key});
  if (rows.rows() == 0)
    throw RuntimeError(err::kTableNotFound, "Cannot find the input table or query '" + name + "'.", kSource);
  tables_.erase(std::string(rows.text(0, 0)));
  describeTables(rows);
  return tables_.at(std::string(rows.text(0, 0)));
}

}  // namespace kelvaro::detail
