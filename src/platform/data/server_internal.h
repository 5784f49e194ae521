// What the files of ServerConnection share: the data layer's source name in
// its errors, the lock of the step that makes the dialect's functions, the
// step's savepoint, the server's type numbers, and the helpers defined in one
// of them and used by others. Internal to server*.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct pg_result;

namespace kelvaro::detail {

inline constexpr const char* kSource = "DAO.Database";

// The lock of the step that creates the dialect's functions (advisory).
inline constexpr const char* kFunctionsLock = "7061746802";

inline constexpr const char* kStepSavepoint = "SAVEPOINT kv_step";

inline constexpr const char* kStepRelease = "RELEASE SAVEPOINT kv_step";

// The transaction's id, by which a commit whose answer was lost is looked up.
inline constexpr const char* kTransactionId = "SELECT pg_current_xact_id()::text";

// A transaction's commit mark, written in front of its COMMIT: its session's
// row ($1) takes the token ($2) and the transaction's id.
inline constexpr const char* kCommitMark =
    "INSERT INTO kv_meta.commit_marks (session, token, xact, pid) VALUES ($1, $2, pg_current_xact_id(), "
    "pg_backend_pid()) ON CONFLICT (session) DO UPDATE SET token = excluded.token, xact = excluded.xact, made = "
    "excluded.made";

// A server session's start as the server lists it (microseconds since the
// epoch): a later session may be given the same process id, never the same
// start too.
inline constexpr const char* kSessionStart = "(extract(epoch FROM backend_start) * 1000000)::bigint::text";

// The lost session of a transaction, by its process id ($1) and its start
// ($2), never the asking one.
inline const std::string kLostSession =
    std::string("pid = $1::int AND ") + kSessionStart + " = $2 AND pid <> pg_backend_pid()";
inline const std::string kEndLostSession = "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE " + kLostSession;

// The server's type numbers (pg_type) the rows are read by.
inline constexpr unsigned kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
                   kNumeric = 1700;

// The statements every transaction sends, kept prepared from the session's
// start (server_transactions.cpp).
struct FixedStatement {
  const char* text;
  const char* name;
};
extern const std::span<const FixedStatement> kFixedStatements;
// The prepared name of a fixed statement's text; null for any other.
const char* FixedName(const char* text);
// A kept statement the server can't run as prepared any more
// (server_failures.cpp).
bool StalePrepared(const pg_result* result);
// A failure that another terminal's transaction caused, which may go again.
bool retryable(const char* state);
// A server's message without its trailing line ends and blanks.
std::string trimmed(const char* text);
// The words of a connection lost for `reason`; of one lost inside a
// transaction before its COMMIT went out, also that nothing of it was stored
// (server_failures.cpp).
std::string LostText(const std::string& reason, bool uncommitted);
// Whether a test holds every link to the server (link_fault.h; server_waits.cpp).
bool LinksHeld();
// A number no session of the process had (server_notices.cpp).
std::int64_t NewSessionNumber();
// A text array of the server's for the names.
std::string TextArray(const std::vector<std::string>& names);

}  // namespace kelvaro::detail
