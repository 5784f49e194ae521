// Prepared statements, Variant binding, and the small SQL text helpers.
#include "platform/data/statement.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/data/data_errors.h"

namespace kelvaro::detail {

namespace {
// The limit counts entries at rest, not those taken out by live statements. At 200 entries the
// next statement to come back empties the whole cache, tables and keysets included, and is then
// stored as the only entry.
constexpr std::size_t kCachedStatements = 200;
}

// These four statements live outside the entries, so clear() leaves them usable and they are
// finalized here alone. Finalizing a null one does nothing.
StatementCache::~StatementCache() {
  clear();
  sqlite3_finalize(schemaVersion);
  sqlite3_finalize(dataVersion);
  sqlite3_finalize(beginRead);
  sqlite3_finalize(commitRead);
}

void StatementCache::clear() {
  // An Entry holds a bare pointer and frees nothing itself, so each statement is finalized before
  // the map drops it. A statement in use has been extracted from the map and is not touched.
  for (auto& [sql, entry] : entries) sqlite3_finalize(entry.stmt);
  entries.clear();
  tables.clear();
  keysets.clear();
}

void StatementCache::checkSchema(sqlite3* db) {
  if (looked) return;
  if (!schemaVersion && sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &schemaVersion, nullptr) != SQLITE_OK) {
    clear();
    return;
  }
  // A failed read leaves -1, which empties the cache and keeps looked false, so the next call
  // tries again.
  std::int64_t now = -1;
  if (sqlite3_step(schemaVersion) == SQLITE_ROW) now = sqlite3_column_int64(schemaVersion, 0);
  sqlite3_reset(schemaVersion);
  if (now != version || now < 0) {
    clear();
    // The connection reads the new schema now, not at its next step: a
    // statement prepared next (a record set's look at its columns) sees it.
    sqlite3_exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
  }
  version = now;
  looked = now >= 0;
}

namespace {

// Whether a statement that writes may change the schema: anything but the
// row writes (a CREATE, DROP, ALTER, a PRAGMA, a savepoint's rollback).
bool mayChangeSchema(const std::string& sql) {
  // A text that opens with a comment gives an empty word and counts as a possible schema change,
  // which costs one more look. "  insert into t" gives INSERT and returns false.
  std::size_t at = sql.find_first_not_of(" \t\r\n(");
  if (at == std::string::npos) return true;
  std::size_t end = at;
  while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end]))) ++end;
  std::string word = sql.substr(at, end - at);
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word != "INSERT" && word != "UPDATE" && word != "DELETE" && word != "REPLACE" && word != "WITH" &&
         word != "SELECT";
}

}  // namespace

// There are three ways through: a server description, a cache entry, or a fresh prepare. A
// non-null columns_ marks the server case for the other methods, and stmt_ then stays null.
Statement::Statement(Database& db, const std::string& sql) : db_(db) {
  if (db_.onServer()) {
    key_ = sql;
    columns_ = &db_.server_->describe(sql);
    parameters_ = db_.server_->translated(sql).parameters;
    values_.assign(static_cast<std::size_t>(parameters_), Variant::null());
    return;
  }
  StatementCache& cache = db_.statementCache();
  cache.checkSchema(db_.handle());
  if (auto it = cache.entries.find(sql); it != cache.entries.end()) {
    // Extracting the entry gives this object sole use of the SQLite statement. A second Statement
    // with the same text, built meanwhile, finds no entry and prepares its own.
    node_ = cache.entries.extract(it);
    stmt_ = node_.mapped().stmt;
    sql_ = std::move(node_.mapped().sql);
    targets_ = std::move(node_.mapped().targets);
    return;
  }
  key_ = sql;
  sql_ = translateDialect(sql);
  const char* tail = nullptr;
  int rc = SQLITE_ERROR;
  // In the table's order when it is a table (a view keeps its own order).
  const auto isTable = [&](const std::string& name) {
    // The lookup of rowid fails for a view, which is how tables are told apart.
    return sqlite3_table_column_metadata(db_.handle(), nullptr, name.c_str(), "rowid", nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
  };
  if (std::string ordered = inListOrder(sql_, isTable); ordered != sql_) {
    rc = sqlite3_prepare_v2(db_.handle(), ordered.c_str(), static_cast<int>(ordered.size()), &stmt_, &tail);
    if (rc == SQLITE_OK) sql_ = std::move(ordered);
  }
  // rc starts as an error, so this runs both when no reordering applied and when the reordered
  // text was refused.
  if (rc != SQLITE_OK)
    rc = sqlite3_prepare_v2(db_.handle(), sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) db_.raise(rc, sql_);
  // SQLite reports success with a null statement for a text of only blanks or comments.
  if (!stmt_) throw RuntimeError(err::kSyntaxError, "Empty SQL statement.", "DAO.Database");
  // Only blanks, semicolons and comments may follow the statement.
  sqlite3_stmt* next = nullptr;
  // The tail is compiled to judge it: success with no statement means nothing follows. "SELECT 1;
  // -- done" passes, while "SELECT 1; SELECT 2" is refused.
  if (tail && *tail && !(sqlite3_prepare_v2(db_.handle(), tail, -1, &next, nullptr) == SQLITE_OK && !next)) {
    sqlite3_finalize(next);
    // The destructor does not run when a constructor throws, so the statement must be finalized
    // here.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw RuntimeError(err::kSyntaxError, "Characters found after end of SQL statement.", "DAO.Database");
  }
  if (parameterCount() == 0) return;
  std::string table;
  const std::vector<std::optional<std::string>> fields = parameterFields(sql_, table);
  // One target is added per parameter field, even an empty one, so that parameter n keeps its
  // place at targets_[n - 1].
  for (const std::optional<std::string>& field : fields) {
    const char* declared = nullptr;
    if (field && sqlite3_table_column_metadata(db_.handle(), nullptr, table.c_str(), field->c_str(), &declared,
                                               nullptr, nullptr, nullptr, nullptr) == SQLITE_OK)
      targets_.emplace_back(affinityOfDeclared(declared ? declared : ""));
    else
      targets_.emplace_back();
  }
}

// The statement goes back to the cache, reset and unbound, for the next use
// of the same text.
Statement::~Statement() {
  if (!stmt_) return;  // on a server, or never prepared
  sqlite3_reset(stmt_);
  // Lent texts were bound by pointer, so they must be unbound before the caller's params go away.
  sqlite3_clear_bindings(stmt_);
  StatementCache& cache = db_.statementCache();
  if (cache.entries.size() >= kCachedStatements) cache.clear();
  if (!node_) {
    auto [it, added] = cache.entries.try_emplace(std::move(key_));
    // Another statement with the same text came back first. Its entry stays, and this duplicate is
    // finalized.
    if (!added) {
      sqlite3_finalize(stmt_);
      return;
    }
    it->second = {stmt_, std::move(sql_), std::move(targets_)};
    return;
  }
  node_.mapped() = {stmt_, std::move(sql_), std::move(targets_)};
  if (!cache.entries.insert(std::move(node_)).inserted) sqlite3_finalize(stmt_);
}

void Statement::bind(const Params& params, int first, bool lent) {
  int count = parameterCount();
  // A later first skips the count check: two params from first 3 fill parameters 3 and 4 and leave
  // the others as they were.
  if (first == 1 && static_cast<int>(params.size()) != count) {
    throw RuntimeError(err::kTooFewParameters,
                       "Wrong number of parameters. Expected " + std::to_string(count) + ", given " +
                           std::to_string(params.size()) + ".",
                       "DAO.Database");
  }
  for (std::size_t i = 0; i < params.size(); ++i) bindOne(first + static_cast<int>(i), params[i], lent);
}

void Statement::bindOne(int index, const Variant& given, bool lent) {
  // Parameters count from 1 and slots from 0. Index 0 wraps to a huge slot, which the range check
  // on a server refuses.
  const auto slot = static_cast<std::size_t>(index - 1);
  if (columns_) {
    if (slot >= values_.size()) throw RuntimeError(err::kInvalidArgument, "Invalid argument.", "DAO.Database");
    values_[slot] = given;
    return;
  }
  // Text and Null go in as they are whatever the field (valueForField leaves
  // them so); only other values are converted, into a copy.
  std::optional<Variant> converted;
  if (slot < targets_.size() && targets_[slot] && !given.isText() && !given.isNull() && !given.isEmpty())
    converted = valueForField(*targets_[slot], given, false);
  const Variant& value = converted ? *converted : given;
  int rc = SQLITE_OK;
  switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: rc = sqlite3_bind_null(stmt_, index); break;
    case Variant::Kind::Integer: rc = sqlite3_bind_int64(stmt_, index, value.asInteger()); break;
    case Variant::Kind::Double: rc = sqlite3_bind_double(stmt_, index, value.asDouble()); break;
    case Variant::Kind::Date: rc = sqlite3_bind_double(stmt_, index, value.asDate().serial); break;
    case Variant::Kind::Boolean: rc = sqlite3_bind_int64(stmt_, index, value.asBoolean() ? -1 : 0); break;
    case Variant::Kind::Text:
      // A converted value dies here; a lent one stays until the statement
      // is back in the cache with its bindings cleared.
      rc = sqlite3_bind_text64(stmt_, index, value.asText().data(), value.asText().size(),
                               lent && !converted ? SQLITE_STATIC : SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
  }
  if (rc != SQLITE_OK) db_.raise(rc, sql_);
}

bool Statement::step() {
  if (columns_) {
    // The first step runs the query and stands on row 0. With two rows, the calls return true,
    // true, false, and later ones stay false because row_ stops at 2.
    if (!rows_) {
      rows_ = std::make_unique<ServerRows>(db_.server_->run(key(), values_));
      row_ = 0;
    } else if (row_ < rows_->rows()) {
      ++row_;
    }
    return row_ < rows_->rows();
  }
  db_.functionError_.reset();
  // This comes before the run, so a write that fails is counted too. The next Statement built
  // after a possible schema change checks the version again.
  if (!sqlite3_stmt_readonly(stmt_)) {
    db_.endReadScope();
    noteWrite();
    if (mayChangeSchema(sql_)) db_.statementCache().lookAgain();
  }
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The reset ends the failed run before the error is raised; rc already holds its code.
  sqlite3_reset(stmt_);
  db_.raise(rc, sql_);
}

void Statement::reset() {
  if (columns_) {
    // Dropping the rows makes the next step query the server again, with values_ kept.
    rows_.reset();
    row_ = -1;
    return;
  }
  sqlite3_reset(stmt_);
}

int Statement::parameterCount() const { return columns_ ? parameters_ : sqlite3_bind_parameter_count(stmt_); }

int Statement::columnCount() const {
  return columns_ ? static_cast<int>(columns_->names.size()) : sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int i) const {
  return columns_ ? columns_->names[static_cast<std::size_t>(i)] : sqlite3_column_name(stmt_, i);
}

std::int64_t Statement::columnInt64(int i) const {
  if (!columns_) return sqlite3_column_int64(stmt_, i);
  const Variant v = rows_->value(row_, i);
  // Null reads as 0, as sqlite3_column_int64 gives it.
  return v.isNull() ? 0 : v.toInt64();
}

bool Statement::isNull(int i) const {
  return columns_ ? rows_->isNull(row_, i) : sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

std::optional<ColumnOrigin> Statement::origin(int i) const {
  if (columns_) return columns_->origins[static_cast<std::size_t>(i)];
  const char* table = sqlite3_column_table_name(stmt_, i);
  const char* schema = sqlite3_column_database_name(stmt_, i);
  const char* field = sqlite3_column_origin_name(stmt_, i);
  // SQLite gives null names for an expression. Columns of temporary or attached databases are
  // turned away by the schema name.
  if (!table || !schema || !field || std::strcmp(schema, "main") != 0) return std::nullopt;
  return ColumnOrigin{table, field};
}

std::string Statement::copyType(int i) const {
  // The file's copy keeps each value as the query gave it: no type.
  return columns_ ? declaredTypeOf(columns_->types[static_cast<std::size_t>(i)]) : "COLLATE NOCASE";
}

void readColumn(sqlite3_stmt* stmt, int i, Variant& into) {
  // The value's storage class decides, not the declared type, so no Date or Boolean comes out: a
  // True bound as -1 and stored as an integer reads back as Integer -1.
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: into = Variant(static_cast<long long>(sqlite3_column_int64(stmt, i))); return;
    case SQLITE_FLOAT: into = Variant(sqlite3_column_double(stmt, i)); return;
    case SQLITE_NULL: into = Variant::null(); return;
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      // The text is fetched before its byte count, so the count is that of the UTF-8 form. Blobs
      // come this way too, and an empty one, whose pointer is null, becomes an empty text.
      into.assignText(text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
                           : std::string_view());
    }
  }
}

Variant columnValue(sqlite3_stmt* stmt, int i) {
  Variant v;
  readColumn(stmt, i, v);
  return v;
}

Variant Statement::column(int i) const { return columns_ ? rows_->value(row_, i) : columnValue(stmt_, i); }

namespace {
std::atomic<std::uint64_t> writes{0};
}

std::uint64_t writeGeneration() { return writes.load(std::memory_order_relaxed); }
// Relaxed order is enough because the counter publishes no other data; the atomic add keeps two
// threads' writes from being counted as one.
void noteWrite() { writes.fetch_add(1, std::memory_order_relaxed); }

}  // namespace kelvaro::detail
