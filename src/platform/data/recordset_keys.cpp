// Recordset: the key window of a set in table order. Its keys are read a
// page at a time by key range (rowid order), so that opening the set,
// finding in it, adding to it and reading a few rows never list the whole
// table; counts and absolute positions are counted only when asked.
#include <algorithm>
#include <limits>

#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"

namespace kelvaro {

using detail::Statement;

namespace {

constexpr std::int64_t kFirstPage = 64;
constexpr std::int64_t kLargestPage = 8192;
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

std::string jsonList(const std::vector<std::int64_t>& keys) {
  std::string list = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) list += (i ? "," : "") + std::to_string(keys[i]);
  return list + "]";
}

}  // namespace

// A query in table order over one table's plain fields: its keys can be
// read by range. False for any other shape (a view's rowid, ORDER BY, LIMIT).
bool Recordset::openWindow(const std::string& sql, const detail::QueryShape& shape, const std::string& table) {
  if (!shape.select || shape.orderBy != shape.npos || shape.limit) return false;
  std::string source =
      sql.substr(0, shape.fieldsBegin) + " rowid AS kv_k " + sql.substr(shape.from, shape.end - shape.from);
  try {
    Statement probe(db(), source);
    const std::optional<detail::ColumnOrigin> key = probe.origin(0);
    if (!key || !sameName(key->table, table)) return false;
  } catch (const RuntimeError&) {
    return false;
  }
  startWindow(std::move(source));
  return true;
}

// The set's first page of keys read by range from `source`.
void Recordset::startWindow(std::string source) {
  rangeSource_ = std::move(source);
  windowed_ = true;
  pageSize_ = kFirstPage;
  std::vector<std::int64_t> first = fetchKeys(kLowest, 1, pageSize_);
  const bool all = static_cast<std::int64_t>(first.size()) < pageSize_;
  setWindow(std::move(first), 0, true, all);
}

// Up to limit keys of the set from bound on (step 1: keys >= bound, rising;
// step -1: keys <= bound, falling), after skipping offset of them; returned
// in the set's (rising) order. The keys AddNew wrote belong to the set.
std::vector<std::int64_t> Recordset::fetchKeys(std::int64_t bound, int step, std::int64_t limit,
                                               std::int64_t offset) {
  const char* compare = step > 0 ? " >= ?" : " <= ?";
  std::string sql = "SELECT kv_k FROM (" + rangeSource_ + ") WHERE kv_k" + compare;
  Params params = findParams_;
  params.emplace_back(static_cast<long long>(bound));
  if (!added_.empty()) {
    sql += " UNION SELECT value FROM json_each(?) WHERE value" + std::string(compare);
    params.emplace_back(jsonList(added_));
    params.emplace_back(static_cast<long long>(bound));
  }
  sql += step > 0 ? " ORDER BY 1 LIMIT ? OFFSET ?" : " ORDER BY 1 DESC LIMIT ? OFFSET ?";
  params.emplace_back(static_cast<long long>(limit));
  params.emplace_back(static_cast<long long>(offset));
  Statement st(db(), sql);
  st.bind(params);
  std::vector<std::int64_t> keys;
  while (st.step()) keys.push_back(st.columnInt64(0));
  if (step < 0) std::reverse(keys.begin(), keys.end());
  return keys;
}

void Recordset::setWindow(std::vector<std::int64_t> keys, std::int64_t base, bool atStart, bool atEnd) {
  keys_ = std::move(keys);
  base_ = base;
  atStart_ = atStart;
  atEnd_ = atEnd;
  ahead_.count = 0;
  rowLoaded_ = false;
}

// The page after the window, in its place; false (and the window marked as
// the set's end) when there is none.
bool Recordset::pageForward() {
  if (atEnd_) return false;
  const std::int64_t bound = keys_.empty() ? anchor_ + 1 : keys_.back() + 1;
  pageSize_ = std::min(pageSize_ * 2, kLargestPage);
  std::vector<std::int64_t> page = fetchKeys(bound, 1, pageSize_);
  if (page.empty()) {
    atEnd_ = true;
    return false;
  }
  const auto size = static_cast<std::int64_t>(keys_.size());
  position_ -= size;
  const bool last = static_cast<std::int64_t>(page.size()) < pageSize_;
  setWindow(std::move(page), base_ >= 0 ? base_ + size : -1, false, last);
  return true;
}

bool Recordset::pageBackward() {
  if (atStart_) return false;
  if (keys_.empty() && anchor_ == kLowest) {
    atStart_ = true;
    return false;
  }
  const std::int64_t bound = keys_.empty() ? anchor_ - 1 : keys_.front() - 1;
  pageSize_ = std::min(pageSize_ * 2, kLargestPage);
  std::vector<std::int64_t> page = fetchKeys(bound, -1, pageSize_);
  if (page.empty()) {
    atStart_ = true;
    return false;
  }
  const auto size = static_cast<std::int64_t>(page.size());
  position_ += size;
  const bool first = size < pageSize_;
  setWindow(std::move(page), first ? 0 : (base_ >= 0 ? base_ - size : -1), first, false);
  return true;
}

// A position just past the window reads the next (or previous) page; past
// the set's end it is EOF (BOF).
void Recordset::settle() {
  if (!windowed_) return;
  if (position_ >= static_cast<std::int64_t>(keys_.size()) && !atEnd_ && !pageForward())
    position_ = static_cast<std::int64_t>(keys_.size());
  if (position_ < 0 && !atStart_ && !pageBackward()) position_ = -1;
}

// How many keys of the set meet the condition over kv_k.
std::int64_t Recordset::countKeys(const std::string& where, const Params& params) const {
  Database& d = db();
  Params all = findParams_;
  std::string source = "SELECT kv_k FROM (" + rangeSource_ + ")";
  if (!added_.empty()) {
    source += " UNION SELECT value FROM json_each(?)";
    all.emplace_back(jsonList(added_));
  }
  all.insert(all.end(), params.begin(), params.end());
  return d.scalar("SELECT count(*) FROM (" + source + ") " + where, all).toInt64();
}

std::int64_t Recordset::windowBase() const {
  if (base_ < 0) base_ = keys_.empty() ? 0 : countKeys("WHERE kv_k < ?", {static_cast<long long>(keys_.front())});
  return base_;
}

// Finds in a set in table order: the first key meeting the condition from
// the current row on (or from the set's end), by one query that an index on
// the condition's field serves; the window then moves to that key.
bool Recordset::findByKey(const std::string& condition, const Params& params, int step, bool fromCurrent) {
  Database& d = db();
  std::int64_t bound = step > 0 ? kLowest : std::numeric_limits<std::int64_t>::max();
  if (fromCurrent) {
    const auto size = static_cast<std::int64_t>(keys_.size());
    if (currentDeleted_) {
      bound = step > 0 ? (position_ < size ? keys_[static_cast<std::size_t>(position_)] : anchor_ + 1) : anchor_ - 1;
    } else if (position_ >= 0 && position_ < size) {
      bound = keys_[static_cast<std::size_t>(position_)] + step;
    } else if ((step > 0) == (position_ >= size)) {
      noMatch_ = true;  // FindNext at EOF, FindPrevious at BOF
      return false;
    }
  }
  const std::string order = step > 0 ? " AND kv_key >= ? ORDER BY kv_key LIMIT 1" : " AND kv_key <= ? ORDER BY kv_key DESC LIMIT 1";
  auto firstOf = [&](const std::string& source, Params all) -> std::optional<std::int64_t> {
    all.insert(all.end(), params.begin(), params.end());
    all.emplace_back(static_cast<long long>(bound));
    Statement st(d, "SELECT kv_key FROM (" + source + ") WHERE (" + condition + ")" + order);
    st.bind(all);
    if (st.step() && !st.isNull(0)) return st.columnInt64(0);
    return std::nullopt;
  };
  std::optional<std::int64_t> found = firstOf(findSource_, findParams_);
  if (!added_.empty()) {
    std::string fields = "rowid AS kv_key";
    for (const Column& c : columns_) fields += ", " + quoteIdentifier(c.sourceName) + " AS " + quoteIdentifier(c.name);
    std::optional<std::int64_t> own =
        firstOf("SELECT " + fields + " FROM " + quoteIdentifier(baseTable_) +
                    " WHERE rowid IN (SELECT value FROM json_each(?))",
                {jsonList(added_)});
    if (own && (!found || (step > 0 ? *own < *found : *own > *found))) found = own;
  }
  noMatch_ = !found;
  if (!found) return false;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), *found);
  if (at != keys_.end() && *at == *found) {
    moveTo(at - keys_.begin());
    return true;
  }
  std::vector<std::int64_t> page = fetchKeys(*found, 1, pageSize_);
  const bool last = static_cast<std::int64_t>(page.size()) < pageSize_;
  setWindow(std::move(page), -1, false, last);
  moveTo(0);
  return true;
}

}  // namespace kelvaro
