// The reason standing on a thread, and the watch every connection carries
// in a build that asks for it.
#include "platform/data/row_write_reason.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace kelvaro {

namespace {

thread_local const char* standing = nullptr;
thread_local const char* calledFrom = nullptr;

// A test's or a benchmark's own statement: its data built, another
// terminal's write stood for.
bool FromTest() {
  if (!calledFrom) return false;
  const std::string_view file(calledFrom);
  for (const std::string_view folder : {"tests/", "bench/"})
    if (file.starts_with(folder) || file.find("/" + std::string(folder)) != std::string_view::npos) return true;
  return false;
}

UnreasonedChange& Watch() {
  static UnreasonedChange fault;
  return fault;
}

}  // namespace

RowWriteReason::RowWriteReason(const char* reason) : outer_(standing) { standing = reason; }

RowWriteReason::~RowWriteReason() { standing = outer_; }

const char* RowWriteReason::current() { return standing; }

UnreasonedChange WatchEveryConnection(UnreasonedChange fault) { return std::exchange(Watch(), std::move(fault)); }

ProgramRowWriteWatch::ProgramRowWriteWatch(bool always)
    : watching_(always || std::getenv(kWatchRowWritesVariable) != nullptr) {
  if (!watching_) return;
  outer_ = WatchEveryConnection([this](const std::string& sql, const std::string& table) {
    const std::string told = table + " changed outside a row write or a named reason by: " + sql;
    std::fprintf(stderr, "FAULT: %s\n", told.c_str());
    std::fflush(stderr);
    if (first_.empty()) first_ = told;
  });
}

ProgramRowWriteWatch::~ProgramRowWriteWatch() {
  if (watching_) WatchEveryConnection(std::move(outer_));
}

namespace detail {

StatementFrom::StatementFrom(const char* file) : outer_(calledFrom) {
  if (!calledFrom) calledFrom = file;
}

StatementFrom::~StatementFrom() { calledFrom = outer_; }

bool WatchingEveryConnection() { return static_cast<bool>(Watch()); }

void CheckChangesReasoned(const std::string& sql, const std::vector<std::string>& tables) {
  if (RowWriteReason::current() || !Watch() || FromTest()) return;
  for (const std::string& table : tables)
    if (table.starts_with("tbl")) Watch()(sql, table);  // the names come lower case
}

}  // namespace detail

}  // namespace kelvaro
