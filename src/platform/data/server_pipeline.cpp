// ServerConnection's exchanges: steps sent in one pipeline with one sync,
// writes queued to go with the next exchange (a transaction's opening or its
// COMMIT) and their failures raised in order, reads asked for ahead and kept
// for their runs, and queries read together.
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/link_fault.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"

namespace kelvaro::detail {

namespace {

// A TCP socket's writes held back (corked) while it lives, sent together
// once it goes; a socket of another kind is left as it is.
class HeldSends {
 public:
  explicit HeldSends(int socket) : socket_(socket) { set(1); }
  ~HeldSends() { set(0); }
  HeldSends(const HeldSends&) = delete;
  HeldSends& operator=(const HeldSends&) = delete;

 private:
  void set(int on) const {
    if (socket_ >= 0) ::setsockopt(socket_, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
  }
  int socket_;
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

}  // namespace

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
  if (askingOnce_ > 0) {
    const std::string key = readKey(sql, params);
    if (!inTransaction_ && prefetched_.contains(key)) return;
    if (std::any_of(prefetching_.begin(), prefetching_.end(),
                    [&](const auto& asked) { return readKey(asked.first, asked.second) == key; }))
      return;
  }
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
    } else if (!read.preparing && StalePrepared(rows)) {
      // Gone stale: the run prepares it again. A read that failed for another
      // reason (after a commit refused by its checks, in the transaction it
      // left aborted) keeps its statement: its run asks again.
      forgetPrepared(read.preparedKey);
    }
  }
  results.resize(first);
  taken.clear();
}

void ServerConnection::flushQueued() {
  if (inTransaction_ && (beginPending_ || !queued_.empty())) batch({});
}

void ServerConnection::holdTicket(std::int64_t ticket) {
  if (heldTickets_.insert(ticket).second) holdSteps_.push_back({ticket, true});
}

void ServerConnection::letGoOfTicket(std::int64_t ticket, bool now) {
  if (heldTickets_.erase(ticket) == 0) return;
  // A hold not yet sent is simply not sent.
  const auto unsent = std::find_if(holdSteps_.begin(), holdSteps_.end(),
                                   [&](const HoldStep& step) { return step.ticket == ticket && step.hold; });
  if (unsent != holdSteps_.end()) {
    holdSteps_.erase(unsent);
    return;
  }
  holdSteps_.push_back({ticket, false});
  // A let-go that can't be sent now waits for the next exchange; a session
  // that is lost has let go of its locks.
  if (!now || PQtransactionStatus(conn_) != PQTRANS_IDLE || lost() || unanswered_) return;
  try {
    sendBatch({});
  } catch (const RuntimeError&) {
  }
}

// The holds go only where no transaction is open on the server, so that
// one that fails (its wait for a void's claim past the lock's timeout)
// fails nothing else; a failed hold is tried again with the next exchange.
std::vector<ServerConnection::Result> ServerConnection::sendBatch(std::span<const Step> steps) {
  // The session's writes held back until its database was checked go first,
  // outside any transaction; they fail nothing else.
  if (setupPending_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) return sendWithSetup(steps);
  if (holdSteps_.empty() || PQtransactionStatus(conn_) != PQTRANS_IDLE) return sendSteps(steps);
  const std::vector<HoldStep> sending = std::move(holdSteps_);
  holdSteps_.clear();
  std::vector<std::string> texts;
  texts.reserve(sending.size());
  for (const HoldStep& step : sending)
    texts.push_back(std::string("SELECT public.") + (step.hold ? "kv_ticket_hold(" : "kv_ticket_let_go(") +
                    std::to_string(step.ticket) + ")");
  std::vector<Step> all;
  all.reserve(texts.size() + 1 + steps.size());
  for (const std::string& text : texts) all.push_back({text.c_str()});
  all.push_back({"", Step::Kind::Sync});
  all.insert(all.end(), steps.begin(), steps.end());
  std::vector<Result> results;
  try {
    results = sendSteps(all);
  } catch (...) {
    // Not known to have gone: sent again with the next exchange (a new
    // session takes its holds anew).
    holdSteps_.insert(holdSteps_.begin(), sending.begin(), sending.end());
    throw;
  }
  for (std::size_t i = 0; i < sending.size(); ++i)
    if (sending[i].hold && PQresultStatus(results[i].get()) != PGRES_TUPLES_OK &&
        heldTickets_.contains(sending[i].ticket))
      holdSteps_.push_back(sending[i]);
  results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(sending.size() + 1));
  return results;
}

// In the server's pipeline mode the steps and a sync go out in one write;
// the server skips the steps after a failing one up to the sync. A step
// whose result never came (the connection dropped) reads as failed.
std::vector<ServerConnection::Result> ServerConnection::sendSteps(std::span<const Step> steps) {
  std::vector<Result> results;
  results.reserve(steps.size());
  if (linkFault) beginExchange(1 + static_cast<int>(std::ranges::count(steps, Step::Kind::Sync, &Step::kind)));
  bool sent = PQenterPipelineMode(conn_) == 1;
  // A sync inside the batch sends what went before it: the socket holds the
  // parts until the last is written, so that the batch leaves whole, as one
  // round trip however long the terminal takes between its parts.
  std::optional<HeldSends> held{std::in_place, PQsocket(conn_)};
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
  held.reset();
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
  if (results.size() < steps.size()) noteLoss();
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
  keepQueued(std::move(queued));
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
  if (inserted) {
    queued.table = statement.insertTable;
    queued.counter = table(statement.insertTable).counter;
  }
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
  checkChangeReasoned(statement);
  // Counted as this connection's change now, not when its exchange answers:
  // a stamp of the counts taken after it, before the commit, holds after.
  ++changes_;
  keepQueued(std::move(queued));
  return true;
}

void ServerConnection::keepQueued(Queued queued) {
  std::size_t bytes = sizeof(Queued) + queued.text.size() + queued.key.size() + queued.table.size() +
                      queued.types.size() * sizeof(unsigned);
  for (const std::optional<std::string>& value : queued.values) bytes += sizeof(value) + (value ? value->size() : 0);
  queued_.push_back(std::move(queued));
  queuedBytes_ += bytes;
  if (queuedBytes_ >= kQueuedBytesSent) flushQueued();
}

std::size_t ServerConnection::takeQueued(std::vector<Step>& steps, std::vector<Queued>& taken,
                                         std::vector<std::vector<const char*>>& values) {
  taken = std::move(queued_);
  queued_.clear();
  queuedBytes_ = 0;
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

bool ServerConnection::prefetchedWaiting(const std::string& sql, const Params& params) const {
  return !inTransaction_ && prefetched_.contains(readKey(sql, params));
}

}  // namespace kelvaro::detail
