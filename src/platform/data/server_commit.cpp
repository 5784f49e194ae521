// COMMIT and the durable mark after it (a transaction of its own whose commit
// returns once the server's log is on the disk up to it), and a commit whose
// answer was lost: the connection broke after COMMIT went out, so the server
// may have stored the transaction or not. It is asked on a new connection, by
// the transaction's id, before anything is said (or, sent whole with its
// COMMIT and its id lost with the other answers, by the commit mark it wrote):
// a payment stored is reported done, never rung up twice, and a new row
// stored is found again, never added twice.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"
#include "platform/data/sql_text.h"

namespace kelvaro::detail {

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
  // A writer of new rows only takes its lock with its COMMIT: rows too long
  // to go with it in one piece go ahead in an exchange of their own, so that
  // the lock is taken only once every row has reached the server and the
  // COMMIT with it. A failure there ends the transaction, as at COMMIT.
  if (lockWithCommit_ && queuedBytes_ > kLockedExchangeBytes) {
    try {
      flushQueued();
    } catch (...) {
      rollback();
      throw;
    }
  }
  // A loss from here on is the commit's to tell: it may have been stored.
  committing_ = true;
  const struct Committed {
    bool& committing;
    ~Committed() { committing = false; }
  } committed{committing_};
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
  const std::size_t queuedSteps = takeQueued(steps, taken, values);
  // Every transaction writes its commit mark in front of COMMIT, also one
  // begun in an earlier exchange: a commit not known is then always kept by
  // that key, asked once the server answers. One sent whole, its id going
  // with its answers, is settled by it at once.
  const bool began = beginPending_;
  const std::string token = std::to_string(++markTokens_);
  const char* const mark[] = {markSession_.c_str(), token.c_str()};
  steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(queuedSteps),
               {kCommitMark, Step::Kind::Run, 2, nullptr, mark});
  // The lock of a writer of new rows only, after its rows.
  std::vector<Step> locks;
  if (lockWithCommit_) addLockSteps(locks);
  steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(queuedSteps), locks.begin(), locks.end());
  const int backend = PQbackendPID(conn_);
  const std::string start = sessionStart_;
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
                              (cutReason_.empty() ? connectionError() : cutReason_) +
                              ") before it said whether the transaction was committed.",
                          kSource, LostCommit{markSession_, token, backend, start});
  };
  std::vector<Result> results;
  try {
    results = beginPending_ ? beginWith(steps) : sendBatch(steps);
  } catch (const RuntimeError& e) {
    if (sending && lost() && e.number() == err::kConnectionFailed) {
      if (began) return settleMarkedCommit(token, backend, start, taken);
      throw notKnown();
    }
    throw;
  }
  if (reading) keepPrefetched(results, reads);
  const bool durable = PQresultStatus(results.back().get()) == PGRES_COMMAND_OK;
  results.resize(results.size() - 4);  // the sync's and the durable mark's
  if (lost() && sending && transactionId_.empty())
    for (const Result& result : results) {
      const ExecStatusType status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        if (began) return settleMarkedCommit(token, backend, start, taken);
        throw notKnown();
      }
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
    const std::string id = transactionId_;
    for (Result& result : results) {
      const ExecStatusType status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        try {
          settleLostCommit(result.release());
        } catch (const CommitNotKnown& e) {
          throw CommitNotKnown(e.number(), e.description(), e.source(), LostCommit{markSession_, token, backend, start});
        }
        return settleLostInserts(id, taken);
      }
    }
  }
  if (requeueStale(results, taken, began)) return commit();
  checkQueued(results, taken, true);
  for (std::size_t lock = 0; lock < locks.size(); ++lock) {
    if (PQresultStatus(results[0].get()) != PGRES_COMMAND_OK) {
      rollback();
      raise(results[0].release(), locks[lock].text);
    }
    results.erase(results.begin());
  }
  if (PQresultStatus(results[0].get()) != PGRES_COMMAND_OK) {
    rollback();
    raise(results[0].release(), kCommitMark);
  }
  results.erase(results.begin());
  if (PQresultStatus(results[0].get()) != PGRES_COMMAND_OK) {
    rollback();
    raise(results[0].release(), "COMMIT");
  }
  inTransaction_ = false;
  // Committed, its durable mark's answer lost: the mark is made on a new
  // connection, or the commit is not known to be on the disk.
  if (!durable && !askAside(kDurableMark)) throw notKnown();
}

void ServerConnection::noteTransaction(const pg_result* id) {
  transactionId_ = PQresultStatus(id) == PGRES_TUPLES_OK && PQntuples(id) == 1 ? PQgetvalue(id, 0, 0) : "";
  transactionBackend_ = PQbackendPID(conn_);
  transactionStart_ = sessionStart_;
}

void ServerConnection::settleLostCommit(pg_result* failure) {
  const std::string reason = PQresultErrorField(failure, PG_DIAG_MESSAGE_PRIMARY)
                                 ? PQresultErrorField(failure, PG_DIAG_MESSAGE_PRIMARY)
                                 : connectionError();
  PQclear(failure);
  const std::string id = std::exchange(transactionId_, {});
  const std::string backend = std::to_string(transactionBackend_);
  const std::string start = std::exchange(transactionStart_, {});
  // The lost session's locks go with it.
  inTransaction_ = false;
  // A transaction still open on the server is its lost session's, which has
  // not seen the connection go yet: that session is ended, which undoes it
  // (by its process id and start: a later session may have the same id).
  // Asked on a new connection each time; a server that stopped answering is
  // not asked (that would wait as long once more).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(2 * silenceMs(), 2000));
  std::string state;
  for (bool ended = false; !silent_; ended = true) {
    const std::optional<std::string> status = askAside("SELECT pg_xact_status($1::xid8)", {id});
    if (!status) {
      state.clear();  // the server can't be asked now
      break;
    }
    state = *status;
    if (state == "committed" || state == "aborted" || std::chrono::steady_clock::now() > deadline) break;
    if (!ended) askAside(kEndLostSession.c_str(), {backend, start});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Committed: on the disk once a later commit is (kDurableMark).
  if (state == "committed" && askAside(kDurableMark)) return;
  if (state == "committed") state.clear();
  if (state == "aborted")
    throw RuntimeError(err::kConnectionFailed,
                       "The connection to the database server was lost; the transaction was not committed.", kSource);
  throw CommitNotKnown(err::kConnectionFailed,
                       "The connection to the database server was lost (" + reason +
                           ") before it said whether the transaction was committed.",
                       kSource);
}

// The lost session is gone once the server lists it no more: its
// transaction then committed or was undone whole, and its mark, written
// with it, is there or not. Asked on a new connection each time; a server
// that stopped answering is not asked.
void ServerConnection::settleMarkedCommit(const std::string& token, int backend, const std::string& start,
                                          const std::vector<Queued>& taken) {
  inTransaction_ = false;
  const std::string reason = cutReason_.empty() ? connectionError() : cutReason_;
  const auto notKnown = [&] {
    return CommitNotKnown(err::kConnectionFailed,
                          "The connection to the database server was lost (" + reason +
                              ") before it said whether the transaction was committed.",
                          kSource, LostCommit{markSession_, token, backend, start});
  };
  if (silent_) throw notKnown();
  const std::optional<std::string> id = markedCommit(markSession_, token, backend, start);
  if (!id) throw notKnown();
  if (id->empty())
    throw RuntimeError(err::kConnectionFailed,
                       "The connection to the database server was lost; the transaction was not committed.", kSource);
  // Committed: on the disk once a later commit is (kDurableMark).
  if (!askAside(kDurableMark)) throw notKnown();
  settleLostInserts(*id, taken);
}

std::optional<std::string> ServerConnection::markedCommit(const std::string& session, const std::string& token,
                                                          int backend, const std::string& start) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(2 * silenceMs(), 2000));
  const std::vector<std::string> lost = {std::to_string(backend), start};
  const std::string count = "SELECT count(*) FROM pg_stat_activity WHERE " + kLostSession;
  for (bool ended = false;; ended = true) {
    const std::optional<std::string> running = askAside(count.c_str(), lost);
    if (!running) return std::nullopt;
    if (*running == "0") break;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    if (!ended) askAside(kEndLostSession.c_str(), lost);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return askAside("SELECT xact::text FROM kv_meta.commit_marks WHERE session = $1 AND token = $2::bigint",
                  {session, token});
}

// Asked later, the same way, on new connections: the mark's session is
// long gone or ended now.
std::optional<bool> ServerConnection::lostCommitStored(const LostCommit& commit) const {
  const std::optional<std::string> id = markedCommit(commit.session, commit.token, commit.backend, commit.backendStart);
  if (!id) return std::nullopt;
  if (id->empty()) return false;
  if (!askAside(kDurableMark)) return std::nullopt;
  return true;
}

std::optional<std::vector<std::int64_t>> ServerConnection::rowsOfLostCommit(const LostCommit& commit,
                                                                            const std::string& tableName) {
  const std::optional<std::string> id =
      markedCommit(commit.session, commit.token, commit.backend, commit.backendStart);
  if (!id) return std::nullopt;
  std::vector<std::int64_t> ids;
  if (id->empty()) return ids;
  const std::string quoted = quoteIdentifier(table(tableName).counter);
  const std::string sql = "SELECT string_agg(" + quoted + "::text, ',' ORDER BY " + quoted + ") FROM " +
                          quoteIdentifier(asciiLower(tableName)) +
                          " WHERE xmin::text = ($1::bigint & 4294967295)::text";
  const std::optional<std::string> found = askAside(sql.c_str(), {*id});
  if (!found) return std::nullopt;
  for (const char* at = found->c_str(); *at;) {
    char* end = nullptr;
    ids.push_back(std::strtoll(at, &end, 10));
    at = *end == ',' ? end + 1 : end;
  }
  return ids;
}

// The rows a transaction wrote carry its id (as the server's 32-bit xmin) in
// every table it wrote, its inserts' and the rows it updated: a table's
// inserts whose answers went with the commit take them in the order of
// their ids. One insert into a table takes the last, as its own answer
// would (an INSERT ... SELECT's last row; none when it added none); several
// take one row each when as many are found. Otherwise, or when the server
// can't be asked, the rows are stored and their ids not known.
void ServerConnection::settleLostInserts(const std::string& id, const std::vector<Queued>& taken) const {
  std::map<std::pair<std::string, std::string>, std::vector<InsertResult*>> lost;
  for (const Queued& q : taken)
    if (q.inserted && !q.inserted->known) lost[{q.table, q.counter}].push_back(q.inserted.get());
  for (const auto& [table, inserts] : lost) {
    const std::string counter = quoteIdentifier(table.second);
    const std::string sql = "SELECT string_agg(" + counter + "::text, ',' ORDER BY " + counter + ") FROM " +
                            quoteIdentifier(table.first) + " WHERE xmin::text = ($1::bigint & 4294967295)::text";
    const std::optional<std::string> found = askAside(sql.c_str(), {id});
    std::vector<std::int64_t> ids;
    for (const char* at = found ? found->c_str() : ""; *at;) {
      char* end = nullptr;
      ids.push_back(std::strtoll(at, &end, 10));
      at = *end == ',' ? end + 1 : end;
    }
    const bool one = inserts.size() == 1;
    for (std::size_t i = 0; i < inserts.size(); ++i) {
      InsertResult& inserted = *inserts[i];
      if (!found || (!one && ids.size() != inserts.size())) {
        inserted.storedUnknown = true;
        continue;
      }
      inserted.known = true;
      if (!ids.empty()) inserted.id = one ? ids.back() : ids[i];
    }
  }
}

}  // namespace kelvaro::detail
