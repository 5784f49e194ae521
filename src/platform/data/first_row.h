// FirstRow: the first row of a query, read in one statement, without the
// bookkeeping of a record set; for reading a few values cheaply (a settings
// row) where nothing is edited.
#pragma once

#include <optional>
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

}  // namespace kelvaro
