// Recordset: opening (keyset over one table, or a read-only copy), moving,
// reading fields and finding rows.
#include "platform/data/recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "platform/data/data_errors.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"

namespace kelvaro {

using detail::Statement;

namespace {

constexpr const char* kSource = "DAO.Recordset";

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Recordset::Affinity Recordset::affinityOf(const std::string& declared) { return detail::affinityOfDeclared(declared); }

Recordset::Recordset(Database& db, const std::string& sqlOrTable, const Params& params) : db_(&db) {
  std::string name = sqlOrTable;
  name.erase(0, name.find_first_not_of(" \t\r\n"));
  name.erase(name.find_last_not_of(" \t\r\n") + 1);
  std::string sql = sqlOrTable;
  if (!name.empty() && name.find_first_of(" \t\r\n(") == std::string::npos) {
    if (!db.tableExists(name) && !db.viewExists(name))
      throw RuntimeError(err::kTableNotFound, "Cannot find the input table or query '" + name + "'.", kSource);
    sql = "SELECT * FROM " + quoteIdentifier(name);
  }
  try {
    if (!openKeyset(sql, params)) openCopy(sql, params);
  } catch (...) {
    dropCopy();
    throw;
  }
  db.registerRecordset(this);
}

Recordset::~Recordset() {
  try {
    close();
  } catch (...) {
  }
}

void Recordset::close() {
  if (!db_) return;
  endEdit();
  fetchOne_.reset();
  fetchMany_.reset();
  dropCopy();
  db_->unregisterRecordset(this);
  db_ = nullptr;
}

void Recordset::dropCopy() {
  if (!db_ || copyTable_.empty()) return;
  if (!db_->onServer()) {
    sqlite3_exec(db_->handle(), ("DROP TABLE IF EXISTS temp." + copyTable_).c_str(), nullptr, nullptr, nullptr);
    return;
  }
  try {
    db_->server_->runNative("DROP TABLE IF EXISTS pg_temp." + copyTable_);
  } catch (const RuntimeError&) {
    // the connection is gone, and its temporary tables with it
  }
}

void Recordset::detach() {
  fetchOne_.reset();
  fetchMany_.reset();
  db_ = nullptr;
}

// The table's fields and counter, read once while the schema is unchanged.
detail::TableInfo Recordset::describeTable(Database& d, const std::string& table) {
  detail::StatementCache& cache = d.statementCache();
  cache.checkSchema(d.handle());
  const std::string key = upper(table);
  if (auto it = cache.tables.find(key); it != cache.tables.end()) return it->second;
  detail::TableInfo described;
  if (d.onServer()) {
    // Fields by their spelling; the counter is a sequence, never reused.
    const detail::ServerConnection::Table& onServer = d.server_->table(key);
    for (const auto& f : onServer.fields) {
      described.fields.push_back({f.spelling, f.type, f.defaultSql, f.key});
      if (sameName(f.name, onServer.counter)) described.counter = f.spelling;
    }
    described.autoIncrement = true;
    return described;  // the server's own description is kept until a schema change
  }
  Statement info(d, "SELECT name, type, dflt_value, pk FROM pragma_table_info(?)");
  info.bind({table});
  int keyParts = 0;
  while (info.step()) {
    Variant dflt = info.column(2);
    described.fields.push_back({info.column(0).asText(), info.column(1).asText(),
                                dflt.isText() ? dflt.asText() : "", info.column(3).asInteger() > 0});
    keyParts += described.fields.back().key;
  }
  for (const detail::TableInfo::Field& f : described.fields)
    if (f.key && keyParts == 1 && upper(f.type) == "INTEGER") described.counter = f.name;
  described.autoIncrement = upper(d.scalar("SELECT sql FROM sqlite_schema WHERE name = ?", {table}).toTextOrEmpty())
                                .find("AUTOINCREMENT") != std::string::npos;
  cache.tables[key] = described;
  return described;
}

Database& Recordset::db() const {
  if (!db_) throw RuntimeError(err::kObjectInvalid, "Object invalid or no longer set.", kSource);
  return *db_;
}

// A query whose every column is a plain field of one table: keep the keys,
// read rows from the table, write back to it. False for any other query.
bool Recordset::openKeyset(const std::string& sql, const Params& params) {
  Database& d = db();
  detail::StatementCache* cache = d.onServer() ? nullptr : &d.statementCache();
  if (cache) {
    cache->checkSchema(d.handle());
    if (auto it = cache->keysets.find(sql); it != cache->keysets.end()) {
      openByPlan(it->second, params);
      return true;
    }
  }
  if (detail::analyseQuery(sql).grouped) return false;  // a row stands for several: read-only
  Statement probe(d, sql);
  int n = probe.columnCount();
  if (n == 0) throw RuntimeError(err::kInvalidOperation, "Invalid operation: not a query returning rows.", kSource);
  std::string table;
  std::vector<detail::ColumnOrigin> origins;
  for (int i = 0; i < n; ++i) {
    std::optional<detail::ColumnOrigin> origin = probe.origin(i);
    if (!origin || (i > 0 && !sameName(table, origin->table))) return false;
    table = origin->table;
    origins.push_back(std::move(*origin));
  }

  const detail::TableInfo described = describeTable(d, table);
  const std::string& counter = described.counter;

  int keyIndex = -1;
  for (int i = 0; i < n; ++i) {
    Column c;
    c.name = probe.columnName(i);
    c.sourceName = origins[static_cast<std::size_t>(i)].field;
    // Columns mostly follow the table's order (SELECT *): the field at the
    // same place is tried first, then the others.
    const std::size_t fields = described.fields.size();
    for (std::size_t k = 0; k < fields; ++k) {
      const detail::TableInfo::Field& f = described.fields[(static_cast<std::size_t>(i) + k) % fields];
      if (!sameName(f.name, c.sourceName)) continue;
      c.affinity = affinityOf(f.type);
      c.defaultSql = f.defaultSql;
      // The server names a plain field in lower case: it keeps its spelling.
      if (sameName(c.name, f.name)) c.name = f.name;
      c.sourceName = f.name;
      break;
    }
    if (!counter.empty() && sameName(c.sourceName, counter)) keyIndex = i;
    columns_.push_back(std::move(c));
  }

  auto prepare = [&d](const std::string& text) -> std::unique_ptr<Statement> {
    if (text.empty()) return nullptr;
    try {
      return std::make_unique<Statement>(d, text);
    } catch (const RuntimeError&) {
      return nullptr;
    }
  };
  detail::QueryShape shape = detail::analyseQuery(sql);
  std::string keySql = sql;
  if (keyIndex >= 0) {
    findSource_ = "SELECT " + quoteIdentifier(columns_[static_cast<std::size_t>(keyIndex)].name) +
                  " AS kv_key, * FROM (" + detail::withoutOrderBy(sql, shape) + ")";
  } else {
    // No counter among the fields: the query with rowid added as kv_key.
    keySql = detail::withKeyColumn(sql, shape);
    auto keyed = prepare(keySql);
    const std::optional<detail::ColumnOrigin> key = keyed ? keyed->origin(0) : std::nullopt;
    if (!key || !sameName(key->table, table)) {
      columns_.clear();
      return false;
    }
    findSource_ = detail::withoutOrderBy(keySql, detail::analyseQuery(keySql));
    keyIndex = 0;
  }
  findParams_ = params;
  baseTable_ = table;
  counterName_ = counter;
  autoIncrement_ = described.autoIncrement;

  rowSelect_ = "SELECT rowid";
  for (const Column& c : columns_) rowSelect_ += ", " + quoteIdentifier(c.sourceName);
  rowSelect_ += " FROM " + quoteIdentifier(table);
  // Kept for the next open of the same text (the schema unchanged).
  auto remember = [&](std::string rangeSource, std::string keysText, int keyColumn) {
    if (!cache) return;
    cache->keysets[sql] = {columns_, baseTable_, counterName_, findSource_, rowSelect_, autoIncrement_,
                           std::move(rangeSource), std::move(keysText), keyColumn};
  };
  if (openWindow(sql, shape, table)) {
    remember(rangeSource_, {}, 0);
    return true;
  }

  // Rows come in the query's order: its keys are listed now. Listing only
  // the keys is much faster on large tables; the fuller forms serve when it
  // does not compile.
  std::string ordered = detail::inTableOrder(keySql, detail::analyseQuery(keySql));
  std::string keysText = detail::keysOnly(ordered, detail::analyseQuery(ordered));
  std::unique_ptr<Statement> keys = prepare(keysText);
  const std::optional<detail::ColumnOrigin> keyOrigin = keys ? keys->origin(0) : std::nullopt;
  if (keyOrigin && sameName(keyOrigin->table, table)) {  // a view's rowid is no table's key
    keyIndex = 0;
  } else {
    keysText = ordered;
    keys = prepare(ordered);
  }
  if (!keys) {
    keysText = keySql;
    keys = std::make_unique<Statement>(d, keySql);
  }
  remember({}, keysText, keyIndex);
  keys->bind(params);
  while (keys->step())
    if (!keys->isNull(keyIndex)) keys_.push_back(keys->columnInt64(keyIndex));
  keys_.shrink_to_fit();
  return true;
}

// The open of a query whose plan was found before: the keys are read as
// that first open read them.
void Recordset::openByPlan(const detail::KeysetPlan& plan, const Params& params) {
  columns_ = plan.columns;
  baseTable_ = plan.table;
  counterName_ = plan.counter;
  autoIncrement_ = plan.autoIncrement;
  findSource_ = plan.findSource;
  findParams_ = params;
  rowSelect_ = plan.rowSelect;
  // Copied first: a statement made below may empty the cache that holds the plan.
  if (!plan.rangeSource.empty()) return startWindow(plan.rangeSource);
  const std::string keysSql = plan.keysSql;
  const int keyIndex = plan.keyIndex;
  Statement keys(db(), keysSql);
  keys.bind(params);
  while (keys.step())
    if (!keys.isNull(keyIndex)) keys_.push_back(keys.columnInt64(keyIndex));
  keys_.shrink_to_fit();
}

// Any other query (a join, a group, expressions): read-only. Its rows are
// read once, in order, and kept in memory; a find copies them into a
// temporary table whose text compares without regard to case, so that the
// condition runs as SQL. A very large result goes to that table at once.
void Recordset::openCopy(const std::string& sql, const Params& params) {
  constexpr std::size_t kRowsInMemory = 100'000;
  Database& d = db();
  Statement rows(d, sql);
  const int n = rows.columnCount();
  std::vector<std::string> used;
  for (int i = 0; i < n; ++i) {
    Column c;
    c.name = rows.columnName(i);
    std::string unique = c.name;
    for (int k = 2; std::any_of(used.begin(), used.end(), [&](const std::string& u) { return sameName(u, unique); });
         ++k)
      unique = c.name + "_" + std::to_string(k);
    used.push_back(unique);
    columns_.push_back(std::move(c));
  }
  copyNames_ = used;
  for (int i = 0; i < n; ++i) copyTypes_.push_back(rows.copyType(i));
  rows.bind(params);
  // A server's rows have all come in one answer: they stay in memory.
  const std::size_t inMemory = d.onServer() ? std::numeric_limits<std::size_t>::max() : kRowsInMemory;
  std::size_t count = 0;
  while (rows.step()) {
    for (int i = 0; i < n; ++i) copyRows_.push_back(rows.column(i));
    if (++count > inMemory) break;
  }
  rows.reset();
  if (count > inMemory) {
    copyRows_.clear();
    copyRows_.shrink_to_fit();
    makeCopyTable(sql, params);
    Statement keys(d, "SELECT rowid FROM temp." + copyTable_ + " ORDER BY rowid");
    keys.bind({});
    while (keys.step()) keys_.push_back(keys.columnInt64(0));
    return;
  }
  copyInMemory_ = true;
  keys_.resize(count);
  for (std::size_t i = 0; i < count; ++i) keys_[i] = static_cast<std::int64_t>(i) + 1;
}

// The temporary table of a read-only set, filled from the query (sql given)
// or from the rows in memory, row i + 1 for row i.
void Recordset::makeCopyTable(const std::string& sql, const Params& params) {
  Database& d = db();
  copyTable_ = "kv_copy_" + std::to_string(++d.tempSerial_);
  std::string create = "CREATE TEMP TABLE " + copyTable_ + " (";
  std::string fromJson = "SELECT ";
  for (std::size_t i = 0; i < copyNames_.size(); ++i) {
    create += (i ? ", " : "") + quoteIdentifier(copyNames_[i]) + " " + copyTypes_[i];
    fromJson += (i ? ", " : "") + std::string("json_extract(value, '$[") + std::to_string(i) + "]')";
  }
  findSource_ = "SELECT rowid AS kv_key, * FROM temp." + copyTable_;
  rowSelect_ = "SELECT rowid, * FROM temp." + copyTable_;
  if (d.onServer()) {
    // The server's copy has typed fields and its row numbers as a field;
    // the rows in memory go in a few at a statement.
    d.executeScript("CREATE TEMP TABLE " + copyTable_ + " (rowid INTEGER NOT NULL" + (copyNames_.empty() ? "" : ", ") +
                    create.substr(create.find('(') + 1) + ")");
    const std::size_t n = copyNames_.size();
    const std::size_t rows = n ? copyRows_.size() / n : 0;
    const std::size_t perStatement = std::max<std::size_t>(1, 8000 / (n + 1));
    for (std::size_t first = 0; first < rows; first += perStatement) {
      const std::size_t last = std::min(rows, first + perStatement);
      std::string insert = "INSERT INTO temp." + copyTable_ + " VALUES ";
      Params values;
      for (std::size_t r = first; r < last; ++r) {
        insert += r > first ? ", (?" : "(?";
        for (std::size_t c = 0; c < n; ++c) insert += ", ?";
        insert += ")";
        values.emplace_back(static_cast<long long>(r + 1));
        values.insert(values.end(), copyRows_.begin() + static_cast<std::ptrdiff_t>(r * n),
                      copyRows_.begin() + static_cast<std::ptrdiff_t>((r + 1) * n));
      }
      d.execute(insert, values);
    }
    return;
  }
  d.executeScript(create + ")");
  if (!sql.empty()) {
    std::string source = detail::analyseQuery(sql).leadingSelect ? sql : "SELECT * FROM (" + sql + ")";
    d.execute("INSERT INTO temp." + copyTable_ + " " + source, params);
  } else if (!copyRows_.empty()) {
    d.execute("INSERT INTO temp." + copyTable_ + " " + fromJson + " FROM json_each(?) ORDER BY key",
              {detail::jsonRows(copyRows_, copyNames_.size())});
  }
}

// --- Position ---------------------------------------------------------------

bool Recordset::eof() const {
  db();
  return keys_.empty() || position_ >= static_cast<std::int64_t>(keys_.size());
}

bool Recordset::bof() const {
  db();
  return keys_.empty() || position_ < 0;
}

std::int64_t Recordset::recordCount() const {
  db();
  if (!windowed_) return static_cast<std::int64_t>(keys_.size());
  if (count_ < 0) count_ = countKeys("", {});
  return count_;
}

std::int64_t Recordset::absolutePosition() const {
  if (eof() || bof() || currentDeleted_) return -1;
  return (windowed_ ? windowBase() : 0) + position_;
}

void Recordset::setAbsolutePosition(std::int64_t position) {
  db();
  if (windowed_ && position >= 0) {
    const std::int64_t base = windowBase();
    if (position >= base && position < base + static_cast<std::int64_t>(keys_.size())) return moveTo(position - base);
    std::vector<std::int64_t> page = fetchKeys(std::numeric_limits<std::int64_t>::min(), 1, pageSize_, position);
    if (!page.empty()) {
      const bool last = static_cast<std::int64_t>(page.size()) < pageSize_;
      setWindow(std::move(page), position, position == 0, last);
      return moveTo(0);
    }
  }
  if (windowed_ || position < 0 || position >= static_cast<std::int64_t>(keys_.size()))
    throw RuntimeError(err::kInvalidArgument, "Invalid argument.", kSource);
  moveTo(position);
}

void Recordset::moveTo(std::int64_t position, int direction) {
  // Moving away drops an edit that was not updated, as the engine did.
  endEdit();
  direction_ = direction;
  position_ = position;
  currentDeleted_ = false;
  rowLoaded_ = false;
  settle();
}

void Recordset::moveFirst() {
  db();
  if (windowed_ && !(atStart_ && !keys_.empty())) {
    std::vector<std::int64_t> page = fetchKeys(std::numeric_limits<std::int64_t>::min(), 1, pageSize_);
    const bool last = static_cast<std::int64_t>(page.size()) < pageSize_;
    setWindow(std::move(page), 0, true, last);
  }
  if (keys_.empty()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", kSource);
  moveTo(0);
}

void Recordset::moveLast() {
  db();
  if (windowed_ && !(atEnd_ && !keys_.empty())) {
    std::vector<std::int64_t> page = fetchKeys(std::numeric_limits<std::int64_t>::max(), -1, pageSize_);
    const bool first = static_cast<std::int64_t>(page.size()) < pageSize_;
    setWindow(std::move(page), first ? 0 : -1, first, true);
  }
  if (keys_.empty()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", kSource);
  moveTo(static_cast<std::int64_t>(keys_.size()) - 1);
}

void Recordset::moveNext() {
  // After a delete the position already holds the row that followed.
  if (currentDeleted_) return moveTo(position_, 1);
  if (eof()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", kSource);
  moveTo(position_ + 1, 1);
}

void Recordset::movePrevious() {
  if (currentDeleted_) return moveTo(position_ - 1, -1);
  if (bof()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", kSource);
  moveTo(position_ - 1, -1);
}

void Recordset::requireCurrent() const {
  if (eof() || bof()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", kSource);
  if (currentDeleted_) throw RuntimeError(err::kRecordDeleted, "Record is deleted.", kSource);
}

// --- Fields -----------------------------------------------------------------

int Recordset::fieldCount() const {
  db();
  return static_cast<int>(columns_.size());
}

const Recordset::Column& Recordset::columnAt(int index) const {
  if (index < 0 || index >= fieldCount())
    throw RuntimeError(err::kItemNotFound, "Item not found in this collection.", "DAO.Fields");
  return columns_[static_cast<std::size_t>(index)];
}

std::string Recordset::fieldName(int index) const { return columnAt(index).name; }

int Recordset::indexOf(const std::string& name) const {
  db();
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (sameName(columns_[i].name, name)) return static_cast<int>(i);
  throw RuntimeError(err::kItemNotFound, "Item not found in this collection: " + name, "DAO.Fields");
}

Variant Recordset::field(const std::string& name) { return field(indexOf(name)); }

Variant Recordset::field(int index) {
  columnAt(index);
  if (editMode_ == EditMode::AddNew) return newRowField(static_cast<std::size_t>(index));
  if (editMode_ == EditMode::Edit) return buffer_[static_cast<std::size_t>(index)];
  return currentRow()[static_cast<std::size_t>(index)];
}

// --- Finding ----------------------------------------------------------------

// The keys meeting the condition, sorted. The condition runs as SQL over the
// record set's own query (its order left out, so that indexes serve the
// condition), so it sees the same fields, collations and functions. A FindNext
// or FindPrevious with the same condition reuses the last result while no
// write happened in this program, so a find loop runs the condition once.
const std::vector<std::int64_t>& Recordset::matchesOf(const std::string& condition, const Params& params) {
  Matches& m = matches_;
  if (m.valid && m.generation == detail::writeGeneration() && m.condition == condition && m.params == params)
    return m.keys;
  if (copyInMemory_ && copyTable_.empty()) makeCopyTable("", {});
  Params all = findParams_;
  all.insert(all.end(), params.begin(), params.end());
  Statement st(db(), "SELECT kv_key FROM (" + findSource_ + ") WHERE (" + condition + ")");
  st.bind(all);
  m.keys.clear();
  while (st.step())
    if (!st.isNull(0)) m.keys.push_back(st.columnInt64(0));
  std::sort(m.keys.begin(), m.keys.end());
  m.condition = condition;
  m.params = params;
  m.generation = detail::writeGeneration();
  m.valid = true;
  return m.keys;
}

bool Recordset::find(const std::string& condition, const Params& params, std::int64_t from, int step) {
  const std::vector<std::int64_t>& matches = matchesOf(condition, params);
  noMatch_ = true;
  if (matches.empty()) return false;
  auto count = static_cast<std::int64_t>(keys_.size());
  for (std::int64_t i = from; i >= 0 && i < count; i += step) {
    if (std::binary_search(matches.begin(), matches.end(), keys_[static_cast<std::size_t>(i)])) {
      moveTo(i);
      noMatch_ = false;
      return true;
    }
  }
  return false;
}

bool Recordset::findFirst(const std::string& condition, const Params& params) {
  db();
  if (windowed_) return findByKey(condition, params, 1, false);
  matches_.valid = false;
  return find(condition, params, 0, 1);
}

bool Recordset::findLast(const std::string& condition, const Params& params) {
  db();
  if (windowed_) return findByKey(condition, params, -1, false);
  matches_.valid = false;
  return find(condition, params, recordCount() - 1, -1);
}

// Both go on from the current row.
bool Recordset::findNext(const std::string& condition, const Params& params) {
  db();
  if (windowed_) return findByKey(condition, params, 1, true);
  std::int64_t from = std::max<std::int64_t>(currentDeleted_ ? position_ : position_ + 1, 0);
  return find(condition, params, from, 1);
}

bool Recordset::findPrevious(const std::string& condition, const Params& params) {
  db();
  if (windowed_) return findByKey(condition, params, -1, true);
  std::int64_t from = std::min(position_ - 1, recordCount() - 1);
  return find(condition, params, from, -1);
}

}  // namespace kelvaro
