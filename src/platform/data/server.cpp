// ServerConnection: libpq connection, binding, results, the mapping of the
// server's failures to the file engine's error numbers, and transactions.
#include "platform/data/server.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/data/data_errors.h"
#include "platform/data/server_address.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"
#include "platform/value/numbers.h"

namespace kelvaro::detail {

namespace {

constexpr const char* kSource = "DAO.Database";
// The lock of the step that creates the dialect's functions (advisory), and
// the database's one write lock: a table of the server's schema kv_meta that
// every writing transaction locks (serverFunctionsScript makes it).
constexpr const char* kFunctionsLock = "7061746802";
// The write lock in two modes: a writer's excludes every other writer; an
// adder's (a transaction that only adds rows) excludes every writer but
// other adders. An adder that numbers its rows from those before first takes
// the numbering turn, which excludes only the others that number theirs: in
// line for it, such adders hold no writer back.
constexpr const char* kWriteLock = "LOCK TABLE kv_meta.write_turn IN EXCLUSIVE MODE";
constexpr const char* kAddersLock = "LOCK TABLE kv_meta.write_turn IN ROW EXCLUSIVE MODE";
constexpr const char* kNumberingLock = "LOCK TABLE kv_meta.number_turn IN EXCLUSIVE MODE";
// A ticket's turn, taken after the write lock in the adders' mode: one of
// the tables kv_meta.ticket_turn_0 ... _15, the ticket's ID modulo their
// count (serverFunctionsScript makes them). The adders of the ticket's
// lines share it; its one-ticket writer (a payment) takes it alone, so it
// waits only for adders of its own ticket, or of the few that share its
// table. A table lock, as the write lock, so that it is held before the
// transaction's snapshot is taken.
const char* TicketTurnLock(std::int64_t ticket, bool alone) {
  static const std::vector<std::string> locks = [] {
    std::vector<std::string> made;
    for (int turn = 0; turn < kTicketTurns; ++turn)
      for (const char* mode : {"ROW EXCLUSIVE", "EXCLUSIVE"})
        made.push_back("LOCK TABLE kv_meta.ticket_turn_" + std::to_string(turn) + " IN " + mode + " MODE");
    return made;
  }();
  const std::int64_t turn = (ticket % kTicketTurns + kTicketTurns) % kTicketTurns;
  return locks[static_cast<std::size_t>(2 * turn + (alone ? 1 : 0))].c_str();
}
constexpr int kRetries = 5;
constexpr const char* kBeginLocked = "BEGIN ISOLATION LEVEL REPEATABLE READ";
constexpr const char* kCommitUnsynced = "SET LOCAL synchronous_commit TO off";
constexpr const char* kTransactionId = "SELECT pg_current_xact_id()::text";
constexpr const char* kStepSavepoint = "SAVEPOINT kv_step";
constexpr const char* kStepRelease = "RELEASE SAVEPOINT kv_step";
// The statements of every transaction, each the same text each time: kept
// prepared from the session's start under a name of their own, so that the
// server parses and plans none of them again, and none under the write lock.
struct FixedStatement {
  const char* text;
  const char* name;
};
constexpr FixedStatement kFixedStatements[] = {
    {kBeginLocked, "kv_f0"},   {kCommitUnsynced, "kv_f1"}, {kNumberingLock, "kv_f2"}, {kWriteLock, "kv_f3"},
    {kAddersLock, "kv_f4"},    {kTransactionId, "kv_f5"},  {kStepSavepoint, "kv_f6"}, {kStepRelease, "kv_f7"},
    {"COMMIT", "kv_f8"},       {"BEGIN", "kv_f9"},         {kDurableMark, "kv_f10"},  {"ROLLBACK", "kv_f11"}};
// The prepared name of a fixed statement's text; null for any other.
const char* FixedName(const char* text) {
  for (const FixedStatement& fixed : kFixedStatements)
    if (std::strcmp(text, fixed.text) == 0) return fixed.name;
  return nullptr;
}
// The tables that have the change counter's trigger (tableChanges).
constexpr const char* kWatchedTables =
    "SELECT c.relname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
    "WHERE c.relnamespace = 'public'::regnamespace AND t.tgname = 'kv_count_change'";
constexpr const char* kFunctionsCheck =
    "SELECT prosrc FROM pg_proc WHERE proname = 'kv_dialect_version' AND pronamespace = 'public'::regnamespace";

struct StateRule {
  const char* state;  // SQLSTATE, or its class when two characters long
  int number;
};

// First matching rule wins.
constexpr StateRule kStateRules[] = {
    {"23505", err::kDuplicateKey},     {"23502", err::kFieldRequired},   {"40001", err::kLocked},
    {"40P01", err::kLocked},           {"55P03", err::kLocked},          {"25006", err::kReadOnly},
    {"42P01", err::kTableNotFound},    {"42703", err::kTooFewParameters}, {"42P07", err::kTableExists},
    {"42601", err::kSyntaxError},      {"XX001", err::kUnrecognizedFormat}, {"XX002", err::kUnrecognizedFormat},
    {"08", err::kConnectionFailed},    {"57P", err::kConnectionFailed},
    {"25P03", err::kConnectionFailed},  // the server ended a session idle in its transaction
};

// Whether each value of a statement of the dialect stands against a field of
// its one table (SET f = ?, WHERE f = ?, an insert's VALUES) or is cast to a
// type (CAST(? AS TEXT)): either gives the server the value's type.
bool everyValueTyped(const std::string& sql, std::size_t values) {
  std::string table;
  const std::vector<std::optional<std::string>> fields = parameterFields(sql, table);
  if (table.empty() || fields.size() != values) return false;
  const std::vector<SqlToken> tokens = tokenizeSql(sql);
  auto is = [&](std::size_t k, const char* word) {
    return k < tokens.size() && tokens[k].word && sameName(sql.substr(tokens[k].begin, tokens[k].end - tokens[k].begin), word);
  };
  auto ch = [&](std::size_t k) { return k < tokens.size() && !tokens[k].word ? sql[tokens[k].begin] : '\0'; };
  std::size_t value = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (ch(k) != '?') continue;
    const bool cast = k >= 2 && ch(k - 1) == '(' && is(k - 2, "cast") && is(k + 1, "as");
    if (value >= fields.size() || (!fields[value] && !cast)) return false;
    ++value;
  }
  return value == values;
}

// A number no session of the process had: the change counts of tables
// under it are new.
std::int64_t NewSessionNumber() {
  static std::atomic<std::int64_t> sessions{0};
  return ++sessions;
}

// A kept statement the server can't run as prepared any more: its result
// changed shape (another terminal altered its table), the server no longer
// has it, or it can't be planned again. The last: a whole-number field
// compared with a value under the case-blind collation (EmpID = ? COLLATE
// NOCASE) is taken when first planned, the value's type still open; planned
// again after the table's statistics changed (an ANALYZE, which the server's
// autovacuum runs by itself), the value's type is fixed as a number and the
// collation refused. Prepared again, it runs.
bool StalePrepared(const pg_result* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  return state && ((std::strcmp(state, "0A000") == 0 && message &&
                    std::strstr(message, "cached plan must not change result type")) ||
                   std::strcmp(state, "26000") == 0 ||
                   (std::strcmp(state, "42804") == 0 && message &&
                    std::strstr(message, "collations are not supported by type")));
}

bool retryable(const char* state) {
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0);
}

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string number(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return buf;
}

// A value as the text the server reads for it.
std::optional<std::string> boundText(const Variant& value) {
  switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return std::nullopt;
    case Variant::Kind::Integer: return std::to_string(value.asInteger());
    case Variant::Kind::Double: return number(value.asDouble());
    case Variant::Kind::Date: return number(value.asDate().serial);
    case Variant::Kind::Boolean: return value.asBoolean() ? "-1" : "0";
    case Variant::Kind::Text: return value.asText();
  }
  return std::nullopt;
}

// The server's type numbers (pg_type) the rows are read by.
constexpr unsigned kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
                   kNumeric = 1700;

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

}  // namespace

// --- Rows --------------------------------------------------------------------

ServerRows::ServerRows(pg_result* result) : result_(result) {
  const int columns = result_ ? PQnfields(result_) : 0;
  kinds_.reserve(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    switch (PQftype(result_, c)) {
      case kBool: kinds_.push_back(Kind::Bool); break;
      case kInt8: case kInt2: case kInt4: case kOid: kinds_.push_back(Kind::Integer); break;
      case kNumeric: kinds_.push_back(Kind::Numeric); break;
      case kFloat4: case kFloat8: kinds_.push_back(Kind::Real); break;
      default: kinds_.push_back(Kind::Text);
    }
  }
}
ServerRows::~ServerRows() { PQclear(result_); }
ServerRows::ServerRows(ServerRows&& other) noexcept : result_(other.result_), kinds_(std::move(other.kinds_)) {
  other.result_ = nullptr;
}
ServerRows& ServerRows::operator=(ServerRows&& other) noexcept {
  std::swap(result_, other.result_);
  std::swap(kinds_, other.kinds_);
  return *this;
}

int ServerRows::rows() const { return result_ ? PQntuples(result_) : 0; }
int ServerRows::columns() const { return static_cast<int>(kinds_.size()); }
std::string_view ServerRows::columnName(int column) const { return PQfname(result_, column); }
bool ServerRows::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string_view ServerRows::text(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

bool ServerRows::isTextColumn(int column) const { return kinds_[static_cast<std::size_t>(column)] == Kind::Text; }

std::optional<std::int64_t> ServerRows::integer(int row, int column) const {
  const Database::RowView::Stored v = stored(row, column);
  if (v.type != Database::RowView::Stored::Type::Integer) return std::nullopt;
  return v.integer;
}

namespace {

// A number as the server writes it: a short plain decimal read directly,
// the other forms ("1e+20", "Infinity", "NaN") by from_chars (many times
// faster than strtod, and as exact), anything else by strtod.
double ServerDouble(const char* text, std::size_t length) {
  if (const std::optional<double> plain = PlainDecimal(std::string_view(text, length))) return *plain;
  double value = 0;
  const auto [end, error] = std::from_chars(text, text + length, value);
  if (error == std::errc() && end == text + length) return value;
  return std::strtod(text, nullptr);
}

long long ServerInteger(const char* text, std::size_t length) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text, text + length, value);
  if (error == std::errc() && end == text + length) return value;
  return std::strtoll(text, nullptr, 10);
}

}  // namespace

Database::RowView::Stored ServerRows::stored(int row, int column) const {
  using Type = Database::RowView::Stored::Type;
  const char* text = PQgetvalue(result_, row, column);
  const auto length = static_cast<std::size_t>(PQgetlength(result_, row, column));
  // Null comes as an empty text: only an empty one can be Null.
  if (length == 0 && PQgetisnull(result_, row, column)) return {};
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case Kind::Bool: return {Type::Integer, text[0] == 't' ? 1 : 0, 0, {}};
    case Kind::Integer: return {Type::Integer, ServerInteger(text, length), 0, {}};
    case Kind::Numeric:
      // A whole numeric (a sum of whole numbers) reads as a whole number.
      if (!std::strpbrk(text, ".eEN")) return {Type::Integer, ServerInteger(text, length), 0, {}};
      return {Type::Real, 0, ServerDouble(text, length), {}};
    case Kind::Real: return {Type::Real, 0, ServerDouble(text, length), {}};
    case Kind::Text: break;
  }
  return {Type::Text, 0, 0, std::string_view(text, length)};
}

Variant ServerRows::value(int row, int column) const {
  using Type = Database::RowView::Stored::Type;
  const Database::RowView::Stored v = stored(row, column);
  switch (v.type) {
    case Type::Null: return Variant::null();
    case Type::Integer: return Variant(static_cast<long long>(v.integer));
    case Type::Real: return Variant(v.real);
    case Type::Text: break;
  }
  return Variant(std::string(v.text));
}

std::int64_t ServerRows::changed() const {
  const char* n = result_ ? PQcmdTuples(result_) : "";
  return *n ? std::strtoll(n, nullptr, 10) : 0;
}

// --- Connection ---------------------------------------------------------------

ServerConnection::ServerConnection(pg_conn* conn) : conn_(conn) {}

ServerConnection::~ServerConnection() { PQfinish(conn_); }

std::unique_ptr<ServerConnection> ServerConnection::connect(const std::string& address, bool exclusive,
                                                             const std::string& passwordFile,
                                                             std::vector<std::string> keptTables) {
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
  pg_conn* conn = PQconnectdb(connectTo.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    const std::string text = trimmed(PQerrorMessage(conn));
    PQfinish(conn);
    throw RuntimeError(err::kConnectionFailed, "Could not connect to " + shown + " (" + text + ")", kSource);
  }
  std::unique_ptr<ServerConnection> server(new ServerConnection(conn));
  server->conninfo_ = connectTo;
  for (std::string& table : keptTables)
    for (char& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  server->keptTables_ = std::move(keptTables);
  server->ensureFunctions(server->configureSession());
  if (exclusive) {
    // Another terminal's connection that just closed leaves the server a
    // moment later: it is looked for a few times over a short while.
    for (int look = 0;; ++look) {
      const std::int64_t others =
          server->runNative("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                            "AND pid <> pg_backend_pid() AND backend_type = 'client backend'")
              .integer(0, 0)
              .value_or(0);
      if (others == 0) break;
      if (look == 10) {
        const ServerRows rows = server->runNative(
            "SELECT string_agg(coalesce(nullif(application_name, ''), 'a program') || ' at ' || "
            "coalesce(host(client_addr), 'this computer'), ', ' ORDER BY backend_start) FROM pg_stat_activity "
            "WHERE datname = current_database() AND pid <> pg_backend_pid() AND backend_type = 'client backend'");
        throw RuntimeError(err::kLocked,
                           "Could not use the database; another terminal has it open (" +
                               std::string(rows.text(0, 0)) + ").",
                           kSource);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return server;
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
// current.
bool ServerConnection::configureSession() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const std::string name = "Kelvaro on " + std::string(host) + " (process " + std::to_string(::getpid()) + ")";
  // A setting the address or the server's settings for the shop give is kept.
  const auto unlessSet = [](const std::string& setting, const std::string& value) {
    return "set_config('" + setting + "', CASE (SELECT source FROM pg_settings WHERE name = '" + setting +
           "') WHEN 'default' THEN '" + value + "' ELSE current_setting('" + setting + "') END, false), ";
  };
  std::string settings = "SELECT set_config('search_path', 'public, pg_catalog', false), " +
                         unlessSet("lock_timeout", std::to_string(Database::kBusyTimeoutMs));
  for (const auto& [setting, value] : sessionBounds()) settings += unlessSet(setting, value);
  settings +=
      "set_config('client_min_messages', 'warning', false), "
      "set_config('application_name', CASE current_setting('application_name') WHEN '' THEN $1 "
      "ELSE current_setting('application_name') END, false)";
  const char* values[] = {name.c_str()};
  const std::string listen = std::string("LISTEN ") + kChangeChannel;
  const std::string watch = watchKeptTablesStatement();
  std::vector<Step> steps = {{settings.c_str(), Step::Kind::Run, 1, nullptr, values},
                             {kFunctionsCheck},
                             {listen.c_str()},
                             {watch.c_str()},
                             {kWatchedTables}};
  constexpr std::size_t kSettingsSteps = 5;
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
    if (PQresultStatus(results[i].get()) != (i == 2 || i == 3 ? PGRES_COMMAND_OK : PGRES_TUPLES_OK))
      raise(results[i].release(), steps[i].text);
  fixedPrepared_ = std::all_of(results.begin() + kSettingsSteps + 1, results.end(),
                               [](const Result& r) { return PQresultStatus(r.get()) == PGRES_COMMAND_OK; });
  // A new session: the notices of the one before are lost, and every table
  // may have changed meanwhile.
  session_ = NewSessionNumber();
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
  if (unanswered_) throw RuntimeError(err::kConnectionFailed, unansweredText(), kSource);
  PQreset(conn_);
  broken_ = false;
  cutReason_.clear();
  prepared_.clear();  // a new session has none
  watched_.clear();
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

ServerRows ServerConnection::runNative(const std::string& sql, const std::vector<std::string>& params) {
  return runNative(sql, params, true);
}

// A look-up in the server's catalog, with a transaction begun but nothing of
// it sent yet, goes in front of it (the catalog holds nothing of a
// transaction not sent): the transaction's opening, a query run ahead of it
// included, then fails with the statement that sends it, not inside a
// look-up that takes a missing table for an answer.
ServerRows ServerConnection::lookUpNative(const std::string& sql, const std::vector<std::string>& params) {
  return runNative(sql, params, !(beginPending_ && queued_.empty()));
}

ServerRows ServerConnection::runNative(const std::string& sql, const std::vector<std::string>& params, bool flush) {
  reconnectWhenLost();
  if (flush && (beginPending_ || !queued_.empty())) batch({});
  std::vector<const char*> values;
  for (const std::string& p : params) values.push_back(p.c_str());
  pg_result* result = params.empty() ? exec(sql.c_str())
                                     : execParams(sql.c_str(), static_cast<int>(values.size()), nullptr, values.data());
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) raise(result, sql);
  return ServerRows(result);
}

void ServerConnection::ResultFree::operator()(pg_result* result) const { PQclear(result); }

std::vector<ServerConnection::Result> ServerConnection::batch(std::span<const Step> steps) {
  if (beginPending_) reconnectWhenLost();  // nothing of the transaction went out yet
  const bool reading = !inTransaction_ && !prefetching_.empty() && !readsAheadHeld_;
  if (queued_.empty() && !reading) return beginPending_ ? beginWith(steps) : sendBatch(steps);
  // The queued writes go first: a failing one leaves the steps after it
  // unrun. Reads asked for ahead go last, outside a transaction.
  std::vector<Step> all(steps.begin(), steps.end());
  std::vector<Queued> taken;
  std::vector<std::vector<const char*>> values;
  takeQueued(all, taken, values);
  std::vector<BoundRead> reads;
  if (reading) takePrefetches(all, reads);
  const bool began = beginPending_;
  std::vector<Result> results = beginPending_ ? beginWith(all) : sendBatch(all);
  if (reading) keepPrefetched(results, reads);
  if (requeueStale(results, taken, began)) return batch(steps);
  checkQueued(results, taken, false);
  return results;
}

std::string ServerConnection::readKey(const std::string& sql, const Params& params) {
  std::string key = sql;
  for (const Variant& value : params) {
    key += '\0';
    key += std::to_string(static_cast<int>(value.kind())) + ":" + value.toTextOrEmpty();
  }
  return key;
}

// Only kept here: asking ahead never raises nor waits for the server.
void ServerConnection::prefetch(const std::string& sql, const Params& params) {
  prefetching_.emplace_back(sql, params);
}

void ServerConnection::takePrefetches(std::vector<Step>& steps, std::vector<BoundRead>& taken) {
  std::vector<std::pair<std::string, Params>> asked = std::move(prefetching_);
  prefetching_.clear();
  taken.clear();
  taken.reserve(asked.size());  // the steps point into them
  for (const auto& [sql, params] : asked) {
    // A read that can't go (no plain SELECT, the wrong values) is left to
    // its run, which says why.
    ServerSql* translation = nullptr;
    try {
      translation = &translated(sql);
    } catch (const RuntimeError&) {
      continue;
    }
    ServerSql& statement = *translation;
    if (statement.writes || static_cast<int>(params.size()) != statement.parameters) continue;
    BoundRead& read = taken.emplace_back();
    read.key = readKey(sql, params);
    read.text = statement.text;
    try {
      bindForSend(statement, params, read);
    } catch (const RuntimeError&) {
      taken.pop_back();
      continue;
    }
    read.preparedKey = preparedKey(read.text, read.types);
    read.name = preparedName(read.preparedKey);
    for (std::size_t j = 0; j + 1 < taken.size() && read.name.empty(); ++j)
      if (taken[j].preparedKey == read.preparedKey) read.name = taken[j].name;
    if (read.name.empty()) {
      read.preparing = true;
      read.name = newPreparedName();
    }
    ++statement.runs;
  }
  for (const BoundRead& read : taken) {
    const int count = static_cast<int>(read.pointers.size());
    steps.push_back({"", Step::Kind::Sync});
    if (read.preparing)
      steps.push_back({read.text.c_str(), Step::Kind::Prepare, count, read.types.data(), nullptr, read.name.c_str()});
    steps.push_back({"", Step::Kind::RunPrepared, count, nullptr, read.pointers.data(), read.name.c_str()});
  }
}

void ServerConnection::keepPrefetched(std::vector<Result>& results, std::vector<BoundRead>& taken) {
  if (taken.empty()) return;
  std::size_t steps = 0;
  for (const BoundRead& read : taken) steps += read.preparing ? 3 : 2;
  std::size_t at = results.size() - std::min(steps, results.size());
  const std::size_t first = at;
  for (const BoundRead& read : taken) {
    if (at >= results.size()) break;
    ++at;  // the sync's
    if (read.preparing && at < results.size() && PQresultStatus(results[at++].get()) == PGRES_COMMAND_OK)
      keepPrepared(read.preparedKey, read.name);
    if (at >= results.size()) break;
    pg_result* rows = results[at++].get();
    if (PQresultStatus(rows) == PGRES_TUPLES_OK) {
      prefetched_[read.key].emplace_back(results[at - 1].release());
    } else if (!read.preparing && PQresultStatus(rows) != PGRES_PIPELINE_ABORTED) {
      forgetPrepared(read.preparedKey);  // gone stale: the run prepares it again
    }
  }
  results.resize(first);
  taken.clear();
}

void ServerConnection::flushQueued() {
  if (inTransaction_ && (beginPending_ || !queued_.empty())) batch({});
}

// BEGIN and the write lock in front of the steps: a transaction costs no
// exchange of its own. Neither BEGIN, the commit's setting nor the lock
// takes a snapshot (a LOCK TABLE does not): the snapshot is taken by the
// statement after the lock, once it is held. It is let go as the transaction
// ends, inside its COMMIT or ROLLBACK, after the commit is visible and before
// the server signals the listening terminals of its notices, which the next
// writer does not wait for. When BEGIN or the lock fails the steps after it
// are undone with the transaction and the failure raised.
// Repeatable read is as strict as serializable here, without its predicate
// locks and commit-time checks: every transaction takes the lock before its
// snapshot and holds it to its end, so no two of them overlap, and each sees
// every one before it whole (they are serial). Adders overlap only one
// another, and they commute: each writes only rows of its own and reads
// none another adds, so any order of them gives the same rows. A
// one-ticket writer overlaps the adders and one-ticket writers of other
// tickets (those sharing its ticket's turn wait): it reads and writes only
// its ticket's rows and rows no adder writes, which no adder of another
// ticket reads but a new ticket's number (the day's highest), and the
// one-ticket writer reads nothing a new ticket writes, so the two are
// serial with the new ticket first. A write
// without the lock (a statement outside a transaction, at read committed)
// is no serializable transaction either way; a row it changed after the
// snapshot still fails a locked transaction's update of it (40001).
std::vector<ServerConnection::Result> ServerConnection::beginWith(std::span<const Step> steps) {
  beginPending_ = false;
  // Its commit does not wait for the disk under the lock (commit()); the
  // setting, which takes no snapshot either, is made before the lock is
  // asked for. Then the transaction's id, by which a commit whose answer is
  // lost is looked up.
  // A query run ahead of the transaction goes first, outside it (a sync
  // ends its own transaction), so that it holds no lock of the shop's.
  using Writes = Database::Transaction::Writes;
  std::vector<Step> all;
  const std::optional<AheadQuery> ahead = std::move(ahead_);
  ahead_.reset();
  if (ahead) {
    const int count = static_cast<int>(ahead->pointers.size());
    if (ahead->preparing)
      all.push_back({ahead->text.c_str(), Step::Kind::Prepare, count, ahead->types.data(), nullptr, ahead->name.c_str()});
    all.push_back({"", Step::Kind::RunPrepared, count, nullptr, ahead->pointers.data(), ahead->name.c_str()});
    all.push_back({"", Step::Kind::Sync});
  }
  const std::size_t begins = all.size();
  all.insert(all.end(), {{kBeginLocked}, {kCommitUnsynced}});
  if (writes_ == Writes::NumberedRows) all.push_back({kNumberingLock});
  all.push_back({writes_ == Writes::Any ? kWriteLock : kAddersLock});
  if (writes_ != Writes::Any && ticket_) all.push_back({TicketTurnLock(*ticket_, writes_ == Writes::OneTicket)});
  const std::size_t opening = all.size();
  all.push_back({kTransactionId});
  all.insert(all.end(), steps.begin(), steps.end());
  std::vector<Result> results = sendBatch(all);
  if (ahead) {
    if (ahead->preparing && PQresultStatus(results[0].get()) == PGRES_COMMAND_OK) keepPrepared(ahead->key, ahead->name);
    // Gone stale (the schema changed under it): prepared anew next time.
    if (!ahead->preparing && StalePrepared(results[0].get())) forgetPrepared(ahead->key);
  }
  for (std::size_t step = 0; step < opening; ++step) {
    const ExecStatusType wanted = step + 2 == begins   ? PGRES_TUPLES_OK
                                  : step + 1 == begins ? PGRES_PIPELINE_SYNC
                                                       : PGRES_COMMAND_OK;
    if (PQresultStatus(results[step].get()) != wanted) {
      rollback();
      raise(results[step].release(), step < begins ? ahead->text : std::string(all[step].text));
    }
  }
  noteTransaction(results[opening].get());
  results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(opening) + 1);
  return results;
}

// In the server's pipeline mode the steps and a sync go out in one write;
// the server skips the steps after a failing one up to the sync. A step
// whose result never came (the connection dropped) reads as failed.
std::vector<ServerConnection::Result> ServerConnection::sendBatch(std::span<const Step> steps) {
  std::vector<Result> results;
  results.reserve(steps.size());
  bool sent = PQenterPipelineMode(conn_) == 1;
  for (const Step& step : steps) {
    if (!sent) break;
    switch (step.kind) {
      case Step::Kind::Run:
        if (const char* fixed = step.count == 0 && fixedPrepared_ ? FixedName(step.text) : nullptr)
          sent = PQsendQueryPrepared(conn_, fixed, 0, nullptr, nullptr, nullptr, 0) == 1;
        else
          sent = PQsendQueryParams(conn_, step.text, step.count, step.types, step.values, nullptr, nullptr, 0) == 1;
        break;
      case Step::Kind::Prepare: sent = PQsendPrepare(conn_, step.name, step.text, step.count, step.types) == 1; break;
      case Step::Kind::RunPrepared:
        sent = PQsendQueryPrepared(conn_, step.name, step.count, step.values, nullptr, nullptr, 0) == 1;
        break;
      case Step::Kind::Describe: sent = PQsendDescribePrepared(conn_, "") == 1; break;
      case Step::Kind::Sync: sent = PQpipelineSync(conn_) == 1; break;
    }
  }
  sent = sent && PQpipelineSync(conn_) == 1;
  if (sent) {
    for (const Step& step : steps) {
      pg_result* result = nextResult();
      if (!result) break;
      results.emplace_back(result);
      // Each statement's result is followed by a null, a sync's is not.
      if (step.kind != Step::Kind::Sync)
        while (pg_result* more = nextResult()) PQclear(more);
    }
    if (results.size() == steps.size()) PQclear(nextResult());  // the sync's
  }
  if (PQexitPipelineMode(conn_) != 1) {
    // Results left unread (a dropped connection): read to the sync.
    for (int left = 4 * static_cast<int>(steps.size()) + 4; left > 0 && PQstatus(conn_) == CONNECTION_OK; --left) {
      pg_result* result = nextResult();
      const bool sync = result && PQresultStatus(result) == PGRES_PIPELINE_SYNC;
      PQclear(result);
      if (sync && PQexitPipelineMode(conn_) == 1) break;
    }
    // A connection left in the middle of a batch is lost: it is made again.
    broken_ = PQpipelineStatus(conn_) != PQ_PIPELINE_OFF;
  }
  while (results.size() < steps.size()) results.emplace_back(PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR));
  return results;
}

ServerSql& ServerConnection::translated(const std::string& sql) {
  auto it = translated_.find(sql);
  if (it != translated_.end()) return it->second;
  auto counterOf = [this](const std::string& name) -> std::string {
    try {
      return table(name).counter;
    } catch (const RuntimeError& e) {
      // No such table (a name of the statement's own); a failure to ask is
      // the statement's, never a table without a counter.
      if (e.number() != err::kTableNotFound) throw;
      return {};
    }
  };
  auto orderOf = [this](const std::string& name, const std::string& field) {
    try {
      for (const Table::Field& f : table(name).fields)
        if (sameName(f.name, field))
          return f.type != "text" ? FieldOrder::None : f.caseBlind ? FieldOrder::CaseBlind : FieldOrder::Plain;
    } catch (const RuntimeError& e) {
      if (e.number() != err::kTableNotFound) throw;
    }
    return FieldOrder::None;
  };
  std::string dialect = translateDialect(sql);
  ServerSql translated = serverDialect(
      inListOrder(dialect, [&](const std::string& name) { return !counterOf(name).empty(); }), counterOf, orderOf);
  translated.dialect = std::move(dialect);
  // The id an INSERT gives its row is returned by the statement itself.
  if (!translated.insertTable.empty()) {
    const std::string counter = counterOf(translated.insertTable);
    if (!counter.empty()) translated.text += " RETURNING " + quoteIdentifier(counter);
  }
  return translated_.emplace(sql, std::move(translated)).first->second;
}

const ServerColumns& ServerConnection::describe(const std::string& sql) {
  ServerSql& statement = translated(sql);
  if (!statement.columns) statement.columns = std::make_shared<const ServerColumns>(describeNative(statement.text));
  return *statement.columns;
}

// Prepares the statement unnamed and asks the server what it returns, in
// one batch. In a transaction a statement the server refuses undoes only
// itself.
ServerColumns ServerConnection::describeNative(const std::string& text, int depth) {
  reconnectWhenLost();
  const bool guarded = inTransaction_;
  const Step steps[] = {{kStepSavepoint},
                        {text.c_str(), Step::Kind::Prepare},
                        {"", Step::Kind::Describe},
                        {kStepRelease}};
  std::vector<Result> results = batch(guarded ? std::span<const Step>(steps) : std::span<const Step>(steps + 1, 2));
  for (Result& result : results) {
    if (PQresultStatus(result.get()) == PGRES_COMMAND_OK) continue;
    if (guarded) PQclear(exec("ROLLBACK TO SAVEPOINT kv_step; RELEASE SAVEPOINT kv_step"));
    raise(result.release(), text);
  }
  const Result described(results[guarded ? 2 : 1].release());
  const int n = PQnfields(described.get());
  std::vector<std::pair<unsigned, int>> unknown;
  for (int i = 0; i < n; ++i) {
    const std::pair<unsigned, int> key{PQftable(described.get(), i), PQftablecol(described.get(), i)};
    if (key.first != 0 && key.second > 0 && !origins_.contains(key)) unknown.push_back(key);
  }
  if (!unknown.empty()) findOrigins(unknown, depth);
  ServerColumns columns;
  for (int i = 0; i < n; ++i) {
    columns.names.emplace_back(PQfname(described.get(), i));
    columns.types.push_back(PQftype(described.get(), i));
    const std::pair<unsigned, int> key{PQftable(described.get(), i), PQftablecol(described.get(), i)};
    columns.origins.push_back(key.first != 0 && key.second > 0 ? origins_[key] : std::nullopt);
  }
  return columns;
}

// Columns of tables or views by the server's numbers: a table of the shop's
// schema names itself, a view the column of its own query.
void ServerConnection::findOrigins(const std::vector<std::pair<unsigned, int>>& columns, int depth) {
  std::string tables = "{", numbers = "{";
  for (const auto& [table, column] : columns) {
    tables += (tables.size() > 1 ? "," : "") + std::to_string(table);
    numbers += (numbers.size() > 1 ? "," : "") + std::to_string(column);
  }
  const ServerRows rows = runNative(
      "SELECT k.t, k.col, c.relname, c.relkind, n.nspname, a.attname, "
      "CASE WHEN c.relkind = 'v' THEN pg_get_viewdef(c.oid) END "
      "FROM unnest($1::oid[], $2::int2[]) AS k(t, col) JOIN pg_class c ON c.oid = k.t "
      "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.col",
      {tables + "}", numbers + "}"});
  for (const auto& key : columns) origins_[key] = std::nullopt;
  std::map<unsigned, ServerColumns> views;  // each view's query described once
  for (int r = 0; r < rows.rows(); ++r) {
    if (rows.text(r, 4) != "public") continue;
    const std::pair<unsigned, int> key{static_cast<unsigned>(rows.integer(r, 0).value_or(0)),
                                       static_cast<int>(rows.integer(r, 1).value_or(0))};
    if (rows.text(r, 3) == "r") {
      origins_[key] = ColumnOrigin{std::string(rows.text(r, 2)), std::string(rows.text(r, 5))};
    } else if (rows.text(r, 3) == "v" && depth < 8) {
      auto view = views.find(key.first);
      if (view == views.end()) view = views.emplace(key.first, describeNative(std::string(rows.text(r, 6)), depth + 1)).first;
      if (static_cast<std::size_t>(key.second) <= view->second.origins.size())
        origins_[key] = view->second.origins[static_cast<std::size_t>(key.second - 1)];
    }
  }
}

std::string declaredTypeOf(unsigned type) {
  switch (type) {
    case kBool: case kInt8: case kInt2: case kInt4: case kOid: return "INTEGER";
    case kFloat4: case kFloat8: case kNumeric: return "DOUBLE";
    default: return "TEXT COLLATE NOCASE";
  }
}

ServerRows ServerConnection::run(const std::string& sql, const Params& params) {
  if (!inTransaction_ && !prefetched_.empty()) {
    if (auto it = prefetched_.find(readKey(sql, params)); it != prefetched_.end()) {
      ServerRows rows = std::move(it->second.front());
      it->second.pop_front();
      if (it->second.empty()) prefetched_.erase(it);
      return rows;
    }
  }
  // The same read asked for ahead and not sent yet goes once, as this run
  // (the other reads asked for go with it); the answer the read ahead would
  // have given is a copy of this one. Sent twice, the server ran it twice.
  std::string key;
  std::size_t askedAhead = 0;
  if (!inTransaction_ && !prefetching_.empty()) {
    key = readKey(sql, params);
    askedAhead = std::erase_if(prefetching_, [&](const auto& asked) { return readKey(asked.first, asked.second) == key; });
  }
  ServerSql& statement = translated(sql);
  std::vector<std::optional<std::string>> values;
  std::vector<unsigned> numbers;
  bind(statement, params, values, numbers);
  ServerRows rows = execute(statement, values, numbers);
  if (!inTransaction_ && rows.result())
    for (; askedAhead > 0; --askedAhead)
      if (pg_result* copy = PQcopyResult(rows.result(), PG_COPYRES_ATTRS | PG_COPYRES_TUPLES))
        prefetched_[key].emplace_back(copy);
  return rows;
}

// A number that meets no field goes typed once the statement needs it, as
// execute() sends it.
void ServerConnection::bindForSend(ServerSql& statement, const Params& params, BoundValues& bound) {
  std::vector<unsigned> numbers;
  bind(statement, params, bound.values, numbers);
  bound.types = statement.parameterTypes;
  if (statement.numbersTyped)
    for (std::size_t i = 0; i < numbers.size() && i < bound.types.size(); ++i)
      if (numbers[i]) bound.types[i] = numbers[i];
  bound.types.resize(bound.values.size(), 0);
  bound.pointers.clear();
  for (const std::optional<std::string>& v : bound.values) bound.pointers.push_back(v ? v->c_str() : nullptr);
}

void ServerConnection::bind(ServerSql& statement, const Params& params, std::vector<std::optional<std::string>>& values,
                            std::vector<unsigned>& numbers) {
  if (static_cast<int>(params.size()) != statement.parameters)
    throw RuntimeError(err::kTooFewParameters,
                       "Wrong number of parameters. Expected " + std::to_string(statement.parameters) + ", given " +
                           std::to_string(params.size()) + ".",
                       kSource);
  if (!statement.targetsKnown && statement.parameters > 0) {
    std::string name;
    const std::vector<std::optional<std::string>> fields = parameterFields(statement.dialect, name);
    const Table* described = nullptr;
    if (!name.empty() && fields.size() == params.size()) {
      try {
        described = &table(name);
      } catch (const RuntimeError& e) {
        if (e.number() != err::kTableNotFound) throw;
      }
    }
    for (const std::optional<std::string>& field : fields) {
      std::optional<FieldAffinity> target;
      if (described && field)
        for (const Table::Field& f : described->fields)
          if (sameName(f.name, *field)) target = affinityOfDeclared(f.type);
      statement.targets.push_back(target);
    }
    if (statement.targets.size() != params.size()) statement.targets.assign(params.size(), std::nullopt);
    statement.targetsKnown = true;
  }
  values.clear();
  values.reserve(params.size());
  // Values go as text for the server to read by what they meet; a number
  // that meets nothing of a type (SELECT ?1 in a query of ids) goes as a
  // number when the text would not do (see execute).
  numbers.assign(params.size(), 0);
  for (std::size_t i = 0; i < params.size(); ++i) {
    const bool targeted = statement.targets.size() > i && statement.targets[i];
    values.push_back(boundText(targeted ? valueForField(*statement.targets[i], params[i], false) : params[i]));
    if (!targeted && params[i].kind() == Variant::Kind::Integer) numbers[i] = kInt8;
    if (!targeted && params[i].kind() == Variant::Kind::Double) numbers[i] = kFloat8;
  }
}

bool ServerConnection::queue(const std::string& sql, const Params& params) {
  return enqueue(sql, params, nullptr);
}

// The check's own failure is the server's kv_fail with no runtime number
// (KV000), which no function of the dialect raises: checkQueued tells it.
bool ServerConnection::queueCheck(const std::string& sql, const Params& params) {
  if (!inTransaction_) return false;
  ServerSql& statement = translated(sql);
  if (statement.writes || static_cast<int>(params.size()) != statement.parameters) return false;
  Queued queued;
  queued.text = "SELECT public.kv_fail(0, 'changed since it was read') WHERE NOT EXISTS (" + statement.text + ")";
  queued.types = statement.parameterTypes;
  queued.check = true;
  std::vector<unsigned> numbers;
  bind(statement, params, queued.values, numbers);
  if (statement.numbersTyped)
    for (std::size_t i = 0; i < numbers.size() && i < queued.types.size(); ++i)
      if (numbers[i]) queued.types[i] = numbers[i];
  if (keeps(statement)) queued.key = preparedKey(queued.text, queued.types);
  queued_.push_back(std::move(queued));
  return true;
}

void ServerConnection::readWithoutReadsAhead(const std::function<void()>& read) {
  const bool held = std::exchange(readsAheadHeld_, true);
  try {
    read();
  } catch (...) {
    readsAheadHeld_ = held;
    throw;
  }
  readsAheadHeld_ = held;
}

bool ServerConnection::queueInsert(const std::string& sql, const Params& params,
                                   std::shared_ptr<InsertResult> result) {
  return enqueue(sql, params, std::move(result));
}

bool ServerConnection::enqueue(const std::string& sql, const Params& params, std::shared_ptr<InsertResult> inserted) {
  if (!inTransaction_) return false;
  ServerSql& statement = translated(sql);
  // An insert goes only when its new id is read back with it.
  const bool insert = !statement.insertTable.empty();
  if (!statement.writes || statement.changesSchema || insert != (inserted != nullptr) ||
      static_cast<int>(params.size()) != statement.parameters)
    return false;
  if (insert && statement.text.find(" RETURNING ") == std::string::npos) return false;  // no counter
  Queued queued;
  queued.text = statement.text;
  queued.types = statement.parameterTypes;
  queued.inserted = inserted;
  if (inserted && !inserted->returning.empty()) {
    const std::vector<Table::Field>& fields = table(statement.insertTable).fields;
    for (const std::string& name : inserted->returning) {
      const auto field =
          std::find_if(fields.begin(), fields.end(), [&](const Table::Field& f) { return sameName(f.name, name); });
      if (field == fields.end()) return false;
      queued.text += ", " + quoteIdentifier(field->name);
    }
  }
  std::vector<unsigned> numbers;
  bind(statement, params, queued.values, numbers);
  // Run once, it has learnt the types its values go with; before, each value
  // must meet a field or be cast, which gives the server its type (else the
  // first run learns it). The fields are looked for in the statement as
  // written, where its values are still marks.
  if (statement.runs == 0 &&
      !std::all_of(statement.targets.begin(), statement.targets.end(), [](const auto& t) { return t.has_value(); }) &&
      !everyValueTyped(sql, params.size()))
    return false;
  if (statement.numbersTyped)
    for (std::size_t i = 0; i < numbers.size() && i < queued.types.size(); ++i)
      if (numbers[i]) queued.types[i] = numbers[i];
  if (keeps(statement)) queued.key = preparedKey(queued.text, queued.types);
  noteWrite();
  prefetched_.clear();
  noteOwnWrite(statement.writtenTable);
  // Counted as this connection's change now, not when its exchange answers:
  // a stamp of the counts taken after it, before the commit, holds after.
  ++changes_;
  queued_.push_back(std::move(queued));
  return true;
}

std::size_t ServerConnection::takeQueued(std::vector<Step>& steps, std::vector<Queued>& taken,
                                         std::vector<std::vector<const char*>>& values) {
  taken = std::move(queued_);
  queued_.clear();
  values.clear();
  for (const Queued& q : taken) {
    std::vector<const char*>& pointers = values.emplace_back();
    for (const std::optional<std::string>& v : q.values) pointers.push_back(v ? v->c_str() : nullptr);
  }
  // A kept write is prepared in this batch when the server lacks it (once,
  // for two of the same statement), then run by its name.
  for (std::size_t i = 0; i < taken.size(); ++i) {
    Queued& q = taken[i];
    if (q.key.empty()) continue;
    q.name = preparedName(q.key);
    for (std::size_t j = 0; j < i && q.name.empty(); ++j)
      if (taken[j].key == q.key) q.name = taken[j].name;
    q.preparing = q.name.empty();
    if (q.preparing) q.name = newPreparedName();
  }
  std::vector<Step> queuedSteps;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    Queued& q = taken[i];
    const int count = static_cast<int>(values[i].size());
    const unsigned* types = q.types.empty() ? nullptr : q.types.data();
    if (q.preparing) queuedSteps.push_back({q.text.c_str(), Step::Kind::Prepare, count, types, nullptr, q.name.c_str()});
    q.result = queuedSteps.size();
    if (q.name.empty())
      queuedSteps.push_back({q.text.c_str(), Step::Kind::Run, count, types, values[i].data()});
    else
      queuedSteps.push_back({"", Step::Kind::RunPrepared, count, nullptr, values[i].data(), q.name.c_str()});
  }
  steps.insert(steps.begin(), queuedSteps.begin(), queuedSteps.end());
  return queuedSteps.size();
}

// The first of the queued writes that failed, raised: the transaction is
// left failed, so that nothing after it is kept (rolled back at once when the
// batch was its COMMIT).
void ServerConnection::checkQueued(std::vector<Result>& results, const std::vector<Queued>& taken, bool ending) {
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const Queued& q = taken[i];
    // A statement the server took stays prepared, whatever came after it
    // (a rollback leaves it in place).
    if (q.preparing) {
      Result& prepared = results[q.result - 1];
      if (PQresultStatus(prepared.get()) == PGRES_COMMAND_OK) {
        keepPrepared(q.key, q.name);
      } else {
        if (ending) rollback();
        raise(prepared.release(), q.text);
      }
    }
    Result& result = results[q.result];
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      if (ending) rollback();
      // Stale, it fails this transaction only: the next run prepares it
      // again (DEALLOCATE is not run in a failed transaction, and the
      // server's statement stays unused).
      if (!q.preparing && !q.name.empty() && StalePrepared(result.get())) forgetPrepared(q.key);
      const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
      if (q.check && state && std::strcmp(state, "KV000") == 0)
        throw RuntimeError(err::kChangedMeanwhile,
                           "The rows the change rests on were changed by another user since they were read.", kSource);
      raise(result.release(), q.text);
    }
    const ServerRows rows(result.release());
    if (taken[i].inserted) {
      InsertResult& inserted = *taken[i].inserted;
      inserted.known = true;
      const int last = rows.rows() - 1;
      if (last >= 0 && rows.columns() == 1 + static_cast<int>(inserted.returning.size())) {
        inserted.id = rows.integer(last, 0);
        lastInsertId_ = inserted.id.value_or(lastInsertId_);
        for (int c = 1; c < rows.columns(); ++c) inserted.fields.push_back(rows.value(last, c));
      }
    }
  }
  const std::size_t steps = taken.empty() ? 0 : taken.back().result + 1;
  results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(steps));
}

bool ServerConnection::requeueStale(std::vector<Result>& results, std::vector<Queued>& taken, bool began) {
  if (!began) return false;
  const auto failed = std::find_if(taken.begin(), taken.end(), [&](const Queued& q) {
    const ExecStatusType status = PQresultStatus(results[q.result].get());
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
  });
  if (failed == taken.end() || failed->preparing || failed->name.empty() ||
      !StalePrepared(results[failed->result].get()))
    return false;
  // The statements prepared before it were taken; the transaction is undone
  // whole and sent again, the stale one prepared anew.
  for (const Queued& q : taken)
    if (&q != &*failed && q.preparing && PQresultStatus(results[q.result - 1].get()) == PGRES_COMMAND_OK)
      keepPrepared(q.key, q.name);
  const std::string key = failed->key;
  rollback();
  forgetPrepared(key);
  for (Queued& q : taken) {
    q.name.clear();
    q.preparing = false;
  }
  queued_ = std::move(taken);
  taken.clear();
  inTransaction_ = true;
  beginPending_ = true;
  prefetched_.clear();  // read before the transaction was sent again
  return true;
}

std::optional<std::vector<ServerRows>> ServerConnection::readTogether(std::span<const std::string> sqls) {
  if (inTransaction_) return std::nullopt;
  // Every one read ahead: taken, no exchange.
  if (std::all_of(sqls.begin(), sqls.end(), [&](const std::string& sql) { return prefetchedWaiting(sql, {}); })) {
    std::vector<ServerRows> rows;
    for (const std::string& sql : sqls) rows.push_back(run(sql, {}));
    return rows;
  }
  reconnectWhenLost();
  // Each query prepared (unless it is already) and run; one sync for all,
  // since a failure of any sends the caller to run them one by one.
  std::vector<std::string> keys(sqls.size()), names(sqls.size());
  std::vector<bool> preparing(sqls.size(), false);
  std::vector<Step> steps;
  steps.reserve(2 * sqls.size());
  for (std::size_t i = 0; i < sqls.size(); ++i) {
    ServerSql& statement = translated(sqls[i]);
    if (statement.parameters > 0 || statement.writes) return std::nullopt;
    ++statement.runs;
    keys[i] = preparedKey(statement.text, {});
    names[i] = preparedName(keys[i]);
    for (std::size_t j = 0; j < i && names[i].empty(); ++j)
      if (keys[j] == keys[i]) names[i] = names[j];
    if (names[i].empty()) {
      preparing[i] = true;
      names[i] = newPreparedName();
      steps.push_back({statement.text.c_str(), Step::Kind::Prepare, 0, nullptr, nullptr, names[i].c_str()});
    }
    steps.push_back({"", Step::Kind::RunPrepared, 0, nullptr, nullptr, names[i].c_str()});
  }
  std::vector<Result> results = batch(steps);
  std::size_t at = 0;
  std::vector<ServerRows> rows;
  bool allRead = true;
  for (std::size_t i = 0; i < sqls.size(); ++i) {
    if (preparing[i] && PQresultStatus(results[at++].get()) == PGRES_COMMAND_OK) keepPrepared(keys[i], names[i]);
    pg_result* read = results[at++].get();
    if (PQresultStatus(read) != PGRES_TUPLES_OK) {
      // A kept statement gone stale (another terminal altered its table) is
      // prepared again by the caller's own run; one the failure of another
      // left unrun stays.
      if (!preparing[i] && PQresultStatus(read) != PGRES_PIPELINE_ABORTED) forgetPrepared(keys[i]);
      allRead = false;
      continue;
    }
    rows.emplace_back(results[at - 1].release());
  }
  if (!allRead) return std::nullopt;
  return rows;
}

ServerRows ServerConnection::execute(const ServerSql& sql, const std::vector<std::optional<std::string>>& values,
                                     const std::vector<unsigned>& numbers) {
  std::vector<const char*> pointers;
  pointers.reserve(values.size());
  for (const std::optional<std::string>& v : values) pointers.push_back(v ? v->c_str() : nullptr);
  auto failed = [](pg_result* r) {
    const ExecStatusType status = PQresultStatus(r);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
  };
  reconnectWhenLost();
  // A value the statement never uses, or uses only where any type would do,
  // leaves the server without its type: it is then sent as text, as the
  // file takes it.
  std::vector<unsigned> types = sql.parameterTypes;
  if (sql.numbersTyped)
    for (std::size_t i = 0; i < numbers.size() && i < types.size(); ++i)
      if (numbers[i]) types[i] = numbers[i];
  // In a transaction a failing statement undoes only itself, as on the file:
  // the transaction goes on (a duplicate key leaves an added row open). The
  // savepoint, the statement and the savepoint's release go in one batch.
  // A statement run before on this connection is kept prepared, so that the
  // server parses and plans it once: it is prepared in the same batch that
  // runs it.
  const bool keep = keeps(sql);
  std::string key;           // the prepared statement the last send ran, "" for none
  auto send = [&]() -> pg_result* {
    const int count = static_cast<int>(pointers.size());
    const unsigned* typed = types.empty() ? nullptr : types.data();
    key.clear();
    if (!inTransaction_ && !keep && (prefetching_.empty() || readsAheadHeld_))
      return execParams(sql.text.c_str(), count, typed, pointers.data());
    std::string name;
    bool preparing = false;
    if (keep) {
      key = preparedKey(sql.text, types);
      name = preparedName(key);
      preparing = name.empty();
      if (preparing) name = newPreparedName();
    }
    std::vector<Step> steps;
    if (inTransaction_) steps.push_back({kStepSavepoint});
    if (preparing) steps.push_back({sql.text.c_str(), Step::Kind::Prepare, count, typed, nullptr, name.c_str()});
    if (keep)
      steps.push_back({"", Step::Kind::RunPrepared, count, nullptr, pointers.data(), name.c_str()});
    else
      steps.push_back({sql.text.c_str(), Step::Kind::Run, count, typed, pointers.data()});
    const std::size_t ran = steps.size() - 1;
    if (inTransaction_) steps.push_back({kStepRelease});
    std::vector<Result> results = batch(steps);
    std::size_t first = 0;
    while (first < ran && !failed(results[first].get())) ++first;
    const bool done = first == ran && !failed(results[ran].get());
    if (!done && inTransaction_) PQclear(exec("ROLLBACK TO SAVEPOINT kv_step; RELEASE SAVEPOINT kv_step"));
    // Kept only when the server took it (a step after a failing one is not
    // run at all); a rollback leaves a prepared statement in place.
    if (preparing && PQresultStatus(results[ran - 1].get()) == PGRES_COMMAND_OK) keepPrepared(key, name);
    return results[done ? ran : first].release();
  };
  bool preparedAgain = false;
  auto once = [&] {
    for (;;) {
      pg_result* r = send();
      const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
      const char* message = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      if (failed(r) && StalePrepared(r) && !key.empty() && !preparedAgain) {
        PQclear(r);
        forgetPrepared(key);
        preparedAgain = true;
        continue;
      }
      const char* at = message ? std::strchr(message, '$') : nullptr;
      const int n = at ? std::atoi(at + 1) : 0;
      const bool mismatch = state && (std::strcmp(state, "42883") == 0 || std::strcmp(state, "42804") == 0);
      if (failed(r) && mismatch && !sql.numbersTyped &&
          std::any_of(numbers.begin(), numbers.end(), [](unsigned t) { return t != 0; })) {
        PQclear(r);
        sql.numbersTyped = true;
        sql.parameterTypes.resize(pointers.size(), 0);
        types = sql.parameterTypes;
        for (std::size_t i = 0; i < numbers.size(); ++i)
          if (numbers[i]) types[i] = numbers[i];
        continue;
      }
      // Indeterminate (42P18) or, used both as a value and in a test, ambiguous (42P08).
      const bool untyped = state && (std::strcmp(state, "42P18") == 0 || std::strcmp(state, "42P08") == 0);
      if (!failed(r) || !untyped || n < 1 ||
          n > static_cast<int>(pointers.size()) || (!types.empty() && types[static_cast<std::size_t>(n - 1)] != 0))
        return r;
      PQclear(r);
      types.resize(pointers.size(), 0);
      types[static_cast<std::size_t>(n - 1)] = 25;  // text
      sql.parameterTypes.resize(pointers.size(), 0);
      sql.parameterTypes[static_cast<std::size_t>(n - 1)] = 25;
    }
  };
  pg_result* result = nullptr;
  if (inTransaction_) {
    result = once();
  } else {
    // Alone, a statement is its own transaction: one that lost to another
    // terminal's is run again.
    for (int attempt = 0;; ++attempt) {
      result = once();
      // A read on a connection the server dropped since the last statement
      // is asked again on a new one (a write might have been done); one
      // whose answer was given up on has waited its bound.
      if (failed(result) && !sql.writes && attempt == 0 && lost() && cutReason_.empty()) {
        PQclear(result);
        reconnectWhenLost();
        continue;
      }
      if (!failed(result) || attempt + 1 >= kRetries || !retryable(PQresultErrorField(result, PG_DIAG_SQLSTATE))) break;
      PQclear(result);
    }
  }
  if (sql.writes) {
    noteWrite();
    prefetched_.clear();  // rows read ahead may no longer be what the database holds
    noteOwnWrite(sql.writtenTable);
  }
  if (failed(result)) raise(result, sql.text);
  ServerRows rows(result);
  if (sql.writes) changes_ += rows.changed();
  if (!sql.insertTable.empty() && rows.rows() > 0 && rows.columns() == 1)
    lastInsertId_ = rows.integer(rows.rows() - 1, 0).value_or(lastInsertId_);
  if (sql.changesSchema) {
    // `sql` may be an entry of the translation cache the change empties.
    const std::vector<std::string> followUps = sql.followUps;
    schemaChanged();
    for (const std::string& followUp : followUps) runNative(followUp);
  }
  return rows;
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


std::string Lower(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

std::optional<std::int64_t> ServerConnection::tableChanges(std::span<const std::string> tables) {
  std::vector<std::string> names;
  for (const std::string& table : tables) names.push_back(Lower(table));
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

bool ServerConnection::prefetchedWaiting(const std::string& sql, const Params& params) const {
  return !inTransaction_ && prefetched_.contains(readKey(sql, params));
}

void ServerConnection::noteOwnWrite(const std::string& table) {
  if (table.empty()) session_ = NewSessionNumber();
  else ++noticed_[Lower(table)];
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
    if (::poll(&ready, 1, 0) > 0) PQconsumeInput(conn_);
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

void ServerConnection::script(const std::string& sql) {
  for (const std::string& statement : splitScript(sql)) {
    ServerSql translated = serverDialect(translateDialect(statement), [this](const std::string& name) {
      try {
        return table(name).counter;
      } catch (const RuntimeError& e) {
        if (e.number() != err::kTableNotFound) throw;
        return std::string();
      }
    });
    if (translated.parameters > 0)
      throw RuntimeError(err::kTooFewParameters, "A script takes no parameters.", kSource);
    execute(translated, {});
  }
}

void ServerConnection::raise(pg_result* result, const std::string& sql) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  std::string message = trimmed(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr);
  if (message.empty()) message = trimmed(PQerrorMessage(conn_));
  const std::string code = state ? state : "";
  PQclear(result);
  // The dialect's functions raise the runtime's own numbers (class KV).
  if (code.starts_with("KV")) throw RuntimeError(std::atoi(code.c_str() + 2), message, kSource);
  for (const StateRule& rule : kStateRules) {
    if (!code.starts_with(rule.state)) continue;
    const std::string description = err::describe(rule.number);
    throw RuntimeError(rule.number, (description.empty() ? "" : description + " (") + message +
                                        (description.empty() ? "" : ")"), kSource);
  }
  if (!cutReason_.empty()) throw RuntimeError(err::kConnectionFailed, unansweredText(), kSource);
  if ((code.empty() && PQstatus(conn_) != CONNECTION_OK) || broken_)
    throw RuntimeError(err::kConnectionFailed, "The connection to the database server was lost (" + message + ")",
                       kSource);
  raiseEngineFailure(message, sql, kSource);
}

// --- Prepared statements ---------------------------------------------------------

namespace {
// Statements kept prepared per connection: the screens' statements, with
// room to spare; the server keeps each one's parse tree and plans.
constexpr std::size_t kPreparedKept = 300;
}  // namespace

// From its second run on this connection a statement is kept prepared, so
// that the server parses and plans it once.
bool ServerConnection::keeps(const ServerSql& sql) { return sql.runs++ > 0 && !sql.changesSchema; }

std::string ServerConnection::preparedKey(const std::string& text, const std::vector<unsigned>& types) {
  std::string key = text;
  key += '\0';
  for (unsigned type : types) key += std::to_string(type) + ",";
  return key;
}

std::string ServerConnection::preparedName(const std::string& key) {
  const auto it = prepared_.find(key);
  if (it == prepared_.end()) return {};
  preparedUse_.splice(preparedUse_.begin(), preparedUse_, it->second.use);
  return it->second.name;
}

void ServerConnection::keepPrepared(const std::string& key, std::string name) {
  // Prepared twice in one batch (queued, and run): the last is kept, the
  // other stays on the server unused.
  if (const auto it = prepared_.find(key); it != prepared_.end()) preparedUse_.erase(it->second.use);
  preparedUse_.push_front(key);
  prepared_[key] = {std::move(name), preparedUse_.begin()};
  if (prepared_.size() > kPreparedKept) forgetPrepared(std::string(preparedUse_.back()));
}

// DEALLOCATE is not undone by a rollback; on a failed transaction it is not
// run, and the statement stays on the server unused (its name is not given
// again).
void ServerConnection::forgetPrepared(const std::string& key) {
  const auto it = prepared_.find(key);
  if (it == prepared_.end()) return;
  PQclear(exec(("DEALLOCATE " + it->second.name).c_str()));
  preparedUse_.erase(it->second.use);
  prepared_.erase(it);
}

// --- Transactions ---------------------------------------------------------------

// The write lock and BEGIN go with the transaction's first statement
// (beginWith); a transaction that sends none costs nothing.
void ServerConnection::begin(Database::Transaction::Writes writes, const Database::Transaction::Ahead* ahead,
                             std::optional<std::int64_t> ticket) {
  reconnectWhenLost();
  ahead_.reset();
  if (ahead) {
    ServerSql& statement = translated(ahead->sql);
    AheadQuery& query = ahead_.emplace();
    bindForSend(statement, ahead->params, query);
    query.text = statement.text;
    query.key = preparedKey(query.text, query.types);
    query.name = preparedName(query.key);
    query.preparing = query.name.empty();
    if (query.preparing) query.name = newPreparedName();
  }
  inTransaction_ = true;
  beginPending_ = true;
  // A one-ticket writer not given its ticket writes as any other.
  writes_ = writes == Database::Transaction::Writes::OneTicket && !ticket ? Database::Transaction::Writes::Any : writes;
  ticket_ = ticket;
}

// ROLLBACK, which lets go of the write lock. (A session that ends lets go of
// its transaction: one cut off in its transaction is ended by the server,
// see configureSession.)
void ServerConnection::rollback() {
  beginPending_ = false;
  queued_.clear();
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) {
    const Step steps[] = {{"ROLLBACK"}};
    batch(steps);
  }
  inTransaction_ = false;
}

// COMMIT lets go of the write lock, also when it fails. The lock serialises
// the transactions, not their syncs to the disk: the COMMIT under it returns
// once the commit is written to the server's log, and is visible, without
// waiting for the disk; a transaction of its own after it, in the same
// exchange (a mark written to the log), returns once the log is on the disk
// up to it, the commit's included, and only then is the commit done. Those
// waits of all the terminals go together: the server syncs its log once for
// all of them. Nothing is said stored before it is on the disk (a commit the
// server could not be asked to make durable is not known).
void ServerConnection::commit() {
  if (beginPending_ && queued_.empty()) {
    beginPending_ = false;
    inTransaction_ = false;
    return;
  }
  // Nothing of the transaction went out yet: a connection dropped meanwhile
  // is made again first.
  if (beginPending_) reconnectWhenLost();
  // The writes queued go in the same exchange, in front of COMMIT; a failing
  // one leaves COMMIT unrun.
  std::vector<Step> steps = {{"COMMIT"}};
  std::vector<Queued> taken;
  std::vector<std::vector<const char*>> values;
  takeQueued(steps, taken, values);
  steps.insert(steps.end(), {{"", Step::Kind::Sync}, {"BEGIN"}, {kDurableMark}, {"COMMIT"}});
  // Reads asked for ahead go after the commit, and see it.
  std::vector<BoundRead> reads;
  const bool reading = !prefetching_.empty();
  if (reading) takePrefetches(steps, reads);
  // The whole transaction may go in this exchange, its id with it: a loss of
  // its answers after COMMIT went out can't be looked up.
  const bool sending = !lost();
  const auto notKnown = [&] {
    inTransaction_ = false;
    return CommitNotKnown(err::kConnectionFailed,
                          "The connection to the database server was lost (" +
                              (cutReason_.empty() ? trimmed(PQerrorMessage(conn_)) : cutReason_) +
                              ") before it said whether the transaction was committed.",
                          kSource);
  };
  const bool began = beginPending_;
  std::vector<Result> results;
  try {
    results = beginPending_ ? beginWith(steps) : sendBatch(steps);
  } catch (const RuntimeError& e) {
    if (sending && lost() && e.number() == err::kConnectionFailed) throw notKnown();
    throw;
  }
  if (reading) keepPrefetched(results, reads);
  const bool durable = PQresultStatus(results.back().get()) == PGRES_COMMAND_OK;
  results.resize(results.size() - 4);  // the sync's and the durable mark's
  if (lost() && sending && transactionId_.empty())
    for (const Result& result : results) {
      const ExecStatusType status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw notKnown();
    }
  if (lost() && !transactionId_.empty()) {
    // The answers went with the connection, perhaps after the server stored
    // the transaction: it is asked before anything is said. A queued
    // insert's id that came before the loss is kept.
    for (const Queued& q : taken) {
      if (q.result >= results.size()) break;
      const pg_result* inserted = results[q.result].get();
      if (q.inserted && PQresultStatus(inserted) == PGRES_TUPLES_OK && PQntuples(inserted) > 0 &&
          PQnfields(inserted) == 1) {
        q.inserted->known = true;
        q.inserted->id = std::strtoll(PQgetvalue(inserted, PQntuples(inserted) - 1, 0), nullptr, 10);
      }
    }
    for (Result& result : results) {
      const ExecStatusType status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return settleLostCommit(result.release());
    }
  }
  if (requeueStale(results, taken, began)) return commit();
  checkQueued(results, taken, true);
  if (PQresultStatus(results[0].get()) != PGRES_COMMAND_OK) {
    rollback();
    raise(results[0].release(), "COMMIT");
  }
  inTransaction_ = false;
  // Committed, its durable mark's answer lost: the mark is made on a new
  // connection, or the commit is not known to be on the disk.
  if (!durable && !askAside(kDurableMark)) throw notKnown();
}

bool ServerConnection::transactionFailed() const {
  return !beginPending_ && PQtransactionStatus(conn_) != PQTRANS_INTRANS;
}

bool ServerConnection::lost() const { return broken_ || PQstatus(conn_) != CONNECTION_OK; }

// --- Tables ---------------------------------------------------------------------

namespace {

// A table's columns in their order: name, type, default, in the primary key,
// the name as the schema wrote it, whether it compares without case.
constexpr const char* kColumnsSelect =
    "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
    "coalesce(i.indisprimary, false), coalesce(col_description(a.attrelid, a.attnum), a.attname), "
    "coalesce(k.collname = 'kv_nocase', false) "
    "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
    "LEFT JOIN pg_collation k ON k.oid = a.attcollation "
    "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
    "LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary AND a.attnum = ANY (i.indkey) "
    "WHERE a.attnum > 0 AND NOT a.attisdropped AND ";

}  // namespace

// Every table of the shop is described in one exchange at the first look;
// a table made since (or a name that is none) is asked about alone.
const ServerConnection::Table& ServerConnection::table(const std::string& name) {
  std::string key = name;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  auto describe = [this](const ServerRows& rows) {
    for (int r = 0; r < rows.rows(); ++r) {
      Table& described = tables_[std::string(rows.text(r, 0))];
      const bool inKey = rows.text(r, 4) == "t";
      const bool counter = inKey && rows.text(r, 3).starts_with("nextval(");
      described.fields.push_back({std::string(rows.text(r, 1)), std::string(rows.text(r, 2)),
                                  std::string(rows.text(r, 5)), counter ? std::string() : std::string(rows.text(r, 3)),
                                  inKey, rows.text(r, 6) == "t"});
      if (counter) described.counter = std::string(rows.text(r, 1));
    }
  };
  if (!tablesRead_) {
    // Names as the schema makes them (lower case), as a look-up by name finds them.
    describe(lookUpNative(std::string(kColumnsSelect) +
                          "c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f') "
                          "AND c.relname = lower(c.relname) ORDER BY c.relname, a.attnum"));
    tablesRead_ = true;
    if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  }
  const ServerRows rows = lookUpNative(std::string(kColumnsSelect) +
                                           "a.attrelid = to_regclass(quote_ident($1)) ORDER BY c.relname, a.attnum",
                                       {key});
  if (rows.rows() == 0)
    throw RuntimeError(err::kTableNotFound, "Cannot find the input table or query '" + name + "'.", kSource);
  tables_.erase(std::string(rows.text(0, 0)));
  describe(rows);
  return tables_.at(std::string(rows.text(0, 0)));
}

}  // namespace kelvaro::detail
