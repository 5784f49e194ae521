// ServerConnection's waits for the server's answers: no wait outlasts a
// server that stopped answering, nor an answer the network lost. libpq's own
// calls wait without a bound (a frozen host keeps the connection open, its
// kernel acknowledging what is sent; a stalled link holds the request or the
// answer while the server answers other connections), so every answer is
// awaited here. A server silent for half as long as a connection may take to
// be made is asked, on a second connection, what this connection's session
// is doing: one running a statement or waiting for a lock is waited for on;
// one that is idle has answered already, or never got the request, and the
// answer is given up (the session ended, so that a request held on the way
// can't run later); a server that does not answer the second connection
// either is given up.
#include <libpq-fe.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/link_fault.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"

namespace kelvaro {
LinkFault* linkFault = nullptr;
}  // namespace kelvaro

namespace kelvaro::detail {

namespace {
// The application a question aside about the terminal's own session names.
constexpr const char* kAsideApplication = "Kelvaro asking aside";
}  // namespace

pg_result* ServerConnection::nextResult() {
  awaitAnswer();
  return PQgetResult(conn_);
}

// As PQexec (several statements may follow each other): the last result,
// or the first failure.
pg_result* ServerConnection::exec(const char* sql) {
  if (linkFault) beginExchange(1);
  return lastResult(PQsendQuery(conn_, sql) == 1);
}

// As PQexecParams (one statement).
pg_result* ServerConnection::execParams(const char* sql, int count, const unsigned* types, const char* const* values) {
  if (linkFault) beginExchange(1);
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

// The connection's connect_timeout in seconds (0: none).
int ServerConnection::connectSeconds() const {
  int seconds = 0;
  if (PQconninfoOption* options = PQconninfo(conn_)) {
    for (PQconninfoOption* o = options; o->keyword; ++o)
      if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val) seconds = std::atoi(o->val);
    PQconninfoFree(options);
  }
  return std::max(seconds, 0);
}

// How long the server may be silent before it is asked what the session is
// doing: half the connection's connect_timeout, at least a second.
int ServerConnection::silenceMs() const {
  if (silenceMs_ >= 0) return silenceMs_;
  const int seconds = connectSeconds();
  return silenceMs_ = seconds == 0 ? 0 : std::max(500 * seconds, 1000);
}

// The server's side of the bounds, a few times a connection's (5 s by
// default): a session idle inside its transaction for four times as long
// is ended (its terminal was cut off, or hangs), and a terminal's host that
// went away is found gone as the terminal finds the server gone (keepalives
// after that long idle, every 2 s, 3 unanswered; data unacknowledged for
// twice that long).
std::vector<std::pair<std::string, std::string>> ServerConnection::sessionBounds() const {
  const int seconds = connectSeconds() == 0 ? 5 : std::max(connectSeconds(), 2);
  return {{"idle_in_transaction_session_timeout", std::to_string(4000 * seconds)},
          {"tcp_keepalives_idle", std::to_string(seconds)},
          {"tcp_keepalives_interval", "2"},
          {"tcp_keepalives_count", "3"},
          {"tcp_user_timeout", std::to_string(2000 * seconds)}};
}

// A transaction given up before its COMMIT went out is not committed (its
// session was ended, or will be by the server's bound).
std::string ServerConnection::unansweredText() const { return LostText(cutReason_, cutInTransaction_); }

namespace {

// Waits until the connection's answer is in, or the deadline passes; false then.
bool AnswerBy(pg_conn* conn, std::chrono::steady_clock::time_point deadline) {
  while (PQisBusy(conn)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{PQsocket(conn), POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && PQconsumeInput(conn) != 1) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ServerConnection::askAside(const char* sql, const std::vector<std::string>& values) const {
  if (LinksHeld()) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * std::max(silenceMs(), 1000));
  // Named as a question aside, not as a terminal (a shop's list of its
  // connected terminals, a test's count of a terminal's exchanges, leave it out).
  const char* const keywords[] = {"dbname", "application_name", nullptr};
  const char* const settings[] = {conninfo_.c_str(), kAsideApplication, nullptr};
  pg_conn* asking = PQconnectdbParams(keywords, settings, 1);
  std::optional<std::string> said;
  std::vector<const char*> texts;
  for (const std::string& value : values) texts.push_back(value.c_str());
  if (PQstatus(asking) == CONNECTION_OK &&
      PQsendQueryParams(asking, sql, static_cast<int>(texts.size()), nullptr, texts.data(), nullptr, nullptr, 0) == 1 &&
      AnswerBy(asking, deadline)) {
    if (pg_result* result = PQgetResult(asking)) {
      if (PQresultStatus(result) == PGRES_TUPLES_OK)
        said = PQntuples(result) > 0 && PQnfields(result) > 0 ? PQgetvalue(result, 0, 0) : "";
      PQclear(result);
    }
  }
  PQfinish(asking);
  return said;
}

// The session is working when it runs a statement (waiting for a lock
// included), not when it waits on the network to take its answer; any
// other is ended in the same query. An idle session whose last statement was
// the lone write's own marked COMMIT has committed it; one idle after any
// other never ran that COMMIT.
ServerConnection::Session ServerConnection::askAboutSession() const {
  const std::optional<std::string> said = askAside(
      "SELECT CASE WHEN w.working THEN 'working' WHEN w.finished THEN 'finished' ELSE 'idle' END, "
      "CASE WHEN w.working THEN true ELSE pg_terminate_backend(w.pid) END FROM "
      "(SELECT pid, state = 'active' AND wait_event_type IS DISTINCT FROM 'Client' AS working, "
      "state = 'idle' AND $2 <> '' AND query = $2 AS finished "
      "FROM pg_stat_activity WHERE pid = $1::int) w",
      {std::to_string(PQbackendPID(conn_)), loneCommit_});
  if (!said) return Session::Silent;
  if (*said == "working") return Session::Working;
  if (*said == "finished") return Session::Finished;
  return *said == "idle" ? Session::Idle : Session::Gone;
}

void ServerConnection::awaitAnswer() {
  if (PQstatus(conn_) != CONNECTION_OK) return;
  if (realSocket_ >= 0 && PQisBusy(conn_)) return giveUp(awaitLostLink());
  if (pauseReadies_ > 0) pauseAnswer();
  const int socket = PQsocket(conn_);
  const int silence = silenceMs();
  auto last = std::chrono::steady_clock::now();
  while (PQisBusy(conn_)) {
    const int unsent = PQflush(conn_);
    if (unsent < 0) return noteLoss();
    pollfd wait{socket, static_cast<short>(POLLIN | (unsent == 1 ? POLLOUT : 0)), 0};
    const int ready = ::poll(&wait, 1, silence > 0 ? silence : -1);
    if (ready > 0) {
      if ((wait.revents & POLLIN) && PQconsumeInput(conn_) != 1) return noteLoss();  // dropped: PQgetResult says so
      last = std::chrono::steady_clock::now();
      continue;
    }
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (std::chrono::steady_clock::now() - last < std::chrono::milliseconds(silence)) continue;
    const Session session = askAboutSession();
    if (session == Session::Working) {
      last = std::chrono::steady_clock::now();
      continue;
    }
    return giveUp(session);
  }
}

// Given up: the connection is shut, which libpq reads as a dropped one, and
// not made again (the step has waited its bound; a silent server would make
// it wait as long once more).
void ServerConnection::giveUp(Session session) {
  unanswered_ = true;
  silent_ = session == Session::Silent;
  lastAsked_ = session;
  cutInTransaction_ = inTransaction_ && !committing_;
  cutReason_ = silent_ ? "the server stopped answering" : "its answer did not come";
  ::shutdown(PQsocket(conn_), SHUT_RDWR);
  PQconsumeInput(conn_);
}

// ---- A test's loss of the link (link_fault.h) ----

namespace {

// A socket pair's end put in the place of `socket`, non-blocking as libpq
// keeps its socket; the far end returned, or closed (-1) when not `kept`:
// the stand-in then reads as a link the server's side closed.
int StandIn(int socket, bool kept) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  ::dup2(ends[0], socket);
  ::close(ends[0]);
  if (kept) return ends[1];
  ::close(ends[1]);
  return -1;
}

// Counts the server's ReadyForQuery messages in its stream, read in parts.
class Readies {
 public:
  int in(const char* data, std::size_t size) {
    int count = 0;
    for (std::size_t at = 0; at < size;) {
      if (skip_ > 0) {
        const std::size_t part = std::min<std::size_t>(skip_, size - at);
        skip_ -= part;
        at += part;
        continue;
      }
      head_ += data[at++];
      if (head_.size() < 5) continue;
      const auto byte = [&](int i) { return static_cast<std::size_t>(static_cast<unsigned char>(head_[i])); };
      skip_ = ((byte(1) << 24) | (byte(2) << 16) | (byte(3) << 8) | byte(4)) - 4;
      count += head_[0] == 'Z';
      head_.clear();
    }
    return count;
  }

 private:
  std::string head_;
  std::size_t skip_ = 0;
};

// The local port of a TCP socket (the server's client_port); 0 for another.
long long LocalPort(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return 0;
}

}  // namespace

bool LinksHeld() { return linkFault && linkFault->struck && linkFault->loss == LinkLoss::HoldAll; }

// The exchange the armed fault names is struck as it begins, before the
// library writes any of its request: a cut link in the place of the
// connection's socket (the server sees the session end), or a stand-in the
// library writes to while the connection's socket is set aside. While all
// links are held, every connection's next exchange is held unsent.
void ServerConnection::beginExchange(int readies) {
  if (PQstatus(conn_) != CONNECTION_OK || realSocket_ >= 0) return;
  const bool strikes = linkFault->exchanges++ == linkFault->after;
  if (!strikes && !LinksHeld()) return;
  const LinkLoss loss = strikes ? linkFault->loss : LinkLoss::StallOne;
  linkFault->struck = linkFault->struck || strikes;
  const int socket = PQsocket(conn_);
  if (loss == LinkLoss::PauseRequest) {
    if (linkFault->look) linkFault->look(LocalPort(socket));
    return;
  }
  if (loss == LinkLoss::PauseAnswer) {
    pauseReadies_ = readies;
    return;
  }
  if (loss == LinkLoss::DropOne) {
    StandIn(socket, false);
    return;
  }
  realSocket_ = ::dup(socket);
  standInPeer_ = StandIn(socket, true);
  forwardUp_ = loss != LinkLoss::StallOne;
  askNobody_ = LinksHeld();
  readiesOwed_ = readies;
  // The stand-in takes what it holds; the rest waits in the library.
  PQsetnonblocking(conn_, 1);
}

// The request sent whole; the server's answers looked at in the socket,
// not taken from it, until they end the exchange (its syncs'
// ReadyForQuery), the server closed the link or was silent the connection's
// bound; then the test looks, and the library reads the answers as they came.
void ServerConnection::pauseAnswer() {
  const int socket = PQsocket(conn_);
  const auto silence = std::chrono::milliseconds(silenceMs());
  std::vector<char> seen(8 << 20);
  ssize_t had = 0;
  for (auto heard = std::chrono::steady_clock::now();;) {
    const int unsent = PQflush(conn_);
    if (unsent < 0) break;
    const ssize_t n = ::recv(socket, seen.data(), seen.size(), MSG_PEEK | MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    if (n > had) {
      had = n;
      heard = std::chrono::steady_clock::now();
      if (unsent == 0 && Readies().in(seen.data(), static_cast<std::size_t>(n)) >= pauseReadies_) break;
    }
    if (silence.count() > 0 && std::chrono::steady_clock::now() - heard >= silence) break;
    pollfd wait{socket, static_cast<short>(unsent > 0 ? POLLOUT : 0), 0};
    ::poll(&wait, 1, 1);
  }
  pauseReadies_ = 0;
  if (linkFault && linkFault->look) linkFault->look(LocalPort(socket));
}

// The request taken from the stand-in, and sent on to the server when it
// goes through; the server's answers read and dropped until it has answered
// the whole exchange (its syncs' ReadyForQuery), or has been silent the
// connection's bound. Then the server is asked about the session as after
// a silence, or not at all while every link is held, and the connection is
// left with a cut link in the place of its socket.
ServerConnection::Session ServerConnection::awaitLostLink() {
  const auto silence = std::chrono::milliseconds(silenceMs());
  std::string up;
  Readies counter;
  int readies = 0;
  bool serverGone = false;
  Session session = Session::Working;
  for (auto heard = std::chrono::steady_clock::now(); session == Session::Working;) {
    char buffer[65536];
    const int unsent = PQflush(conn_);
    for (ssize_t n; (n = ::read(standInPeer_, buffer, sizeof buffer)) > 0;)
      if (forwardUp_) up.append(buffer, static_cast<std::size_t>(n));
    if (forwardUp_ && !serverGone) {
      if (!up.empty()) {
        const ssize_t n = ::send(realSocket_, up.data(), up.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) up.erase(0, static_cast<std::size_t>(n));
        serverGone = n < 0 && errno != EAGAIN && errno != EINTR;
      }
      ssize_t n = 0;
      while ((n = ::recv(realSocket_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
        readies += counter.in(buffer, static_cast<std::size_t>(n));
        heard = std::chrono::steady_clock::now();
      }
      serverGone = serverGone || n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
    }
    const bool answered = unsent == 0 && (!forwardUp_ || serverGone || (up.empty() && readies >= readiesOwed_));
    if (answered || (silence.count() > 0 && std::chrono::steady_clock::now() - heard >= silence)) {
      session = askNobody_ ? Session::Silent : askAboutSession();
      heard = std::chrono::steady_clock::now();
      continue;
    }
    pollfd wait[] = {{standInPeer_, POLLIN, 0},
                     {realSocket_, static_cast<short>(POLLIN | (up.empty() ? 0 : POLLOUT)), 0}};
    ::poll(wait, forwardUp_ && !serverGone ? 2 : 1, 10);
  }
  StandIn(PQsocket(conn_), false);
  ::close(realSocket_);
  ::close(standInPeer_);
  realSocket_ = standInPeer_ = -1;
  PQsetnonblocking(conn_, 0);
  return session;
}

}  // namespace kelvaro::detail
