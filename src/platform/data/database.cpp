// Database: opening, statements, transactions and the mapping of SQLite's
// failures to the original engine's error numbers.
#include "platform/data/database.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/data/data_errors.h"
#include "platform/data/file_access.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/server.h"
#include "platform/data/server_address.h"
#include "platform/data/sql_functions.h"
#include "platform/data/statement.h"
#include "platform/data/table_changes.h"
#include "platform/data/ticket_holds.h"
#include "platform/data/write_queue.h"

namespace kelvaro {

namespace {

constexpr const char* kSource = "DAO.Database";
constexpr int kCheckpointPages = 1000;  // the engine's default
// A log this long is copied whole by a writer before it lets the turn go,
// at most once in so many turns (see the WAL hook below), waiting so long
// at most for the readers of older rows.
constexpr int kRestartPages = 4000;
constexpr std::uint64_t kRestartTurns = 256;
constexpr auto kRestartWait = std::chrono::milliseconds(2);

// A terminal that finds the file locked tries again every quarter of a
// millisecond until the busy timeout, so that it takes the lock soon after
// it is free. The engine's own timer sleeps up to 100 ms at a time: the lock
// then sat idle while its waiters slept, and a terminal could be passed
// over for seconds by others that happened to try at the right moment.
thread_local std::chrono::steady_clock::time_point busySince;  // one thread uses a connection

// The wait's length in milliseconds comes with the handler (the busy
// timeout when none).
int RetrySoon(void* waitMs, int tries) {
  const auto now = std::chrono::steady_clock::now();
  if (tries == 0) busySince = now;
  const int wait = waitMs ? *static_cast<const int*>(waitMs) : Database::kBusyTimeoutMs;
  if (now - busySince >= std::chrono::milliseconds(wait)) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(250));
  return 1;
}

void WaitForLocksInTurn(sqlite3* handle) { sqlite3_busy_handler(handle, RetrySoon, nullptr); }

void WaitForLocksBriefly(sqlite3* handle) {
  static constexpr int kWaitMs = Database::kBriefLockWaitMs;
  sqlite3_busy_handler(handle, RetrySoon, const_cast<int*>(&kWaitMs));
}

// Sleeps a little and says whether the deadline (a steady_clock time point)
// is still ahead; the busy handler while the log is copied.
int WaitUntil(void* deadline, int) {
  if (std::chrono::steady_clock::now() >= *static_cast<std::chrono::steady_clock::time_point*>(deadline)) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(50));
  return 1;
}

// The whole log copied into the file, the readers of older rows and
// another connection's copy under way waited for only briefly (every
// writer waits meanwhile): then the next writer starts the log again from
// its beginning. A copy that can't be made now is tried again later; the
// commit before it is kept either way.
bool CopyLogWhole(sqlite3* connection, const char* name) {
  auto deadline = std::chrono::steady_clock::now() + kRestartWait;
  sqlite3_busy_handler(connection, WaitUntil, &deadline);
  bool othersCopy = false;
  do {
    int log = -1;  // stays so when another connection is copying: the engine does not wait for that
    const int rc = sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_RESTART, &log, nullptr);
    othersCopy = rc == SQLITE_BUSY && log == -1;
  } while (othersCopy && WaitUntil(&deadline, 0));
  WaitForLocksInTurn(connection);
  return othersCopy;
}

struct ErrorRule {
  int code;             // extended code, or primary code when extended is false
  bool extended;
  const char* message;  // part of SQLite's message that must appear, or nullptr
  int number;
};

// First matching rule wins.
constexpr ErrorRule kErrorRules[] = {
    {SQLITE_CONSTRAINT_UNIQUE, true, nullptr, err::kDuplicateKey},
    {SQLITE_CONSTRAINT_PRIMARYKEY, true, nullptr, err::kDuplicateKey},
    {SQLITE_CONSTRAINT_NOTNULL, true, nullptr, err::kFieldRequired},
    {SQLITE_BUSY, false, nullptr, err::kLocked},
    {SQLITE_LOCKED, false, nullptr, err::kLocked},
    {SQLITE_READONLY, false, nullptr, err::kReadOnly},
    {SQLITE_NOTADB, false, nullptr, err::kUnrecognizedFormat},
    {SQLITE_CORRUPT, false, nullptr, err::kUnrecognizedFormat},
    {SQLITE_CANTOPEN, false, nullptr, err::kFileNotFound},
    {SQLITE_ERROR, false, "no such table", err::kTableNotFound},
    {SQLITE_ERROR, false, "no such column", err::kTooFewParameters},
    {SQLITE_ERROR, false, "already exists", err::kTableExists},
    {SQLITE_ERROR, false, "syntax error", err::kSyntaxError},
};

void rollback(sqlite3* db, detail::StatementCache& statements) {
  if (sqlite3_get_autocommit(db)) return;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  detail::noteWrite();
  statements.lookAgain();  // a schema change of the transaction is undone
}

// A connection's handle to the file, or the error the engine gave for it.
sqlite3* OpenHandle(const std::filesystem::path& file, int flags) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(file.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
    std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close(handle);
    throw RuntimeError(err::kFileNotFound, "Could not open " + file.string() + " (" + message + ")", kSource);
  }
  return handle;
}

}  // namespace

Database::Database(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

Database::Database(std::unique_ptr<detail::ServerConnection> server, std::filesystem::path address)
    : server_(std::move(server)), path_(std::move(address)) {}

bool Database::isServerAddress(std::string_view address) { return detail::isServerAddress(address); }

std::string Database::shownAddress(std::string_view address) { return detail::shownAddress(address); }

bool Database::serverUnanswered() const { return server_ && server_->unanswered(); }

std::optional<bool> Database::lostCommitStored(const LostCommit& commit) const {
  if (!server_) return std::nullopt;
  return server_->lostCommitStored(commit);
}

std::optional<std::vector<std::int64_t>> Database::rowsOfLostCommit(const LostCommit& commit,
                                                                    const std::string& table) const {
  if (!server_) return std::nullopt;
  return server_->rowsOfLostCommit(commit, table);
}

std::unique_ptr<Database> Database::openServer(const std::string& address, Mode mode,
                                               const std::filesystem::path& passwordFile,
                                               std::vector<std::string> keptTables, bool setUp) {
  return std::unique_ptr<Database>(new Database(detail::ServerConnection::connect(address, mode == Mode::Exclusive,
                                                                                  passwordFile.string(),
                                                                                  std::move(keptTables), setUp),
                                                address));
}

void Database::completeServerSetup() {
  if (server_) server_->completeSetup();
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, bool create, Mode mode) {
  if (detail::isServerAddress(file.native())) return openServer(file.native(), mode, {});
  std::error_code ec;
  if (!create && !std::filesystem::exists(file, ec))
    throw RuntimeError(err::kFileNotFound, "File not found: " + file.string(), kSource);
  // A file made here is being built (a template, a copy), not yet shared.
  const bool made = create && !std::filesystem::exists(file, ec);
  if (create) detail::createPrivateFile(file);
  // One thread uses a connection, so SQLite's per-call locking is left out.
  sqlite3* handle = OpenHandle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0));
  std::unique_ptr<Database> db(new Database(handle, file));
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_update_hook(
      handle,
      [](void* self, int, const char*, const char* table, sqlite3_int64) {
        static_cast<Database*>(self)->noteRowChange(table);
      },
      db.get());
  // After each commit to the log the writers' turn goes to the next one at
  // once; then the log is synced (on a shared file, see syncLog) and, as the
  // engine's own hook does, a log grown past 1000 pages is copied into the
  // file by a passive checkpoint (one that waits for no writer). The
  // engine's lock is free by then: the sync, the copy and its syncs keep no
  // other terminal waiting for its turn. A failed sync fails the statement
  // that committed (COMMIT or a write on its own).
  //
  // The log starts again from its beginning only when a writer begins with
  // all of it copied into the file. With terminals writing one after
  // another that moment never comes (the next writer begins as soon as the
  // turn is let go), and in a rush the log grew by some 100 MB in ten
  // seconds: each frame an append to the file, dearer for the kernel than
  // an overwrite, and a longer log to look pages up in. So a writer whose
  // commit finds the log past kRestartPages copies it whole while it still
  // has the turn (see copiesLogInTurn).
  sqlite3_wal_hook(
      handle,
      [](void* self, sqlite3* connection, const char* name, int pages) {
        auto* database = static_cast<Database*>(self);
        if (pages >= kRestartPages && database->copiesLogInTurn())
          database->copyLogNext_ = CopyLogWhole(connection, name);
        database->endWriteTurn();
        if (const int synced = database->syncLog(); synced != SQLITE_OK) return synced;
        if (pages >= kCheckpointPages)
          sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
      },
      db.get());
  // An exclusive open asks whether any other connection has the file: the
  // answer must come at once, not after the busy timeout.
  const bool exclusive = mode == Mode::Exclusive;
  if (exclusive) sqlite3_busy_timeout(handle, 0);
  else WaitForLocksInTurn(handle);
  // A double-quoted name that matches no column must fail, not become a text
  // constant (an index on it would index the constant).
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (exclusive) db->executeScript("PRAGMA locking_mode=EXCLUSIVE");
  // Reading the journal mode also proves the file is a database.
  const bool logged = db->scalar("PRAGMA journal_mode=WAL") == Variant("wal");
  // A shared file's commits leave the log's sync to the WAL hook, after the
  // locks are let go (see syncLog). An exclusive open and a file being built
  // have no other writer to hold up: their commits sync in the engine, as
  // FULL does.
  if (logged && !exclusive && !made) {
    db->executeScript("PRAGMA synchronous=NORMAL");
    db->syncsAfterCommit_ = true;
  }
  if (exclusive) {
    db->executeScript("BEGIN EXCLUSIVE; COMMIT");
    WaitForLocksInTurn(handle);
  } else if (!made) {
    db->writeQueue_ = std::make_unique<detail::WriteQueue>(file);
    db->ticketHolds_ = std::make_unique<detail::TicketHolds>(file);
  }
  registerSqlFunctions(*db);
  if (detail::WatchingEveryConnection()) db->watch_ = std::make_unique<TableChangeWatch>(*db, detail::CheckChangesReasoned);
  return db;
}

std::unique_ptr<Database> Database::openToRead(const std::filesystem::path& file, LockWait wait) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec))
    throw RuntimeError(err::kFileNotFound, "File not found: " + file.string(), kSource);
  sqlite3* handle = OpenHandle(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  std::unique_ptr<Database> db(new Database(handle, file));
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (wait == LockWait::Briefly)
    WaitForLocksBriefly(handle);
  else
    WaitForLocksInTurn(handle);
  // The indexes on the system's own functions are checked with them.
  registerSqlFunctions(*db);
  return db;
}

std::vector<std::filesystem::path> Database::filesBeside(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) files.emplace_back(file.native() + suffix);
  files.push_back(detail::TicketHolds::fileFor(file));
  files.push_back(detail::WriteQueue::fileFor(file));
  return files;
}

bool Database::startsAsDatabase(const std::filesystem::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero: 16 bytes
  // The engine's own file layer: while another connection of this process
  // holds locks on the file, its close keeps the descriptor open (a plain
  // close would drop those locks).
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  std::vector<char> space(static_cast<std::size_t>(vfs->szOsFile));
  auto* handle = reinterpret_cast<sqlite3_file*>(space.data());
  int flags = 0;
  if (vfs->xOpen(vfs, file.c_str(), handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK) {
    if (handle->pMethods) handle->pMethods->xClose(handle);
    return true;  // unreadable: the open reports why
  }
  char head[sizeof kHeader] = {};
  const int rc = handle->pMethods->xRead(handle, head, sizeof head, 0);
  handle->pMethods->xClose(handle);
  return rc == SQLITE_OK && std::equal(head, head + sizeof head, kHeader);
}

Database::~Database() {
  // Record sets outliving their database become invalid, as the engine's did.
  for (Recordset* rs : std::vector<Recordset*>(recordsets_)) rs->detach();
  watch_.reset();
  statements_.reset();
  if (db_) sqlite3_close_v2(db_);
}

detail::StatementCache& Database::statementCache() {
  if (!statements_) statements_ = std::make_unique<detail::StatementCache>();
  return *statements_;
}

void Database::raise(int rc, const std::string& sql) {
  if (functionError_) {
    RuntimeError e = *functionError_;
    functionError_.reset();
    throw e;
  }
  int extended = sqlite3_extended_errcode(db_);
  if ((extended & 0xff) != (rc & 0xff)) extended = rc;
  std::string message = sqlite3_errmsg(db_);
  if (detail::diskFull(extended, sqlite3_system_errno(db_), path_))
    throw RuntimeError(err::kDiskFull, "Disk full (" + message + ")", kSource);
  for (const ErrorRule& rule : kErrorRules) {
    bool codeMatches = rule.extended ? extended == rule.code : (extended & 0xff) == rule.code;
    if (codeMatches && (!rule.message || message.find(rule.message) != std::string::npos))
      throw RuntimeError(rule.number, std::string(err::describe(rule.number)) + " (" + message + ")", kSource);
  }
  raiseEngineFailure(message, sql, kSource);
}

void raiseEngineFailure(const std::string& reason, const std::string& sql, const char* source) {
  if (!sql.empty()) std::fprintf(stderr, "kelvaro: %s in: %s\n", reason.c_str(), sql.c_str());
  throw RuntimeError(err::kReservedError, "The database could not carry out this step (" + reason + ")", source);
}

std::int64_t Database::execute(const std::string& sql, const Params& params, std::source_location from) {
  const detail::StatementFrom origin(from.file_name());
  if (server_) return server_->run(sql, params).changed();
  detail::Statement st(*this, sql);
  st.bind(params, 1, true);  // params outlive st
  while (st.step()) {
  }
  return sqlite3_changes64(db_);
}

void Database::executeScript(const std::string& sql, std::source_location from) {
  const detail::StatementFrom origin(from.file_name());
  if (server_) return server_->script(sql);
  endReadScope();
  char* message = nullptr;
  functionError_.reset();
  detail::noteWrite();
  // A script may change the schema; one that begins a transaction has the
  // schema looked at inside it.
  statementCache().lookAgain();
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  sqlite3_free(message);
  if (rc != SQLITE_OK) raise(rc, sql);
}

Variant Database::scalar(const std::string& sql, const Params& params) {
  if (server_) {
    const detail::ServerRows rows = server_->run(sql, params);
    return rows.rows() > 0 && rows.columns() > 0 ? rows.value(0, 0) : Variant::null();
  }
  detail::Statement st(*this, sql);
  st.bind(params);
  return st.step() ? st.column(0) : Variant::null();
}

void Database::forEachRow(const std::string& sql, const Params& params,
                          const std::function<void(const std::vector<Variant>&)>& row) {
  forEachRowView(sql, params, [&](const RowView& view) {
    thread_local std::vector<Variant> values;
    const int columns = view.columns();
    values.resize(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) view.read(i, values[static_cast<std::size_t>(i)]);
    row(values);
  });
}

void Database::forEachRowView(const std::string& sql, const Params& params,
                              const std::function<void(const RowView& row)>& f) {
  if (server_) {
    const detail::ServerRows rows = server_->run(sql, params);
    for (int r = 0; r < rows.rows(); ++r) f(RowView(rows, r));
    return;
  }
  detail::Statement st(*this, sql);
  st.bind(params);
  const RowView row(st.get());
  while (st.step()) f(row);
}

void Database::forEachRowInParts(const std::string& sql, const std::function<void(const RowView& row)>& f) {
  if (!server_) return forEachRowView(sql, {}, f);
  server_->forEachPart(sql, [&](const detail::ServerRows& rows) {
    for (int r = 0; r < rows.rows(); ++r) f(RowView(rows, r));
  });
}

std::int64_t Database::lastInsertId() const {
  if (server_) return server_->lastInsertId();
  return sqlite3_last_insert_rowid(db_);
}

void Database::endReads() {
  // A server's rows are read whole: no read stays open; the next
  // operation takes the change notices come since.
  if (server_) return server_->endOperation();
  statementCache().lookAgain();  // the next operation sees another's schema change
  for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
    if (sqlite3_stmt_busy(st)) sqlite3_reset(st);
}

namespace {

std::string LowerName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

void Database::noteRowChange(const char* table) {
  ++ownPlaced_;
  // A write of many rows names the same table each time.
  if (!lastCounted_ || strcasecmp(table, lastTable_.c_str()) != 0) {
    lastTable_ = LowerName(table);
    lastCounted_ = &ownByTable_[lastTable_];
  }
  ++*lastCounted_;
}

std::optional<std::int64_t> Database::ownChangesTo(std::span<const std::string> tables) const {
  // Rows the engine changed without telling by table (a conflict's
  // replacement, an emptied table) leave the count unknown.
  if (server_ || sqlite3_total_changes64(db_) != ownPlaced_) return std::nullopt;
  std::int64_t changed = 0;
  for (const std::string& table : tables)
    if (const auto found = ownByTable_.find(LowerName(table)); found != ownByTable_.end()) changed += found->second;
  return changed;
}

bool Database::readsUnderWay() {
  if (server_) return false;
  for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
    if (sqlite3_stmt_busy(st)) return true;
  return false;
}

Database::ChangeCounts Database::changeCounts() {
  if (server_) return server_->changeCounts();
  sqlite3_stmt*& read = statementCache().dataVersion;
  if (!read) {
    const int rc = sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &read, nullptr);
    if (rc != SQLITE_OK) raise(rc, "PRAGMA data_version");
  }
  const bool row = sqlite3_step(read) == SQLITE_ROW;
  const std::int64_t version = row ? sqlite3_column_int64(read, 0) : 0;
  const int rc = sqlite3_reset(read);
  if (!row) raise(rc == SQLITE_OK ? SQLITE_ERROR : rc, "PRAGMA data_version");
  return {version, sqlite3_total_changes64(db_)};
}

std::int64_t Database::ownChanges() const {
  return server_ ? server_->ownChanges() : sqlite3_total_changes64(db_);
}

void Database::watchKeptTables() {
  if (server_) server_->watchKeptTables();
}

std::optional<Database::ChangeCounts> Database::tableChanges(std::span<const std::string> tables) {
  if (!server_) return changeCounts();
  const std::optional<std::int64_t> counted = server_->tableChanges(tables);
  if (!counted) return std::nullopt;
  return ChangeCounts{*counted, server_->ownChanges()};
}

std::unique_ptr<Recordset> Database::openRecordset(const std::string& sqlOrTable, const Params& params) {
  return std::unique_ptr<Recordset>(new Recordset(*this, sqlOrTable, params));
}

void Database::registerRecordset(Recordset* rs) { recordsets_.push_back(rs); }

void Database::unregisterRecordset(Recordset* rs) {
  recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), rs), recordsets_.end());
}

// --- Transactions ----------------------------------------------------------

namespace {
// Runs one of the connection's kept statements without values (prepared at
// its first use): SQLITE_OK when it ran to its end.
int RunKept(sqlite3* db, sqlite3_stmt*& kept, const char* sql) {
  if (!kept) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &kept, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  const int rc = sqlite3_step(kept);
  sqlite3_reset(kept);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
}  // namespace

Database::ReadScope::ReadScope(Database& db) : db_(db) {
  if (db_.server_ || db_.transactionDepth_ > 0 || db_.readScope_ || !sqlite3_get_autocommit(db_.db_)) return;
  if (RunKept(db_.db_, db_.statementCache().beginRead, "BEGIN DEFERRED") != SQLITE_OK) return;
  db_.readScope_ = began_ = true;
  db_.statementCache().lookAgain();  // looked at on the scope's snapshot
}

Database::ReadScope::~ReadScope() {
  if (began_) db_.endReadScope();
}

// Only reads ran in it: nothing to keep, nothing to lose.
void Database::endReadScope() {
  if (!readScope_) return;
  readScope_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  if (RunKept(db_, statementCache().commitRead, "COMMIT") != SQLITE_OK)
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Transaction::Transaction(Database& db, Writes writes) : db_(db) { open(writes, nullptr); }

Database::Transaction::Transaction(Database& db, Writes writes, const Ahead& ahead) : db_(db) { open(writes, &ahead); }

Database::Transaction::Transaction(Database& db, Writes writes, std::int64_t ticket) : db_(db) {
  open(writes, nullptr, ticket);
}

void Database::Transaction::open(Writes writes, const Ahead* ahead, std::optional<std::int64_t> ticket) {
  if (db_.transactionDepth_ > 0) {
    try {
      if (ahead) db_.scalar(ahead->sql, ahead->params);  // a statement of the outer transaction
    } catch (...) {
      db_.rollbackPending_ = true;
      throw;
    }
  } else {
    // IMMEDIATE takes the write lock now (waiting up to the busy timeout), so
    // a later write cannot fail on a stale read snapshot. On a file the
    // writers' turn comes first, and the engine's lock is then mostly free;
    // a query ahead runs before both.
    if (db_.server_) {
      db_.server_->begin(writes, ahead, ticket);
    } else {
      if (ahead) db_.scalar(ahead->sql, ahead->params);
      if (db_.writeQueue_ && !db_.writeQueue_->take(std::chrono::milliseconds(kBusyTimeoutMs)))
        throw RuntimeError(err::kLocked, std::string(err::describe(err::kLocked)) + " (database is locked)", kSource);
      try {
        db_.executeScript("BEGIN IMMEDIATE");
      } catch (...) {
        db_.endWriteTurn();
        throw;
      }
    }
    db_.rollbackPending_ = false;
  }
  ++db_.transactionDepth_;
}

Database::Transaction::~Transaction() {
  if (done_) return;
  if (--db_.transactionDepth_ > 0) {
    db_.rollbackPending_ = true;
    return;
  }
  if (db_.server_) {
    db_.server_->rollback();
  } else {
    rollback(db_.db_, db_.statementCache());
    db_.endWriteTurn();
  }
}

void Database::endWriteTurn() {
  if (ticketHolds_) ticketHolds_->endClaims();
  if (writeQueue_) writeQueue_->release();
}

void Database::holdTicket(std::int64_t ticket) {
  if (server_) server_->holdTicket(ticket);
  else if (ticketHolds_) ticketHolds_->hold(ticket, std::chrono::milliseconds(kBusyTimeoutMs));
}

void Database::letGoOfTicket(std::int64_t ticket, LetGo when) {
  if (server_) server_->letGoOfTicket(ticket, when == LetGo::Now);
  else if (ticketHolds_) ticketHolds_->letGo(ticket);
}

// Outside a transaction only a look: the claim is let go at once.
bool Database::claimTicket(std::int64_t ticket) {
  if (!ticketHolds_) return true;
  const bool claimed = ticketHolds_->claim(ticket);
  if (transactionDepth_ == 0) ticketHolds_->endClaims();
  return claimed;
}

// At most once in kRestartTurns turns of all the terminals, or at this
// writer's next commit when another connection's copy kept it from its
// own: a reader that keeps older rows for long (a report, a backup) then
// holds the writers up by kRestartWait once in so many turns, not at each.
bool Database::copiesLogInTurn() const {
  return writeQueue_ && writeQueue_->held() && (copyLogNext_ || writeQueue_->ticket() % kRestartTurns == 0);
}

// With synchronous=NORMAL a commit writes its frames to the log (the
// kernel's cache: a killed process loses nothing) and lets go of the
// engine's lock without syncing them; the sync comes here, before the
// commit returns, so nothing is reported stored that is not on the disk,
// and commits of several terminals share syncs instead of taking turns at
// them. Sound because the log is one file written in order: a sync covers
// every earlier frame, so a terminal that read another's not yet synced
// rows and then committed has made them durable too; after a power cut the
// checksummed frames end the log at a commit, so the shop keeps a prefix of
// its commits. The engine itself still syncs a restarted log's header
// before the first frame after it, and the log before a checkpoint copies
// it. The flags are those the engine's FULL commit syncs the log with.
int Database::syncLog() {
  if (!syncsAfterCommit_) return SQLITE_OK;
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods)
    return SQLITE_IOERR_FSYNC;
  return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
}

void Database::Transaction::commit() {
  if (done_) throw RuntimeError(err::kInvalidArgument, "Transaction already ended.", kSource);
  done_ = true;
  if (--db_.transactionDepth_ > 0) return;
  if (db_.server_) return commitOnServer();
  // However the transaction ends here, the next writer's turn comes.
  struct TurnEnd {
    Database& db;
    ~TurnEnd() { db.endWriteTurn(); }
  } turnEnd{db_};
  if (sqlite3_get_autocommit(db_.db_))
    throw RuntimeError(err::kReservedError, "The transaction was rolled back by the engine.", kSource);
  if (db_.rollbackPending_) {
    rollback(db_.db_, db_.statementCache());
    throw RuntimeError(err::kReservedError, "A nested step failed; the transaction was rolled back.", kSource);
  }
  int rc = sqlite3_exec(db_.db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    try {
      db_.raise(rc, "COMMIT");
    } catch (...) {
      rollback(db_.db_, db_.statementCache());
      throw;
    }
  }
}

}  // namespace kelvaro

namespace kelvaro {

void Database::Transaction::commitOnServer() {
  detail::ServerConnection& server = *db_.server_;
  // A connection lost inside the transaction is said as such, whatever a
  // handler made of the step that met it: nothing of the transaction was kept.
  if (server.lost()) {
    server.rollback();
    throw RuntimeError(err::kConnectionFailed,
                       "The connection to the database server was lost; the transaction was not committed.", kSource);
  }
  if (server.transactionFailed()) {
    server.rollback();
    throw RuntimeError(err::kReservedError, "The transaction was rolled back by the engine.", kSource);
  }
  if (db_.rollbackPending_) {
    server.rollback();
    throw RuntimeError(err::kReservedError, "A nested step failed; the transaction was rolled back.", kSource);
  }
  server.commit();
}

}  // namespace kelvaro
