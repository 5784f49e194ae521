// ServerConnection's statements: the dialect translated once a statement,
// what a query returns described, values bound as text for the server to
// read by the field they meet, a statement run (alone, its own transaction
// and tried again when it lost to another's; in a transaction, undoing only
// itself), a script, and the statements kept prepared per connection.
#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"

namespace kelvaro::detail {

namespace {

constexpr int kRetries = 5;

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

}  // namespace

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

ServerRows ServerConnection::readNative(const std::string& sql, const std::vector<std::string>& params) {
  try {
    return runNative(sql, params);
  } catch (const RuntimeError&) {
    if (!readAgainWhenLost()) throw;
  }
  reconnectWhenLost();
  return runNative(sql, params);
}

void ServerConnection::ResultFree::operator()(pg_result* result) const { PQclear(result); }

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
          return f.type != "text" ? (f.key ? FieldOrder::Key : FieldOrder::None)
                                  : f.caseBlind ? FieldOrder::CaseBlind : FieldOrder::Plain;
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
// itself. Outside one it is a read, asked again on a new connection as a
// read alone is (readAgainWhenLost).
ServerColumns ServerConnection::describeNative(const std::string& text, int depth) {
  reconnectWhenLost();
  const bool guarded = inTransaction_;
  const Step steps[] = {{kStepSavepoint},
                        {text.c_str(), Step::Kind::Prepare},
                        {"", Step::Kind::Describe},
                        {kStepRelease}};
  std::vector<Result> results;
  for (int attempt = 0;; ++attempt) {
    results = batch(guarded ? std::span<const Step>(steps) : std::span<const Step>(steps + 1, 2));
    const bool refused = std::any_of(results.begin(), results.end(),
                                     [](const Result& r) { return PQresultStatus(r.get()) != PGRES_COMMAND_OK; });
    if (!refused || guarded || attempt > 0 || !readAgainWhenLost()) break;
    reconnectWhenLost();
  }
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
  const ServerRows rows = readNative(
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

void ServerConnection::forEachPart(const std::string& sql, const std::function<void(const ServerRows&)>& part) {
  constexpr int kPartRows = 10000;
  ServerSql& statement = translated(sql);
  if (statement.writes || statement.parameters > 0) return part(run(sql, {}));
  const std::string cursor = "kv_parts_" + std::to_string(++cursors_);
  const std::string declare =
      "DECLARE " + cursor + " NO SCROLL CURSOR" + (inTransaction_ ? "" : " WITH HOLD") + " FOR " + statement.text;
  const std::string fetch = "FETCH FORWARD " + std::to_string(kPartRows) + " FROM " + cursor;
  // The cursor made and its first part read in one exchange; outside a
  // transaction, asked again on a new connection as a read alone is.
  const Step first[] = {{declare.c_str()}, {fetch.c_str()}};
  std::vector<Result> results;
  for (int attempt = 0;; ++attempt) {
    reconnectWhenLost();
    results = batch(first);
    if (PQresultStatus(results[0].get()) == PGRES_COMMAND_OK || attempt > 0 || !readAgainWhenLost()) break;
  }
  if (PQresultStatus(results[0].get()) != PGRES_COMMAND_OK) raise(results[0].release(), declare);
  try {
    if (PQresultStatus(results[1].get()) != PGRES_TUPLES_OK) raise(results[1].release(), fetch);
    ServerRows fetched(results[1].release());
    for (;;) {
      const int rows = fetched.rows();
      if (rows > 0) part(fetched);
      if (rows < kPartRows) break;
      fetched = runNative(fetch);
    }
  } catch (...) {
    // A cursor held past its statement stays until closed; one of a
    // transaction goes with it.
    if (!inTransaction_) {
      try {
        runNative("CLOSE " + cursor);
      } catch (const std::exception&) {  // the connection lost: the cursor went with its session
      }
    }
    throw;
  }
  // Every row read: outside a transaction a link lost now costs nothing, the
  // cursor going with its session.
  try {
    runNative("CLOSE " + cursor);
  } catch (const RuntimeError& e) {
    if (inTransaction_ || e.number() != err::kConnectionFailed) throw;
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
  // An INSERT, UPDATE or DELETE alone is a transaction of its own that the
  // terminal can look up when its answer is lost (server_lone_writes.cpp),
  // in the same exchange.
  const bool lone = !inTransaction_ && !sql.writtenTable.empty() && !sql.changesSchema;
  std::string key;           // the prepared statement the last send ran, "" for none
  auto send = [&]() -> pg_result* {
    const int count = static_cast<int>(pointers.size());
    const unsigned* typed = types.empty() ? nullptr : types.data();
    key.clear();
    // A ticket's hold waiting to go takes the batch's way, in front.
    if (!inTransaction_ && !keep && !lone && (prefetching_.empty() || readsAheadHeld_) && holdSteps_.empty())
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
    if (lone) wrapLoneWrite(steps);
    const std::size_t ran = steps.size() - (lone ? 2 : 1);
    if (inTransaction_) steps.push_back({kStepRelease});
    const int backend = PQbackendPID(conn_);
    const std::string start = sessionStart_;
    std::vector<Result> results = batch(steps);
    if (lone) {
      pg_result* settled = settleLoneWrite(results, ran, backend, start);
      if (preparing && PQresultStatus(results[ran - 1].get()) == PGRES_COMMAND_OK) keepPrepared(key, name);
      return settled;
    }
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
      // A read on a connection the server dropped since the last statement,
      // or whose answer was given up on a server that still answers, is
      // asked again on a new one (a write might have been done); one given
      // up on a server that stopped answering has waited its bound.
      if (failed(result) && !sql.writes && attempt == 0 && readAgainWhenLost()) {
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
    checkChangeReasoned(sql);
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

namespace {

// Statements kept prepared per connection: the screens' statements, with
// room to spare; the server keeps each one's parse tree and plans.
constexpr std::size_t kPreparedKept = 300;

}  // namespace

// From its second run on this connection a statement is kept prepared, so
// that the server parses and plans it once. A statement of a batch's many
// values (a lookup of 512 names) is planned for each run instead: it runs
// once a batch, and a plan kept from its first runs, made while its table
// was small or said to be empty, would read the whole table every time an
// import grows it, an import's time growing with its square. An INSERT's
// rows are planned alike however large the table.
bool ServerConnection::keeps(const ServerSql& sql) {
  constexpr int kBatchValues = 64;  // beyond this many, a statement is a batch's
  const bool batch = sql.parameters > kBatchValues && sql.insertTable.empty();
  return sql.runs++ > 0 && !sql.changesSchema && !batch;
}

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

void ServerConnection::planAgainFor(const std::string& table) {
  // The table named by a word or a quoted name of the statement's text (its
  // key's part before the types), letter case ignored.
  const auto names = [&](const std::string& key) {
    const std::string text = key.substr(0, key.find('\0'));
    for (const SqlToken& t : tokenizeSql(text)) {
      std::string name = text.substr(t.begin, t.end - t.begin);
      if (!t.word && !(name.size() > 2 && name.front() == '"' && name.back() == '"')) continue;
      if (!t.word) name = name.substr(1, name.size() - 2);
      if (asciiLower(name) == table) return true;
    }
    return false;
  };
  for (auto it = preparedUse_.begin(); it != preparedUse_.end();) {
    if (!names(*it)) {
      ++it;
      continue;
    }
    prepared_.erase(*it);
    it = preparedUse_.erase(it);
  }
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

}  // namespace kelvaro::detail
