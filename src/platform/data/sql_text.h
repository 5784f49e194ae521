// SQL text helpers of the data layer: literals, the original dialect's
// statements in SQLite's, and the shape of a SELECT, from which the record
// sets derive their key and search queries. Internal (the quoting of names is
// public, in database.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro::detail {

// A token of SQL text: a word (identifier or keyword), a quoted string or
// name, or one other character. Blanks and comments are skipped.
struct SqlToken {
  std::size_t begin, end;
  bool word;  // identifier or keyword (not quoted)
};
std::vector<SqlToken> tokenizeSql(const std::string& sql);
// The token that begins the statement proper: 0, or after a WITH the first
// SELECT, INSERT, UPDATE or DELETE past its queries.
std::size_t statementHead(const std::string& sql, const std::vector<SqlToken>& tokens);

// Rows of `columns` values each (row after row) as a JSON array of arrays,
// for json_each: text, numbers and Null keep their kind.
std::string jsonRows(const std::vector<Variant>& values, std::size_t columns);

// A name as SQL folds it: ASCII letters in lower case, every other byte kept
// (the server's names, and the keys of its tables' counts).
std::string asciiLower(std::string_view name);

// A value as SQL literal text (schema defaults).
std::string sqlLiteral(const Variant& value);
// The original dialect's statements in SQLite's: left(/right( calls become
// str_left(/str_right(, "DELETE <fields> FROM" becomes "DELETE FROM", & joins
// text (||), a function's result compared with a value compares without
// regard to case (COLLATE NOCASE), as fields do, and in data statements the
// field names Check, Add, Default and In are quoted.
std::string translateDialect(const std::string& sql);

// Where the parts of a "SELECT [ALL] <fields> FROM ..." lie, at the top
// level (outside parentheses). Positions are npos when absent.
struct QueryShape {
  static constexpr std::size_t npos = std::string::npos;
  bool leadingSelect = false;    // the statement begins with SELECT
  bool select = false;           // a SELECT without DISTINCT and not compound
  bool limit = false;
  bool orderByPosition = false;  // ORDER BY 2
  bool grouped = false;          // DISTINCT or GROUP BY: one row stands for several
  std::size_t fieldsBegin = npos;
  std::size_t from = npos;
  std::size_t orderBy = npos;
  std::size_t end = 0;           // the text without trailing blanks and ';'
};
QueryShape analyseQuery(const std::string& sql);

// The query with rowid as its first column kv_key; empty for another shape.
std::string withKeyColumn(const std::string& sql, const QueryShape& q);
// The query listing only rowid, so that no other field is decoded; empty for
// another shape or an ORDER BY by position.
std::string keysOnly(const std::string& sql, const QueryShape& q);
// Without a top-level ORDER BY, rows are listed in table order (ORDER BY rowid
// appended); a query with LIMIT keeps its text.
std::string inTableOrder(const std::string& sql, const QueryShape& q);
// The query without its ORDER BY (kept with LIMIT), for searches whose order
// does not matter.
std::string withoutOrderBy(const std::string& sql, const QueryShape& q);
// A read of one table's rows without an order of its own lists them in the
// table's order, by its counter (the file's rowid), on both engines: ORDER
// BY [name.]rowid appended. Left as it is: any other statement, a read of
// several tables, a grouped, aggregated, limited or compound one, and one of
// a table `counted` says has no counter (a view).
std::string inListOrder(const std::string& sql, const std::function<bool(const std::string& table)>& counted);

}  // namespace kelvaro::detail
