// Database: opening, statements, transactions and the mapping of SQLite's
// failures to the original engine's error numbers.
#include "platform/data/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "platform/data/data_errors.h"
#include "platform/data/file_access.h"
#include "platform/data/recordset.h"
#include "platform/data/sql_functions.h"
#include "platform/data/statement.h"

namespace kelvaro {

namespace {

constexpr const char* kSource = "DAO.Database";

struct ErrorRule {
  int code;             // extended code, or primary code when extended is false
  bool extended;
  const char* message;  // part of SQLite's message that must appear, or nullptr
  int number;
  const char* description;
};

// First matching rule wins.
constexpr ErrorRule kErrorRules[] = {
    {SQLITE_CONSTRAINT_UNIQUE, true, nullptr, err::kDuplicateKey,
     "The changes you requested to the table were not successful because they would create duplicate values "
     "in the index or primary key."},
    {SQLITE_CONSTRAINT_PRIMARYKEY, true, nullptr, err::kDuplicateKey,
     "The changes you requested to the table were not successful because they would create duplicate values "
     "in the index or primary key."},
    {SQLITE_CONSTRAINT_NOTNULL, true, nullptr, err::kFieldRequired, "The field cannot contain a Null value."},
    {SQLITE_BUSY, false, nullptr, err::kLocked, "Could not update; currently locked."},
    {SQLITE_LOCKED, false, nullptr, err::kLocked, "Could not update; currently locked."},
    {SQLITE_READONLY, false, nullptr, err::kReadOnly, "Cannot update. Database or object is read-only."},
    {SQLITE_NOTADB, false, nullptr, err::kUnrecognizedFormat, "Unrecognized database format."},
    {SQLITE_CORRUPT, false, nullptr, err::kUnrecognizedFormat, "Unrecognized database format."},
    {SQLITE_CANTOPEN, false, nullptr, err::kFileNotFound, "File not found"},
    {SQLITE_ERROR, false, "no such table", err::kTableNotFound, "Cannot find the input table or query."},
    {SQLITE_ERROR, false, "no such column", err::kTooFewParameters, "Too few parameters."},
    {SQLITE_ERROR, false, "already exists", err::kTableExists, "Table already exists."},
    {SQLITE_ERROR, false, "syntax error", err::kSyntaxError, "Syntax error in query expression."},
};

void rollback(sqlite3* db) {
  if (sqlite3_get_autocommit(db)) return;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  detail::noteWrite();
}

}  // namespace

Database::Database(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, bool create, Mode mode) {
  std::error_code ec;
  if (!create && !std::filesystem::exists(file, ec))
    throw RuntimeError(err::kFileNotFound, "File not found: " + file.string(), kSource);
  if (create) detail::createPrivateFile(file);
  sqlite3* handle = nullptr;
  // One thread uses a connection, so SQLite's per-call locking is left out.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close(handle);
    throw RuntimeError(err::kFileNotFound, "Could not open " + file.string() + " (" + message + ")", kSource);
  }
  std::unique_ptr<Database> db(new Database(handle, file));
  sqlite3_extended_result_codes(handle, 1);
  // An exclusive open asks whether any other connection has the file: the
  // answer must come at once, not after the busy timeout.
  const bool exclusive = mode == Mode::Exclusive;
  sqlite3_busy_timeout(handle, exclusive ? 0 : kBusyTimeoutMs);
  // A double-quoted name that matches no column must fail, not become a text
  // constant (an index on it would index the constant).
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (exclusive) db->executeScript("PRAGMA locking_mode=EXCLUSIVE");
  // Reading the journal mode also proves the file is a database.
  db->executeScript("PRAGMA journal_mode=WAL");
  if (exclusive) {
    db->executeScript("BEGIN EXCLUSIVE; COMMIT");
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  }
  registerSqlFunctions(*db);
  return db;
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
  statements_.reset();
  sqlite3_close_v2(db_);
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
  for (const ErrorRule& rule : kErrorRules) {
    bool codeMatches = rule.extended ? extended == rule.code : (extended & 0xff) == rule.code;
    if (codeMatches && (!rule.message || message.find(rule.message) != std::string::npos))
      throw RuntimeError(rule.number, std::string(rule.description) + " (" + message + ")", kSource);
  }
  throw RuntimeError(err::kReservedError, message + (sql.empty() ? "" : " in: " + sql), kSource);
}

std::int64_t Database::execute(const std::string& sql, const Params& params) {
  detail::Statement st(*this, sql);
  st.bind(params);
  while (st.step()) {
  }
  return sqlite3_changes64(db_);
}

void Database::executeScript(const std::string& sql) {
  char* message = nullptr;
  functionError_.reset();
  detail::noteWrite();
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  sqlite3_free(message);
  if (rc != SQLITE_OK) raise(rc, sql);
}

Variant Database::scalar(const std::string& sql, const Params& params) {
  detail::Statement st(*this, sql);
  st.bind(params);
  return st.step() ? st.column(0) : Variant::null();
}

void Database::forEachRow(const std::string& sql, const Params& params,
                          const std::function<void(const std::vector<Variant>&)>& row) {
  forEachRowView(sql, params, [&](const RowView& view) {
    thread_local std::vector<Variant> values;
    values.resize(static_cast<std::size_t>(view.columns()));
    for (int i = 0; i < view.columns(); ++i) values[static_cast<std::size_t>(i)] = view[i];
    row(values);
  });
}

void Database::forEachRowView(const std::string& sql, const Params& params,
                              const std::function<void(const RowView& row)>& f) {
  detail::Statement st(*this, sql);
  st.bind(params);
  const RowView row(st.get());
  while (st.step()) f(row);
}

namespace {
sqlite3_stmt* rowStatement(void* stmt) { return static_cast<sqlite3_stmt*>(stmt); }
}  // namespace

int Database::RowView::columns() const { return sqlite3_column_count(rowStatement(stmt_)); }

Variant Database::RowView::operator[](int column) const { return detail::columnValue(rowStatement(stmt_), column); }

bool Database::RowView::isNull(int column) const {
  return sqlite3_column_type(rowStatement(stmt_), column) == SQLITE_NULL;
}

std::optional<std::string_view> Database::RowView::storedText(int column) const {
  // One look-up of the column; the value's own accessors then read it.
  sqlite3_value* value = sqlite3_column_value(rowStatement(stmt_), column);
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_NULL) return std::string_view();
  if (type != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (!text) return std::string_view();
  return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

std::string_view Database::RowView::text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rowStatement(stmt_), column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(rowStatement(stmt_), column))};
}

std::optional<std::int64_t> Database::RowView::integer(int column) const {
  if (sqlite3_column_type(rowStatement(stmt_), column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(rowStatement(stmt_), column);
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

void Database::endReads() {
  for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
    if (sqlite3_stmt_busy(st)) sqlite3_reset(st);
}

Database::ChangeCounts Database::changeCounts() {
  return {scalar("PRAGMA data_version").toInt64(), sqlite3_total_changes64(db_)};
}

std::unique_ptr<Recordset> Database::openRecordset(const std::string& sqlOrTable, const Params& params) {
  return std::unique_ptr<Recordset>(new Recordset(*this, sqlOrTable, params));
}

void Database::registerRecordset(Recordset* rs) { recordsets_.push_back(rs); }

void Database::unregisterRecordset(Recordset* rs) {
  recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), rs), recordsets_.end());
}

// --- Transactions ----------------------------------------------------------

Database::Transaction::Transaction(Database& db) : db_(db) {
  if (db_.transactionDepth_ == 0) {
    // IMMEDIATE takes the write lock now (waiting up to the busy timeout), so
    // a later write cannot fail on a stale read snapshot.
    db_.executeScript("BEGIN IMMEDIATE");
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
  rollback(db_.db_);
}

void Database::Transaction::commit() {
  if (done_) throw RuntimeError(err::kInvalidArgument, "Transaction already ended.", kSource);
  done_ = true;
  if (--db_.transactionDepth_ > 0) return;
  if (sqlite3_get_autocommit(db_.db_))
    throw RuntimeError(err::kReservedError, "The transaction was rolled back by the engine.", kSource);
  if (db_.rollbackPending_) {
    rollback(db_.db_);
    throw RuntimeError(err::kReservedError, "A nested step failed; the transaction was rolled back.", kSource);
  }
  int rc = sqlite3_exec(db_.db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    try {
      db_.raise(rc, "COMMIT");
    } catch (...) {
      rollback(db_.db_);
      throw;
    }
  }
}

}  // namespace kelvaro
