// A write statement run alone (outside a caller's transaction) on a server:
// a transaction of its own, BEGIN, its id, the statement and a COMMIT marked
// as its own, in the statement's one exchange. When the answer is lost the
// server is asked what became of it before anything is said: by the
// transaction's id when it came, else by what the session had run when the
// terminal gave its answer up (its last statement that marked COMMIT, or
// another). So a save whose answer was lost is reported stored or not
// stored, and one the server can't be asked about as not known: never
// taken for a failure that the next press would store a second time.
#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"

namespace kelvaro::detail {

// No write lock: as before, a lone write waits for no other terminal's
// transaction but for the rows it writes. The session's commit waits for
// the disk (synchronous_commit stays on outside the locked transactions).
// The transaction's id goes before a sync of its own, which the server
// answers at once, apart from the statement's and the COMMIT's answers: a link
// reset after the COMMIT went out, which loses the answers the server sent
// with it, leaves the id in hand to look the transaction up by.
void ServerConnection::wrapLoneWrite(std::vector<Step>& statement) {
  loneCommit_ = "COMMIT /* kv lone write " + std::to_string(++loneWrites_) + " */";
  statement.insert(statement.begin(), {{"BEGIN"}, {kTransactionId}, {"", Step::Kind::Sync}});
  statement.push_back({loneCommit_.c_str()});
}

pg_result* ServerConnection::settleLoneWrite(std::vector<Result>& results, std::size_t ran, int backend,
                                             const std::string& start) {
  const auto ok = [&](std::size_t step) {
    const ExecStatusType status = PQresultStatus(results[step].get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_PIPELINE_SYNC;
  };
  const std::size_t commit = results.size() - 1;
  const std::string marker = std::exchange(loneCommit_, {});
  if (ok(commit)) return results[ran].release();
  if (!lost()) {
    // The statement failed (or a step in front of it): the transaction is
    // undone, and the failure raised as the statement's.
    PQclear(exec("ROLLBACK"));
    std::size_t failed = 0;
    while (failed < ran && ok(failed)) ++failed;
    return results[failed].release();
  }
  const std::string reason = !cutReason_.empty() ? cutReason_ : connectionError();
  const std::string lostText = "The connection to the database server was lost (" + reason + ")";
  const auto stored = [&]() -> pg_result* {
    if (ok(ran)) return results[ran].release();  // its answer came before the loss
    throw StoredAnswerLost(err::kConnectionFailed,
                           lostText + " after the change was stored; what it stored is shown once read again.",
                           kSource);
  };
  const auto notStored = [&]() -> pg_result* {
    throw WriteNotStored(err::kConnectionFailed, lostText + "; the change was not stored.", kSource);
  };
  const auto notKnown = [&]() -> pg_result* {
    throw CommitNotKnown(err::kConnectionFailed, lostText + " before it said whether the change was stored.",
                         kSource);
  };
  inTransaction_ = false;
  if (PQresultStatus(results[1].get()) == PGRES_TUPLES_OK && PQntuples(results[1].get()) == 1) {
    transactionId_ = PQgetvalue(results[1].get(), 0, 0);
    transactionBackend_ = backend;
    transactionStart_ = start;
    try {
      settleLostCommit(results[commit].release());
    } catch (const CommitNotKnown&) {
      return notKnown();
    } catch (const RuntimeError& e) {
      if (e.number() != err::kConnectionFailed) throw;
      return notStored();
    }
    return stored();
  }
  // Its id did not come either: the session given up tells.
  if (unanswered_ && lastAsked_ == Session::Finished && !marker.empty()) return stored();
  if (unanswered_ && lastAsked_ == Session::Idle) return notStored();
  return notKnown();
}

}  // namespace kelvaro::detail
