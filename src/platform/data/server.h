// ServerConnection: one connection to a shop's database on a PostgreSQL
// server, speaking the same dialect as the embedded file. Statements are
// translated (server_dialect.cpp), values bound as text for the server to
// read by the field they meet, and failures raised with the same error
// numbers as the file's. Internal to the data layer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/field_values.h"
#include "platform/data/first_row.h"

struct pg_conn;
struct pg_result;

namespace kelvaro::detail {

// Whether a database address names a server rather than a file.
bool isServerAddress(std::string_view address);

// Where a query's column comes from: a field of a table of the shop (not a
// temporary one), through views and subqueries.
struct ColumnOrigin {
  std::string table, field;  // as the server keeps them (lower case)
};

// What a query returns, known before it runs.
struct ServerColumns {
  std::vector<std::string> names;
  std::vector<unsigned> types;  // the server's type numbers
  std::vector<std::optional<ColumnOrigin>> origins;
};

// The field type of the file's dialect that holds a column of this server
// type (a read-only record set's copy).
std::string declaredTypeOf(unsigned type);

// A statement in the server's SQL, with what running it needs to know.
struct ServerSql {
  std::string text;
  int parameters = 0;         // $1..$n
  bool writes = true;         // anything but a plain SELECT
  bool changesSchema = false; // CREATE, ALTER, DROP
  std::string insertTable;    // INSERT INTO this table: its counter is returned
  std::string writtenTable;   // the one table a plain INSERT, UPDATE or DELETE writes ("" otherwise)
  bool changesRows = false;   // it changes rows of writtenTable: an UPDATE, a DELETE, an insert that replaces
  std::vector<std::string> followUps;  // statements to run after it (a trigger, an index's fields)
  // The declared kind of the field each parameter stands for, once looked up
  // in the statement as the file's dialect writes it (where its values are
  // still marks): the value is bound in the form that field stores, as on
  // the file.
  std::string dialect;
  bool targetsKnown = false;
  std::vector<std::optional<FieldAffinity>> targets;
  std::shared_ptr<const ServerColumns> columns;  // once described
  // Types given to the server for values it could not type itself (0: the
  // server's choice); learnt on the first run.
  mutable std::vector<unsigned> parameterTypes;
  // Numbers meeting no field go as numbers: the statement's text values
  // met an operator they don't fit.
  mutable bool numbersTyped = false;
  // Times run on this connection: from the second run on it is kept
  // prepared on the server.
  mutable int runs = 0;
};

// The file's dialect (after translateDialect) in the server's: ?n as $n,
// quoted names in lower case, the NOCASE collation, the dialect's functions
// by their server names, the file's column types in table definitions, and
// rowid as the counter of the statement's table (counterOf gives a table's
// counter, "" when it has none), and an order by a text field in the file's
// order (orderOf tells how a table's field sorts there).
enum class FieldOrder {
  None,       // no text field nor key (another number, or no such field)
  CaseBlind,  // a field compared without regard to case: by its lower-cased text
  Plain,      // text sorted byte by byte
  Key,        // a number of the primary key: never Null, sorted by its index
};
ServerSql serverDialect(const std::string& sql,
                        const std::function<std::string(const std::string&)>& counterOf = {},
                        const std::function<FieldOrder(const std::string& table, const std::string& field)>& orderOf =
                            {});
// The key an order by a case-blind field sorts by on the server (the file's
// order): in statements, and in the index that reads a list in that order.
std::string foldedOrderKey(const std::string& field);
// The note an index the server has beside the file's carries (the list
// orders'): a copy of the database leaves it out, as the file has none.
inline constexpr const char* kServerOnlyIndexNote = "server only";
// The statements of a script, split at top-level semicolons.
std::vector<std::string> splitScript(const std::string& sql);
// The server's form of a table's field definition (createTable, addField).
std::string serverColumnDefinition(const FieldDef& field);
// What makes a counter field count on past an id written explicitly.
std::vector<std::string> counterStatements(const std::string& table, const std::string& field);
// The script creating the dialect's functions, LIKE and collation on a
// server database, and its version's mark.
const std::string& serverFunctionsScript();
const std::string& serverFunctionsVersion();
// How many tables of tickets' turns the script makes (kv_meta.ticket_turn_N).
inline constexpr int kTicketTurns = 16;
// The script making the change triggers' function (in the schema kv_meta,
// which no copy of the shop's tables takes), which notifies the terminals
// (part of the above).
const std::string& serverChangeCountersScript();
// A write to the server's log alone, whose transaction's commit returns once
// the log is on the disk up to it (every commit before it included).
inline constexpr const char* kDurableMark = "SELECT pg_logical_emit_message(true, 'kv_durable', '')::text";
// The channel the change triggers' notices go on, each naming its table.
inline constexpr const char* kChangeChannel = "kv_changes";

// The rows of one statement's result.
class ServerRows {
 public:
  explicit ServerRows(pg_result* result = nullptr);
  ~ServerRows();
  ServerRows(ServerRows&& other) noexcept;
  ServerRows& operator=(ServerRows&& other) noexcept;
  ServerRows(const ServerRows&) = delete;
  ServerRows& operator=(const ServerRows&) = delete;

  int rows() const;
  int columns() const;
  std::string_view columnName(int column) const;  // valid while the rows are
  bool isNull(int row, int column) const;
  std::string_view text(int row, int column) const;  // "" for Null
  std::optional<std::int64_t> integer(int row, int column) const;
  // As the file's engine gives it: whole numbers, real numbers, text, Null.
  Variant value(int row, int column) const;
  // The same value without making a Variant, a text in place.
  Database::RowView::Stored stored(int row, int column) const;
  bool isTextColumn(int column) const;
  std::int64_t changed() const;  // rows an INSERT, UPDATE or DELETE changed
  const pg_result* result() const { return result_; }

 private:
  // How a column's texts read, by the server's type of the column.
  enum class Kind : unsigned char { Bool, Integer, Numeric, Real, Text };

  pg_result* result_ = nullptr;
  std::vector<Kind> kinds_;  // each column's, looked up once
};

class ServerConnection {
 public:
  // Connects (3151 with the address and the server's text when it can't) and
  // makes sure the dialect's functions exist on the database. The password
  // comes from the password file (passwordFile when given, else libpq's),
  // never from the address.
  // The kept tables (rows a terminal keeps while their change counts stand
  // still) get their change counters' triggers, where missing, in the
  // session's first exchange.
  // With setUp false the connection only reads until completeSetup: the
  // functions, the terminals list and the exclusive check wait for it, so
  // that a database the caller then refuses has nothing written into it.
  static std::unique_ptr<ServerConnection> connect(const std::string& address, bool exclusive,
                                                   const std::string& passwordFile = {},
                                                   std::vector<std::string> keptTables = {}, bool setUp = true);
  // The dialect's functions made where missing, the terminal entered in the
  // database's list and, for an exclusive connection, no other terminal
  // there; once.
  void completeSetup();
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  // One statement of the dialect with bound values.
  ServerRows run(const std::string& sql, const Params& params);
  // A read of the dialect without values, its rows handed over a part at a
  // time through a cursor of its own (held past the statement outside a
  // transaction, the server keeping the rest), so that a read of any size
  // holds one part here. Another statement gives its rows in one part.
  void forEachPart(const std::string& sql, const std::function<void(const ServerRows&)>& part);
  // A write of the transaction under way whose result nothing reads, sent
  // with the transaction's next statement or its commit (one exchange for
  // both); its failure raises there, as its own, and the transaction is
  // rolled back. False when it must run now (outside a transaction, its
  // first run on this connection while a value meets neither a field nor a
  // cast, an INSERT): run() it.
  bool queue(const std::string& sql, const Params& params);
  // A plain SELECT of the dialect checking, under the write lock, what the
  // transaction's writes rest on (read before it began): sent with the
  // transaction's next statement or its commit, it must give a row; when it
  // gives none, that exchange raises kChangedMeanwhile and the transaction
  // is rolled back. False outside a transaction (or for a statement that is
  // no plain SELECT).
  bool queueCheck(const std::string& sql, const Params& params);
  // Runs `read` (reads outside a transaction) with the reads asked for
  // ahead left waiting for the exchange after it.
  void readWithoutReadsAhead(const std::function<void()>& read);
  // Queries of the dialect without values, outside a transaction, sent to
  // the server together and kept prepared: one wait for all of them. The
  // rows of each, in order; nullopt when any of them failed or a
  // transaction is open (the caller then runs them one by one, which
  // reports the failure as run() does).
  std::optional<std::vector<ServerRows>> readTogether(std::span<const std::string> sqls);
  // A read of the dialect with its values that the operation will make soon
  // (a plain SELECT): sent with the operation's next exchange outside a
  // transaction (or after the COMMIT of the one under way), and its rows
  // kept for run() of the same statement with the same values, once, while
  // this connection writes nothing and the operation goes on. A read run
  // inside a transaction is never taken from here; a prefetched read that
  // fails is dropped (the run then meets the failure itself).
  void prefetch(const std::string& sql, const Params& params);
  // An INSERT of the transaction under way whose new id (and the fields
  // named in `returning`) is read back after it, sent with the
  // transaction's next statement or its commit; its failure raises there
  // and rolls the transaction back (as queue()). False when it must run now
  // (outside a transaction, no counter, a field the table lacks).
  struct InsertResult {
    std::vector<std::string> returning;  // fields of the new row read back with its id
    bool known = false;                  // its exchange is over
    std::optional<std::int64_t> id;      // none when it added no row
    std::vector<Variant> fields;         // the returning fields of the new row, once known
    // Its transaction committed, its answer lost and its row not found
    // again: stored, its id not known.
    bool storedUnknown = false;
  };
  bool queueInsert(const std::string& sql, const Params& params, std::shared_ptr<InsertResult> result);
  // Sends the queued writes now (a queued INSERT's id is needed).
  void flushQueued();
  // A statement of the dialect in the server's SQL, kept for the next use.
  ServerSql& translated(const std::string& sql);
  // The columns a statement of the dialect returns, without running it
  // (raises as running it would on a statement the server can't prepare).
  const ServerColumns& describe(const std::string& sql);
  // Several statements of the file's dialect, without parameters.
  void script(const std::string& sql);
  // The server's own SQL, as it stands (schema helpers).
  ServerRows runNative(const std::string& sql, const std::vector<std::string>& params = {});
  // A read in the server's own SQL: outside a transaction it is asked again
  // on a new connection as a read alone is (readAgainWhenLost).
  ServerRows readNative(const std::string& sql, const std::vector<std::string>& params = {});

  std::int64_t lastInsertId() const { return lastInsertId_; }
  // The server's write position (it moves with every write of any
  // terminal), and this connection's own changes: the rows its statements
  // changed, a queued write counting one as it is queued.
  Database::ChangeCounts changeCounts();
  std::int64_t ownChanges() const { return changes_; }
  // Changes of these tables by every terminal: a number that moves with
  // each statement writing one of them, once its transaction commits. A
  // statement trigger on each table, made at the first ask, notifies the
  // terminals, and the connection listens from its start: the number is
  // this session's own count of the notices naming the tables (and of this
  // connection's own writes to them), read from the socket without an
  // exchange at the operation's first ask. None when a table lacks its
  // trigger inside a transaction. A new session (a connection made again
  // after a drop, whose notices were lost) gives every table a new number.
  std::optional<std::int64_t> tableChanges(std::span<const std::string> tables);
  // The kept tables not known to be watched, watched together (one
  // exchange; none when all are known or inside a transaction).
  void watchKeptTables();
  // Whether rows read ahead wait for this read (prefetch).
  bool prefetchedWaiting(const std::string& sql, const Params& params) const;
  // While held, a read asked for ahead whose rows wait already, or that is
  // asked already, is not asked again (PrefetchOnce).
  void askOnce(bool held) { askingOnce_ = held ? askingOnce_ + 1 : std::max(askingOnce_ - 1, 0); }
  // An exchange, then the notices waiting taken (TakeChangeNotices).
  void takeNoticesNow();
  // A ticket this session holds in check-out (Database::holdTicket): the
  // hold goes ahead of the next exchange's statements, outside any
  // transaction, and a new session (a connection made again) takes it
  // again. Let go now costs an exchange of its own (none inside a
  // transaction: it then goes with the next), else it goes with the next.
  void holdTicket(std::int64_t ticket);
  void letGoOfTicket(std::int64_t ticket, bool now);
  // The end of an operation: the next one takes the notices come since.
  void endOperation() {
    noticesTaken_ = false;
    prefetching_.clear();
    prefetched_.clear();
  }
  // First rows of queries of rarely changed tables (KeptFirstRow), by the
  // query and its values, with their table's change count when read.
  struct KeptRow {
    std::int64_t counted = 0;
    std::optional<QueryRow> row;
  };
  std::unordered_map<std::string, KeptRow>& keptRows() { return keptRows_; }

  // The outer transaction: writers take the database's write lock first (as
  // the file's BEGIN IMMEDIATE does), then run at repeatable read (serial
  // under the lock: see beginWith). Adders and one-ticket writers
  // (Database::Transaction::Writes) share the lock among themselves, and
  // take the turn of their ticket when they are given one.
  // A query to run ahead of the transaction's turn (Transaction::Ahead)
  // goes in front of BEGIN, outside the transaction, in the same exchange.
  void begin(Database::Transaction::Writes writes = Database::Transaction::Writes::Any,
             const Database::Transaction::Ahead* ahead = nullptr,
             std::optional<std::int64_t> ticket = std::nullopt);
  void commit();
  void rollback();
  bool transactionFailed() const;
  // A commit not known when it was made (CommitNotKnown's key), asked again:
  // true when it was stored (and is on the disk), false when it was not;
  // nullopt while the server can't tell.
  std::optional<bool> lostCommitStored(const LostCommit& commit) const;
  // The counters of the rows of `table` that a commit found stored wrote
  // (added, or changed and not changed since), in their order; none while
  // the server can't be asked.
  std::optional<std::vector<std::int64_t>> rowsOfLostCommit(const LostCommit& commit, const std::string& table);
  // True when the server dropped the connection (it stopped, or the network failed).
  bool lost() const;
  // True when the connection was given up on a server that stopped
  // answering (silent on a new connection too): it is not made again in the
  // step that met it, which has waited its bound (a silent server would make
  // it wait as long once more). An answer given up on a server that answered
  // is settled, and the next statement goes out on a new connection.
  bool unanswered() const { return unanswered_ && silent_; }

  // The fields of a table: name (lower case), declared type, default, and
  // the counter among them; cached until a schema change.
  struct Table {
    struct Field {
      std::string name, type, spelling;
      std::string defaultSql;  // the server's default expression, "" for none (and for the counter)
      bool key = false;        // part of the primary key
      bool caseBlind = false;  // text in the case-blind collation
    };
    std::vector<Field> fields;
    std::string counter;
  };
  const Table& table(const std::string& name);
  // The schema version the connection's first exchange read, given once (a
  // schema change on this connection forgets it); none after.
  std::optional<int> takeFirstSchemaVersion() { return std::exchange(firstSchemaVersion_, std::nullopt); }
  void schemaChanged() {
    firstSchemaVersion_.reset();
    watched_.clear();  // a table made again has lost its trigger
    keptRows_.clear();
    prefetched_.clear();
    tables_.clear();
    tablesRead_ = false;
    translated_.clear();
    origins_.clear();
  }

 private:
  explicit ServerConnection(pg_conn* conn);
  // One step of a batch: a statement run with its values, a statement
  // prepared from text (unnamed unless `name` is given), a prepared
  // statement run with its values (`name`), the unnamed statement
  // described, or a sync (the steps after it run even when one before it
  // failed).
  struct Step {
    enum class Kind { Run, Prepare, RunPrepared, Describe, Sync };
    const char* text = "";
    Kind kind = Kind::Run;
    int count = 0;
    const unsigned* types = nullptr;
    const char* const* values = nullptr;
    const char* name = "";
  };
  struct ResultFree {
    void operator()(pg_result* result) const;
  };
  using Result = std::unique_ptr<pg_result, ResultFree>;
  // The steps sent together, waiting once for the server: each step's
  // result, a step after a failing one (up to a sync) not run, and failed.
  // A transaction begun since the last batch is begun in front of them (its
  // failure raises).
  std::vector<Result> batch(std::span<const Step> steps);
  // The same without the transaction; the tickets' holds and let-gos not
  // yet sent go in front, outside any transaction, after a sync of their
  // own (their results are not among the steps').
  std::vector<Result> sendBatch(std::span<const Step> steps);
  std::vector<Result> sendSteps(std::span<const Step> steps);
  // The write lock and BEGIN of a transaction begun and not yet sent, in
  // front of `steps`; the results of `steps`.
  std::vector<Result> beginWith(std::span<const Step> steps);
  // A write queued: its server text, the types given for its values, its
  // values, and for an INSERT where its new id goes. One run before on this
  // connection is kept prepared under `key` (see keeps); once taken into a
  // batch, `name` is its prepared statement's (prepared there when
  // `preparing`) and `result` the place of its run's result.
  struct Queued {
    std::string text;
    std::vector<unsigned> types;
    std::vector<std::optional<std::string>> values;
    std::shared_ptr<InsertResult> inserted;
    std::string table, counter;  // an INSERT's table and the field its id is in
    std::string key, name;
    bool preparing = false;
    bool check = false;  // queueCheck's: a SELECT failing when it finds no row
    std::size_t result = 0;
  };
  // A read bound for sending: its key (the dialect's text and the values),
  // its server text, the types and values, its prepared statement's name.
  // A statement's values bound for a send that keeps them: their texts, the
  // pointers to them and the types they go with.
  struct BoundValues {
    std::vector<unsigned> types;
    std::vector<std::optional<std::string>> values;
    std::vector<const char*> pointers;
  };
  // Raises as bind() does.
  void bindForSend(ServerSql& statement, const Params& params, BoundValues& bound);
  struct BoundRead : BoundValues {
    std::string key, text, preparedKey, name;
    bool preparing = false;
  };
  // The reads prefetch() was asked for, put at the end of `steps` (each
  // after a sync of its own, so that a failure is its alone); taken keeps
  // their values while the batch goes.
  void takePrefetches(std::vector<Step>& steps, std::vector<BoundRead>& taken);
  // Their results, taken off the end of `results` and kept for run().
  void keepPrefetched(std::vector<Result>& results, std::vector<BoundRead>& taken);
  static std::string readKey(const std::string& sql, const Params& params);
  bool enqueue(const std::string& sql, const Params& params, std::shared_ptr<InsertResult> inserted);
  // The queued writes put in front of `steps` (taken keeps them, values
  // their values' pointers, while the batch goes), a kept one prepared first
  // when the server lacks it; how many steps.
  std::size_t takeQueued(std::vector<Step>& steps, std::vector<Queued>& taken,
                         std::vector<std::vector<const char*>>& values);
  // The results of the queued writes taken off `results`: the first that
  // failed raises (after the rollback when the batch was the commit); a
  // kept statement gone stale is forgotten, prepared again by its next run.
  void checkQueued(std::vector<Result>& results, const std::vector<Queued>& taken, bool ending);
  // A kept queued write gone stale in a batch that began its transaction
  // (nothing of the transaction went before): the transaction is rolled
  // back, the statement forgotten and the writes queued again, for the
  // caller to send the batch once more. False for any other failure.
  bool requeueStale(std::vector<Result>& results, std::vector<Queued>& taken, bool began);
  // The values of a statement as the text the server reads (see run).
  void bind(ServerSql& statement, const Params& params, std::vector<std::optional<std::string>>& values,
            std::vector<unsigned>& numbers);
  ServerColumns describeNative(const std::string& text, int depth = 0);
  // The origins of these columns (a table's number and a column's) looked up
  // in one catalog query, views through their own queries; kept in origins_.
  void findOrigins(const std::vector<std::pair<unsigned, int>>& columns, int depth);
  // numbers: the server's type of each value that is a number meeting no
  // field, 0 for the others.
  ServerRows execute(const ServerSql& sql, const std::vector<std::optional<std::string>>& values,
                     const std::vector<unsigned>& numbers = {});
  [[noreturn]] void raise(pg_result* result, const std::string& sql);
  [[noreturn]] void raisePaused();
  // The connection found gone: the library's words then are kept (lossReason_).
  void noteLoss();
  // Why the connection failed: the words it was found gone with, else the library's last.
  std::string connectionError() const;
  // The server's answers, awaited within the bounds of server_waits.cpp:
  // as PQexec, PQexecParams and PQgetResult.
  pg_result* exec(const char* sql);
  pg_result* execParams(const char* sql, int count, const unsigned* types, const char* const* values);
  pg_result* nextResult();
  pg_result* lastResult(bool sent);
  void awaitAnswer();
  // What the server says, on a second connection, of this connection's
  // session while its answer is awaited: running a statement, idle (it was
  // ended, so that nothing held on the way runs later), idle after a lone
  // write's COMMIT ran (ended too), gone, or no answer at all.
  enum class Session { Working, Idle, Finished, Gone, Silent };
  Session askAboutSession() const;
  // An exchange begins (each of sendSteps, exec and execParams), ending with
  // `readies` syncs: where a test's loss of the link strikes (link_fault.h),
  // called only while a test has armed one.
  void beginExchange(int readies);
  // The struck exchange carried as its lost link carries it, then what the
  // server says of the session; the connection's own socket is then gone.
  Session awaitLostLink();
  // The paused exchange's answer left unread until the server has sent it
  // whole, while the test looks.
  void pauseAnswer();
  // The answer given up, the connection shut (the session as the server told it).
  void giveUp(Session session);
  // One query with its values on a new connection, under this one's bounds:
  // the first value of its first row ("" for none); nullopt when the
  // server could not be asked.
  std::optional<std::string> askAside(const char* sql, const std::vector<std::string>& values = {}) const;
  int connectSeconds() const;
  int silenceMs() const;
  // The settings that bound the session on the server's side, by name.
  std::vector<std::pair<std::string, std::string>> sessionBounds() const;
  std::string unansweredText() const;
  // The transaction begun: its id and its session (server_commit.cpp).
  void noteTransaction(const pg_result* id);
  // A COMMIT whose answer never came: returns when the transaction was
  // committed, raises 3151 saying it was not, or could not be learnt.
  void settleLostCommit(pg_result* failure);
  // A transaction sent whole with its COMMIT whose answers, its id among
  // them, were lost: once its session (process `backend`, begun at `start`)
  // is gone (ended here when it is not), its commit mark `token` tells.
  // Returns, its queued inserts settled, when it was committed; raises 3151
  // saying it was not, or could not be learnt.
  void settleMarkedCommit(const std::string& token, int backend, const std::string& start,
                          const std::vector<Queued>& taken);
  // The id of the transaction that wrote commit mark `token` in `session`'s
  // row, once its server session (process `backend`, begun at `start`; a
  // later session given the same process id is not it) is gone (ended here
  // when it is not): "" when none did; nullopt when the server can't be
  // asked or the session does not end.
  std::optional<std::string> markedCommit(const std::string& session, const std::string& token, int backend,
                                          const std::string& start) const;
  // The new rows of queued inserts whose answers went with a commit settled
  // as committed, found again by the transaction `id` that wrote them.
  void settleLostInserts(const std::string& id, const std::vector<Queued>& taken) const;
  // A lone write's exchange (server_lone_writes.cpp): the steps that make it
  // a transaction of its own around `statement` (its steps), and what became
  // of it: the statement's result once committed or failed; a loss of the
  // answer raises what the server says of it (WriteNotStored, StoredAnswerLost,
  // CommitNotKnown).
  void wrapLoneWrite(std::vector<Step>& statement);
  pg_result* settleLoneWrite(std::vector<Result>& results, std::size_t ran, int backend, const std::string& start);
  ServerRows runNative(const std::string& sql, const std::vector<std::string>& params, bool flush);
  ServerRows lookUpNative(const std::string& sql, const std::vector<std::string>& params = {});
  void ensureFunctions(bool current);
  // The steps after the session's held-back writes and its look at which kept
  // tables have their triggers, in one exchange.
  std::vector<Result> sendWithSetup(std::span<const Step> steps);
  // Raises 3218 naming them while another terminal has the database open:
  // a session of another connection, or a running terminal whose session
  // the server lost.
  void requireNoOtherTerminal();
  static bool functionsCurrent(const pg_result* check);
  // Sets the session up; says whether the dialect's functions are current.
  bool configureSession();
  std::string watchKeptTablesStatement() const;
  void reconnectWhenLost();
  // Whether a read alone that failed is asked again on a new connection: the
  // connection was dropped since the last statement, or the answer was given
  // up on a server that still answers (one that stopped answering has waited
  // its bound). Never inside a transaction, which went with the connection.
  bool readAgainWhenLost() const;
  // The notices waiting on the socket taken, once an operation, without an
  // exchange; a connection found dropped is made again (a new session).
  void takeNotices();
  // This connection's write to a table (all tables when ""), counted as a
  // notice of its own.
  void noteOwnWrite(const std::string& table);
  // Where every connection is watched: the statement's change of its table
  // checked to be made for a reason (WatchEveryConnection).
  void checkChangeReasoned(const ServerSql& sql);
  // The number tableChanges gives for these tables (lower case).
  std::int64_t noticedCount(const std::vector<std::string>& names) const;
  // Gives the tables (lower case) that lack it the change counter's
  // trigger, in one exchange outside a transaction; whether every one of
  // them has it now (false for a table that is not there).
  bool watchTables(const std::vector<std::string>& tables);
  // The statements kept prepared on the server, by their text and the types
  // given for their values, the least recently used first out.
  struct Prepared {
    std::string name;
    std::list<std::string>::iterator use;
  };
  // Whether this run of a statement goes as a prepared statement kept on the
  // connection (one run before on it, no schema change), the run counted.
  static bool keeps(const ServerSql& sql);
  // The key a statement is kept prepared under: its text and the types
  // given for its values.
  static std::string preparedKey(const std::string& text, const std::vector<unsigned>& types);
  // A name for a statement to prepare, never given before on the session.
  std::string newPreparedName() { return "kv_s" + std::to_string(++preparedCount_); }
  // The prepared statement's name for a text, marked as just used; "" when
  // it is not prepared.
  std::string preparedName(const std::string& key);
  // Keeps a statement prepared under `name`, letting the least recently
  // used go past the cache's size.
  void keepPrepared(const std::string& key, std::string name);
  void forgetPrepared(const std::string& key);
  // The statements kept naming the table are prepared anew at their next
  // run, planned for the table as it now stands; those on the server stay
  // there unused. Called as this connection's writes to the table reach
  // each doubling.
  void planAgainFor(const std::string& table);

  pg_conn* conn_ = nullptr;
  std::string conninfo_;     // the address connected to, for asking whether the server is there
  // The address under which this connection counts in the process's entry
  // of the database's running terminals (kv_meta.terminals); empty when it
  // does not count.
  std::string counted_;
  bool sessionCurrent_ = false;  // the functions were current when the session was set up
  bool exclusive_ = false;
  bool setUp_ = false;
  bool held_ = false;  // the session's writes (triggers, the terminal's entry) wait for completeSetup
  bool setupPending_ = false;  // those writes to go in front of the next exchange (sendWithSetup)
  mutable int silenceMs_ = -1;  // silenceMs(), once known
  // The library's words as it found the connection gone, before the calls
  // that met the dead connection after it added theirs ("invalid socket",
  // "cannot exit pipeline mode while busy"); "" while the connection works.
  std::string lossReason_;
  bool unanswered_ = false;  // given up: the server silent, or its answer lost
  bool silent_ = false;      // given up on a silent server
  std::string cutReason_;    // why the connection was given up, "" when it was not
  bool cutInTransaction_ = false;  // given up in a transaction before its COMMIT: not committed
  bool committing_ = false;        // in commit()
  Session lastAsked_ = Session::Working;  // what the server said of the session given up
  // While a test's loss of the link holds this connection's exchange
  // (link_fault.h): the connection's own socket set aside, the far end of
  // the stand-in the library writes to, whether the request goes on to the
  // server, whether the server may be asked, and the syncs the exchange ends with.
  int realSocket_ = -1;
  int standInPeer_ = -1;
  bool forwardUp_ = false;
  bool askNobody_ = false;
  int readiesOwed_ = 0;
  int pauseReadies_ = 0;  // the syncs of an exchange whose answer pauses
  std::string loneCommit_;         // the COMMIT of the lone write under way, marked as its own
  std::int64_t loneWrites_ = 0;
  std::string transactionId_;  // the open transaction's, "" when unknown
  // The session's row of commit marks (kv_meta.commit_marks), chosen as the
  // session begins, and the last token a transaction sent whole wrote there.
  std::string markSession_;
  std::int64_t markTokens_ = 0;
  int transactionBackend_ = 0; // the server process it runs in
  std::string transactionStart_;  // and that session's start (kSessionStart)
  std::string sessionStart_;      // the connection's session's start (kSessionStart)
  bool inTransaction_ = false;
  bool beginPending_ = false;  // begun, its BEGIN to go with the first statement
  Database::Transaction::Writes writes_{};  // what the pending BEGIN's transaction writes
  // A transaction of new rows only (Writes::NewRowsOnly): its lock goes in
  // front of its COMMIT, not with its BEGIN.
  bool lockWithCommit_ = false;
  // The queued writes a transaction of new rows only sends with its COMMIT
  // at most; longer, they go ahead in an exchange of their own, so that the
  // exchange that takes the lock is small enough to reach the server whole.
  static constexpr std::size_t kLockedExchangeBytes = 16 << 10;
  // The lock steps of the transaction's kind, in their order.
  void addLockSteps(std::vector<Step>& steps) const;
  std::optional<std::int64_t> ticket_;      // and the ticket whose turn it takes
  // The query to go in front of the pending BEGIN, bound; none when empty.
  struct AheadQuery : BoundValues {
    std::string text, key, name;  // kept prepared under name, as a statement run again is
    bool preparing = false;
  };
  std::optional<AheadQuery> ahead_;
  std::vector<Queued> queued_;  // writes to go with the next statement or the commit
  std::int64_t cursors_ = 0;    // the cursors forEachPart made, for their names
  // The bytes the queued writes hold; at kQueuedBytesSent they are sent, so
  // that a transaction of many writes (a restore) holds few of them at once.
  std::size_t queuedBytes_ = 0;
  static constexpr std::size_t kQueuedBytesSent = 4 << 20;
  void keepQueued(Queued queued);
  bool broken_ = false;  // left in the middle of a batch by a dropped connection
  std::int64_t lastInsertId_ = 0;
  std::int64_t changes_ = 0;
  std::int64_t savepoint_ = 0;
  std::unordered_map<std::string, ServerSql> translated_;
  std::unordered_map<std::string, Table> tables_;
  bool tablesRead_ = false;  // every table described at once
  std::optional<int> firstSchemaVersion_;
  void describeTables(const ServerRows& rows);
  // Tables with the change counter's trigger: read as the session begins,
  // and those given it since.
  std::unordered_set<std::string> watched_;
  std::vector<std::string> keptTables_;  // in lower case: watched from each session's start
  // The session's number, new with every session of any connection of the
  // process (and with a write of this connection's naming no one table),
  // and the notices it took by table.
  std::int64_t session_ = 0;
  std::unordered_map<std::string, std::int64_t> noticed_;
  bool noticesTaken_ = false;  // in this operation
  std::unordered_map<std::string, KeptRow> keptRows_;
  std::vector<std::pair<std::string, Params>> prefetching_;            // asked for, not yet sent
  bool readsAheadHeld_ = false;  // prefetching_ waits (readWithoutReadsAhead)
  int askingOnce_ = 0;           // askOnce held
  std::unordered_map<std::string, std::list<ServerRows>> prefetched_;  // read, by readKey
  std::map<std::pair<unsigned, int>, std::optional<ColumnOrigin>> origins_;
  std::unordered_map<std::string, Prepared> prepared_;
  std::list<std::string> preparedUse_;  // keys, the most recently used first
  std::unordered_map<std::string, std::int64_t> written_;  // this connection's writes by table (lower case)
  std::unordered_map<std::string, std::int64_t> writtenInTransaction_;  // the same, of the transaction under way
  std::int64_t preparedCount_ = 0;      // names are never given twice on a session
  bool fixedPrepared_ = false;          // the transactions' fixed statements, on this session
  // The tickets held in check-out, and the holds and let-gos not yet sent.
  struct HoldStep {
    std::int64_t ticket = 0;
    bool hold = true;  // else let go
  };
  std::set<std::int64_t> heldTickets_;
  std::vector<HoldStep> holdSteps_;
};

}  // namespace kelvaro::detail
