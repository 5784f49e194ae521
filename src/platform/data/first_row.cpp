// Reading the first row of a query.
#include "platform/data/first_row.h"

#include "platform/data/server.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"

namespace kelvaro {

// Of two columns with the same name the first answers. The reference points into this row and must
// not outlive it.
const Variant& QueryRow::field(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (sameName(names_[i], name)) return values_[i];
  throw RuntimeError(err::kItemNotFound, "Item not found in this collection.", "DAO.Fields");
}

// "Id" and "Qty" give byLength_[2] = {0} and byLength_[3] = {1}; the table grows to the longest
// name plus one.
FieldColumns::FieldColumns(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name.size() >= byLength_.size()) byLength_.resize(name.size() + 1);
    byLength_[name.size()].push_back(names_.size());
    names_.emplace_back(name);
  }
}

std::vector<int> FieldColumns::of(const Database::RowView& row) const {
  const int count = row.columns();
  // Held to the end, as the kept names and columns are both read and replaced below. The result is
  // returned as a copy, so callers never read lastColumns_ without the lock.
  const std::lock_guard lock(lastMutex_);
  // This comparison is exact: a row with "ID" where the last had "Id" goes through the full
  // look-up.
  if (static_cast<std::size_t>(count) == lastNames_.size()) {
    int c = 0;
    while (c < count && row.columnName(c) == lastNames_[static_cast<std::size_t>(c)]) ++c;
    if (c == count) return lastColumns_;
  }
  std::vector<int> columns(names_.size(), -1);
  for (int c = 0; c < count; ++c) {
    const std::string_view name = row.columnName(c);
    if (name.size() >= byLength_.size()) continue;
    // A name given twice, or a column twice in the row: each name takes the first such column.
    for (std::size_t i : byLength_[name.size()])
      if (columns[i] < 0 && sameName(names_[i], name)) columns[i] = c;
  }
  // Raised before anything is kept, so a row that lacks a name leaves the last good names and
  // columns in place.
  for (int c : columns)
    if (c < 0) throw RuntimeError(err::kItemNotFound, "Item not found in this collection.", "DAO.Fields");
  lastNames_.clear();
  for (int c = 0; c < count; ++c) lastNames_.emplace_back(row.columnName(c));
  lastColumns_ = columns;
  return columns;
}

namespace {

// Copies the column names, as the view's names belong to the statement or the server's rows.
QueryRow RowOf(const Database::RowView& row) {
  const int columns = row.columns();
  std::vector<std::string> names;
  std::vector<Variant> values;
  names.reserve(static_cast<std::size_t>(columns));
  values.reserve(static_cast<std::size_t>(columns));
  for (int i = 0; i < columns; ++i) {
    names.emplace_back(row.columnName(i));
    values.push_back(row[i]);
  }
  return QueryRow(std::move(names), std::move(values));
}

}  // namespace

std::optional<QueryRow> FirstRow(Database& db, const std::string& sql, const Params& params) {
  if (db.onServer()) {
    std::optional<QueryRow> first;
    // The callback can't end the read: it is called for the later rows too and passes over them.
    db.forEachRowView(sql, params, [&](const Database::RowView& row) {
      if (!first) first = RowOf(row);
    });
    return first;
  }
  detail::Statement st(db, sql);
  st.bind(params);
  if (!st.step()) return std::nullopt;
  // The row is built before st is destroyed, while the statement still stands on it.
  return RowOf(Database::RowView(st.get()));
}

std::vector<std::optional<QueryRow>> FirstRows(Database& db, std::span<const std::string> sqls) {
  std::vector<std::optional<QueryRow>> rows;
  if (detail::ServerConnection* server = db.serverConnection()) {
    // When readTogether gives nothing, the loop below reads the queries one at a time, as it does
    // on a file.
    if (std::optional<std::vector<detail::ServerRows>> read = server->readTogether(sqls)) {
      // A query without rows still adds an empty entry, so each result keeps its query's index.
      for (const detail::ServerRows& r : *read)
        rows.push_back(r.rows() > 0 ? std::optional<QueryRow>(RowOf(Database::RowView(r, 0))) : std::nullopt);
      return rows;
    }
  }
  for (const std::string& sql : sqls) rows.push_back(FirstRow(db, sql));
  return rows;
}

}  // namespace kelvaro
