// ServerConnection's transactions and the database's write lock: every rule
// of the lock's modes, the numbering turn and the tickets' turns is here,
// with BEGIN and the locks sent in front of a transaction's first statement,
// and ROLLBACK. COMMIT and its durable mark are in server_commit.cpp.
#include <libpq-fe.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"

namespace kelvaro::detail {

namespace {

// The database's one write lock: a table of the server's schema kv_meta that
// every writing transaction locks (serverFunctionsScript makes it).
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
// lines share it; its one-ticket writer (a payment, a refund, a void) takes
// it alone, so it waits only for adders of its own ticket, or of the few
// that share its table. A table lock, as the write lock, so that it is held before the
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

// The pause turn: a writer that pauses the others (a restore, whole or
// nothing, that holds the write lock for its whole run) holds it alone from
// before its write lock to its end; every other writer looks at it first
// without waiting, so that one begun meanwhile is refused at once instead
// of waiting for the write lock. Neither takes a snapshot. Its session's
// end lets go of it, so a terminal killed in its run pauses nobody.
constexpr const char* kPauseTurn = "LOCK TABLE kv_meta.pause_turn IN EXCLUSIVE MODE";
constexpr const char* kPauseLook = "LOCK TABLE kv_meta.pause_turn IN ROW SHARE MODE NOWAIT";
// The terminal that holds the pause turn, by its session's name.
constexpr const char* kPauseHolder =
    "SELECT coalesce(nullif(a.application_name, ''), 'another terminal') FROM pg_locks l JOIN pg_stat_activity a "
    "ON a.pid = l.pid WHERE l.locktype = 'relation' AND l.relation = to_regclass('kv_meta.pause_turn') AND "
    "l.granted AND l.mode = 'ExclusiveLock' LIMIT 1";

constexpr const char* kBeginLocked = "BEGIN ISOLATION LEVEL REPEATABLE READ";
constexpr const char* kCommitUnsynced = "SET LOCAL synchronous_commit TO off";

}  // namespace

// The statements of every transaction, each the same text each time: kept
// prepared from the session's start under a name of their own, so that the
// server parses and plans none of them again, and none under the write lock.
namespace {
constexpr FixedStatement kFixed[] = {
    {kBeginLocked, "kv_f0"},   {kCommitUnsynced, "kv_f1"}, {kNumberingLock, "kv_f2"}, {kWriteLock, "kv_f3"},
    {kAddersLock, "kv_f4"},    {kTransactionId, "kv_f5"},  {kStepSavepoint, "kv_f6"}, {kStepRelease, "kv_f7"},
    {"COMMIT", "kv_f8"},       {"BEGIN", "kv_f9"},         {kDurableMark, "kv_f10"},  {"ROLLBACK", "kv_f11"},
    {kPauseTurn, "kv_f12"},    {kPauseLook, "kv_f13"}};
}  // namespace
const std::span<const FixedStatement> kFixedStatements{kFixed};
// The prepared name of a fixed statement's text; null for any other.
const char* FixedName(const char* text) {
  for (const FixedStatement& fixed : kFixedStatements)
    if (std::strcmp(text, fixed.text) == 0) return fixed.name;
  return nullptr;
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
// serial with the new ticket first. A writer of new rows only takes the
// writer's lock in front of its COMMIT instead (commit()): it reads no row
// another writer writes, and none sees its rows before its COMMIT, so it is
// serial there, under the lock, whatever ran while its rows were on the
// way. Only a unique index meets them before: another writer's row of the
// same key waits for it (or the server finds the two waiting on each other
// and fails one), as two writers of one key do. A write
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
  const bool pausing = writes_ == Writes::PausingOthers;
  const std::size_t pauseLook = pausing ? SIZE_MAX : all.size();
  all.push_back({pausing ? kPauseTurn : kPauseLook});
  if (!lockWithCommit_) addLockSteps(all);
  const std::size_t opening = all.size();
  // The id before a sync of its own, answered at once: a transaction sent
  // whole with its COMMIT keeps its id when the link resets after the COMMIT
  // went out, and is looked up by it (server_commit.cpp).
  all.insert(all.end(), {{kTransactionId}, {"", Step::Kind::Sync}});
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
      // Refused at once while another terminal's run pauses the writers.
      const char* state = PQresultErrorField(results[step].get(), PG_DIAG_SQLSTATE);
      const bool paused = step == pauseLook && state && std::strcmp(state, "55P03") == 0;
      // Raised as the transaction's own failure (a loss: nothing of it was
      // stored), then rolled back.
      try {
        raise(results[step].release(), step < begins ? ahead->text : std::string(all[step].text));
      } catch (...) {
        rollback();
        if (paused) raisePaused();
        throw;
      }
    }
  }
  noteTransaction(results[opening].get());
  results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(opening) + 2);
  return results;
}

// A writer refused while another terminal's run holds the pause turn: told
// which terminal, as the server names its session (a look of its own, made
// only then).
void ServerConnection::raisePaused() {
  std::string holder = "another terminal";
  try {
    const ServerRows rows = runNative(kPauseHolder);
    if (rows.rows() > 0) holder = std::string(rows.text(0, 0));
  } catch (const RuntimeError&) {
    // Not known who: said as another terminal.
  }
  throw RuntimeError(err::kLocked,
                     "Selling pauses: a restore is running at " + holder +
                         ". Nothing was stored: press again once it has finished.",
                     kSource);
}

void ServerConnection::addLockSteps(std::vector<Step>& steps) const {
  using Writes = Database::Transaction::Writes;
  if (writes_ == Writes::NumberedRows) steps.push_back({kNumberingLock});
  const bool adds = writes_ != Writes::Any && writes_ != Writes::PausingOthers;
  steps.push_back({adds ? kAddersLock : kWriteLock});
  if (adds && ticket_) steps.push_back({TicketTurnLock(*ticket_, writes_ == Writes::OneTicket)});
}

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
  writtenInTransaction_.clear();
  // A one-ticket writer not given its ticket writes as any other; a writer
  // of new rows only takes a writer's lock, with its COMMIT (commit()).
  using Writes = Database::Transaction::Writes;
  lockWithCommit_ = writes == Writes::NewRowsOnly;
  writes_ = (writes == Writes::OneTicket && !ticket) || lockWithCommit_ ? Writes::Any : writes;
  ticket_ = ticket;
}

// ROLLBACK, which lets go of the write lock. (A session that ends lets go of
// its transaction: one cut off in its transaction is ended by the server,
// see configureSession.)
void ServerConnection::rollback() {
  beginPending_ = false;
  queued_.clear();
  queuedBytes_ = 0;
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE) {
    const Step steps[] = {{"ROLLBACK"}};
    batch(steps);
  }
  inTransaction_ = false;
}

bool ServerConnection::transactionFailed() const {
  return !beginPending_ && PQtransactionStatus(conn_) != PQTRANS_INTRANS;
}

}  // namespace kelvaro::detail
