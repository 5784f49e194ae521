// ServerConnection's failures: the server's SQLSTATE mapped to the file
// engine's error numbers, a kept statement gone stale, a transaction that
// lost to another's and may run again.
#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/server_internal.h"

namespace kelvaro::detail {

namespace {

struct StateRule {
  const char* state;  // SQLSTATE, or its class when two characters long
  int number;
};

// First matching rule wins.
constexpr StateRule kStateRules[] = {
    {"23505", err::kDuplicateKey},     {"23502", err::kFieldRequired},   {"40001", err::kLocked},
    {"40P01", err::kLocked},           {"55P03", err::kLocked},          {"25006", err::kReadOnly},
    {"42P01", err::kTableNotFound},    {"42703", err::kTooFewParameters}, {"42P07", err::kTableExists},
    {"42601", err::kSyntaxError},      {"XX001", err::kUnrecognizedFormat}, {"XX002", err::kUnrecognizedFormat},
    {"08", err::kConnectionFailed},    {"57P", err::kConnectionFailed},
    {"25P03", err::kConnectionFailed},  // the server ended a session idle in its transaction
};

}  // namespace

// A kept statement the server can't run as prepared any more: its result
// changed shape (another terminal altered its table), the server no longer
// has it, or it can't be planned again. The last: a whole-number field
// compared with a value under the case-blind collation (EmpID = ? COLLATE
// NOCASE) is taken when first planned, the value's type still open; planned
// again after the table's statistics changed (an ANALYZE, which the server's
// autovacuum runs by itself), the value's type is fixed as a number and the
// collation refused. Prepared again, it runs.
bool StalePrepared(const pg_result* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  return state && ((std::strcmp(state, "0A000") == 0 && message &&
                    std::strstr(message, "cached plan must not change result type")) ||
                   std::strcmp(state, "26000") == 0 ||
                   (std::strcmp(state, "42804") == 0 && message &&
                    std::strstr(message, "collations are not supported by type")));
}

bool retryable(const char* state) {
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0);
}

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// The server undoes a transaction whose session ended before its COMMIT
// came; a loss during or after the COMMIT is the commit's to tell
// (server_commit.cpp).
std::string LostText(const std::string& reason, bool uncommitted) {
  return "The connection to the database server was lost (" + reason + ")" +
         (uncommitted ? "; nothing of the transaction was stored." : "");
}

void ServerConnection::raise(pg_result* result, const std::string& sql) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  std::string message = trimmed(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr);
  if (message.empty()) message = connectionError();
  const std::string code = state ? state : "";
  PQclear(result);
  // The dialect's functions raise the runtime's own numbers (class KV).
  if (code.starts_with("KV")) throw RuntimeError(std::atoi(code.c_str() + 2), message, kSource);
  const bool uncommitted = inTransaction_ && !committing_;
  for (const StateRule& rule : kStateRules) {
    if (!code.starts_with(rule.state)) continue;
    // The server ended the session (shut down, the session ended by another).
    if (rule.number == err::kConnectionFailed)
      throw RuntimeError(err::kConnectionFailed, LostText(message, uncommitted), kSource);
    const std::string description = err::describe(rule.number);
    throw RuntimeError(rule.number, (description.empty() ? "" : description + " (") + message +
                                        (description.empty() ? "" : ")"), kSource);
  }
  if (!cutReason_.empty()) throw RuntimeError(err::kConnectionFailed, unansweredText(), kSource);
  if ((code.empty() && PQstatus(conn_) != CONNECTION_OK) || broken_)
    throw RuntimeError(err::kConnectionFailed, LostText(message, uncommitted), kSource);
  raiseEngineFailure(message, sql, kSource);
}

}  // namespace kelvaro::detail
