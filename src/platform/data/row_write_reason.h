// Which writes may change a shop table's rows (a tbl... table): the one
// write of a row as read (UpdateRowAsRead, DeleteRowAsRead), and a write
// named with its reason while it runs: one that rests on no row a window
// read (a counter, a key set after its own insert, a clean-up by date) or
// checks what it rests on itself, in its statement or its transaction.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvaro {

// While it lives, the statements this thread runs change shop rows for
// `reason` ("rests on no row read: a counter", "checks as read in its
// statement: ..."). The innermost reason stands; scopes nest.
class RowWriteReason {
 public:
  explicit RowWriteReason(const char* reason);
  ~RowWriteReason();
  RowWriteReason(const RowWriteReason&) = delete;
  RowWriteReason& operator=(const RowWriteReason&) = delete;
  // The reason standing on this thread, null when none does.
  static const char* current();

 private:
  const char* outer_;
};

// For test and debug builds: every connection opened from now on (a file's,
// by its engine's own account of each statement run; a server's, by the one
// table its dialect names a statement writing) tells `fault` of each
// statement that changes a shop table's rows while no reason stands. The
// release program sets none: its connections carry nothing. Returns the
// watch it replaces (none: an empty function).
using UnreasonedChange = std::function<void(const std::string& sql, const std::string& table)>;
UnreasonedChange WatchEveryConnection(UnreasonedChange fault);

// Set by a test run in the environment of every program it starts (the
// scenario runner, the tills, the desktop): each watches its connections.
inline constexpr const char* kWatchRowWritesVariable = "KELVARO_WATCH_ROW_WRITES";

// A program's watch of every connection it opens while it lives, when its
// run asks for one (the variable set, or `always`: the desktop's debug
// build). Each change is told on the program's standard error as it is
// made; the first is kept, for the program to end failed with it.
class ProgramRowWriteWatch {
 public:
  explicit ProgramRowWriteWatch(bool always = false);
  ~ProgramRowWriteWatch();  // the watch it replaced stands again
  ProgramRowWriteWatch(const ProgramRowWriteWatch&) = delete;
  ProgramRowWriteWatch& operator=(const ProgramRowWriteWatch&) = delete;
  // "TABLE changed outside a row write or a named reason by: SQL" of the
  // first change; empty while none was made.
  const std::string& first() const { return first_; }

 private:
  bool watching_;
  UnreasonedChange outer_;
  std::string first_;
};

namespace detail {
// Where the statement this thread runs is called from (a source file's
// name), while it runs: a test's own statement (a file under tests/), as
// another terminal's write it stands for, changes what it likes. The
// outermost call tells (a record set's update runs its statement itself).
class StatementFrom {
 public:
  explicit StatementFrom(const char* file);
  ~StatementFrom();
  StatementFrom(const StatementFrom&) = delete;
  StatementFrom& operator=(const StatementFrom&) = delete;

 private:
  const char* outer_;
};
// Whether connections are watched, and the check of one statement's changed
// tables (lower case, the connection's own account of them).
bool WatchingEveryConnection();
void CheckChangesReasoned(const std::string& sql, const std::vector<std::string>& tables);
}  // namespace detail

}  // namespace kelvaro
