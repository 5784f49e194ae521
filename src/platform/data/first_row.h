// FirstRow: the first row of a query, read in one statement, without the
// bookkeeping of a record set; for reading a few values cheaply (a settings
// row) where nothing is edited.
#pragma once

#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro {

class QueryRow {
 public:
  QueryRow(std::vector<std::string> names, std::vector<Variant> values)
      : names_(std::move(names)), values_(std::move(values)) {}
  // The field's value (names compare without regard to case); 3265 "Item not
  // found in this collection." when the query has no such column.
  const Variant& field(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::vector<Variant> values_;
};

// Fields looked up by name in a row's columns once, for a read of many
// fields of one row: made once from the names (compared without regard to
// case, as QueryRow::field compares them), then asked for each row's columns
// in the names' order; raises 3265 as QueryRow::field for a name the row
// lacks. The columns found last are kept with the row's column names: a row
// whose names are exactly those takes them again without the look-up.
class FieldColumns {
 public:
  explicit FieldColumns(std::initializer_list<std::string_view> names);
  std::vector<int> of(const Database::RowView& row) const;

 private:
  std::vector<std::string> names_;
  // The places in names_ of the names of each length: a column is compared
  // with the few names as long as its own.
  std::vector<std::vector<std::size_t>> byLength_;
  // The last row's column names and the columns found in it (a FieldColumns
  // is mostly a static one, asked from any thread).
  mutable std::mutex lastMutex_;
  mutable std::vector<std::string> lastNames_;
  mutable std::vector<int> lastColumns_;
};

// Nothing when the query gives no row. Failures raise as execute() does.
std::optional<QueryRow> FirstRow(Database& db, const std::string& sql, const Params& params = {});

// The first rows of several queries without values, as FirstRow reads each:
// on a server sent together, one wait for all of them (each step's settings
// read). A failure raises as FirstRow's of the first failing query.
std::vector<std::optional<QueryRow>> FirstRows(Database& db, std::span<const std::string> sqls);

}  // namespace kelvaro
