// FirstRow: the first row of a query, read in one statement, without the
// bookkeeping of a record set; for reading a few values cheaply (a settings
// row) where nothing is edited.
#pragma once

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

// Nothing when the query gives no row. Failures raise as execute() does.
std::optional<QueryRow> FirstRow(Database& db, const std::string& sql, const Params& params = {});

// The first rows of several queries without values, as FirstRow reads each:
// on a server sent together, one wait for all of them (each step's settings
// read). A failure raises as FirstRow's of the first failing query.
std::vector<std::optional<QueryRow>> FirstRows(Database& db, std::span<const std::string> sqls);

}  // namespace kelvaro
