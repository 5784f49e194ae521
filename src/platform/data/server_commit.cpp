// A commit whose answer was lost: the connection broke after COMMIT went out,
// so the server may have stored the transaction or not. It is asked on a new
// connection, by the transaction's id, before anything is said: a payment
// stored is reported done, never rung up twice.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"

namespace kelvaro::detail {

void ServerConnection::noteTransaction(const pg_result* id) {
  transactionId_ = PQresultStatus(id) == PGRES_TUPLES_OK && PQntuples(id) == 1 ? PQgetvalue(id, 0, 0) : "";
  transactionBackend_ = PQbackendPID(conn_);
}

void ServerConnection::settleLostCommit(pg_result* failure) {
  constexpr const char* kSource = "DAO.Database";
  const std::string reason = PQresultErrorField(failure, PG_DIAG_MESSAGE_PRIMARY)
                                 ? PQresultErrorField(failure, PG_DIAG_MESSAGE_PRIMARY)
                                 : PQerrorMessage(conn_);
  PQclear(failure);
  const std::string id = std::exchange(transactionId_, {});
  const std::string backend = std::to_string(transactionBackend_);
  // The lost session's locks go with it.
  inTransaction_ = false;
  // A transaction still open on the server is its lost session's, which has
  // not seen the connection go yet: that session is ended, which undoes it.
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
    if (!ended)
      askAside("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = $1::int AND pid <> pg_backend_pid()",
               {backend});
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

}  // namespace kelvaro::detail
