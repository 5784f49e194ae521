// ServerConnection's waits for the server's answers: no wait outlasts a
// server that stopped answering. libpq's own calls wait without a bound
// (a frozen host keeps the connection open, its kernel acknowledging what is
// sent), so every answer is awaited here, and a server silent for half as
// long as a connection may take to be made is asked, on a new connection,
// whether it is there; one that does not answer that either is given up.
#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/data/server.h"

namespace kelvaro::detail {

pg_result* ServerConnection::nextResult() {
  awaitAnswer();
  return PQgetResult(conn_);
}

// As PQexec (several statements may follow each other): the last result,
// or the first failure.
pg_result* ServerConnection::exec(const char* sql) { return lastResult(PQsendQuery(conn_, sql) == 1); }

// As PQexecParams (one statement).
pg_result* ServerConnection::execParams(const char* sql, int count, const unsigned* types, const char* const* values) {
  return lastResult(PQsendQueryParams(conn_, sql, count, types, values, nullptr, nullptr, 0) == 1);
}

pg_result* ServerConnection::lastResult(bool sent) {
  if (!sent) return PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR);
  pg_result* kept = nullptr;
  while (pg_result* result = nextResult()) {
    const ExecStatusType status = PQresultStatus(kept);
    if (kept && (status == PGRES_FATAL_ERROR || status == PGRES_NONFATAL_ERROR)) {
      PQclear(result);
      continue;
    }
    PQclear(kept);
    kept = result;
  }
  return kept ? kept : PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR);
}

// How long the server may be silent before it is asked whether it is there:
// half the connection's connect_timeout, at least a second.
int ServerConnection::silenceMs() const {
  if (silenceMs_ >= 0) return silenceMs_;
  int seconds = 0;
  if (PQconninfoOption* options = PQconninfo(conn_)) {
    for (PQconninfoOption* o = options; o->keyword; ++o)
      if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val) seconds = std::atoi(o->val);
    PQconninfoFree(options);
  }
  return silenceMs_ = seconds <= 0 ? 0 : std::max(500 * seconds, 1000);
}

std::string ServerConnection::unansweredText() const {
  return "The connection to the database server was lost (the server stopped answering)";
}

void ServerConnection::awaitAnswer() {
  if (PQstatus(conn_) != CONNECTION_OK) return;
  const int socket = PQsocket(conn_);
  const int silence = silenceMs();
  auto last = std::chrono::steady_clock::now();
  while (PQisBusy(conn_)) {
    if (PQflush(conn_) < 0) return;
    pollfd wait{socket, POLLIN, 0};
    const int ready = ::poll(&wait, 1, silence > 0 ? silence : -1);
    if (ready > 0) {
      if (PQconsumeInput(conn_) != 1) return;  // dropped: PQgetResult says so
      last = std::chrono::steady_clock::now();
      continue;
    }
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (std::chrono::steady_clock::now() - last < std::chrono::milliseconds(silence)) continue;
    // Busy (a long statement, a wait for a lock) or gone: a server that
    // answers a new connection is busy, and is waited for again.
    if (PQping(conninfo_.c_str()) != PQPING_NO_RESPONSE) {
      last = std::chrono::steady_clock::now();
      continue;
    }
    // Given up: the connection is shut, which libpq reads as a dropped one.
    unanswered_ = true;
    ::shutdown(socket, SHUT_RDWR);
    PQconsumeInput(conn_);
    return;
  }
}

}  // namespace kelvaro::detail
