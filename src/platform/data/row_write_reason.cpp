// The reason standing on a thread, and the watch every connection carries
// in a build that asks for it.
#include "platform/data/row_write_reason.h"

#include <string_view>
#include <utility>

namespace kelvaro {

namespace {

thread_local const char* standing = nullptr;
thread_local const char* calledFrom = nullptr;

bool FromTest() {
  if (!calledFrom) return false;
  const std::string_view file(calledFrom);
  return file.starts_with("tests/") || file.find("/tests/") != std::string_view::npos;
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

namespace detail {

StatementFrom::StatementFrom(const char* file) : outer_(calledFrom) {
  if (!calledFrom) calledFrom = file;
}

StatementFrom::~StatementFrom() { calledFrom = outer_; }

bool WatchingEveryConnection() { return static_cast<bool>(Watch()); }

void CheckChangesReasoned(const std::string& sql, const std::vector<std::string>& tables) {
  if (standing || !Watch() || FromTest()) return;
  for (const std::string& table : tables)
    if (table.starts_with("tbl")) Watch()(sql, table);  // the names come lower case
}

}  // namespace detail

}  // namespace kelvaro
