// Recordset: reading the current row by its key, with read-ahead while the
// record set is walked row by row.
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/data/statement.h"

namespace kelvaro {

namespace {
constexpr std::int64_t kReadAhead = 64;
// Other processes' writes show after at most this long, as if the row had
// been read a moment later.
constexpr auto kReadAheadLife = std::chrono::milliseconds(100);
}  // namespace

const std::vector<Variant>& Recordset::currentRow() {
  requireCurrent();
  if (rowLoaded_) return row_;
  if (copyInMemory_) {
    const std::size_t n = columns_.size();
    const auto first = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(keys_[static_cast<std::size_t>(position_)] - 1) * n);
    row_.assign(copyRows_.begin() + first, copyRows_.begin() + first + static_cast<std::ptrdiff_t>(n));
    rowLoaded_ = true;
    return row_;
  }
  bool fresh = ahead_.generation == detail::writeGeneration() &&
               std::chrono::steady_clock::now() - ahead_.taken < kReadAheadLife;
  if (!fresh || position_ < ahead_.first || position_ >= ahead_.first + ahead_.count) {
    auto size = static_cast<std::int64_t>(keys_.size());
    if (direction_ > 0)
      readRows(position_, std::min(kReadAhead, size - position_));
    else if (direction_ < 0)
      readRows(std::max<std::int64_t>(0, position_ - kReadAhead + 1), std::min(kReadAhead, position_ + 1));
    else
      readRows(position_, 1);
  }
  auto slot = static_cast<std::size_t>(position_ - ahead_.first);
  // Deleted since the record set was opened, by this or another terminal.
  if (!ahead_.found[slot]) throw RuntimeError(err::kRecordDeleted, "Record is deleted.", "DAO.Recordset");
  std::size_t n = columns_.size();
  row_.assign(ahead_.values.begin() + static_cast<std::ptrdiff_t>(slot * n),
              ahead_.values.begin() + static_cast<std::ptrdiff_t>((slot + 1) * n));
  rowLoaded_ = true;
  return row_;
}

// Reads the rows at positions first .. first + count - 1 in one statement.
void Recordset::readRows(std::int64_t first, std::int64_t count) {
  Database& d = db();
  auto& st = count == 1 ? fetchOne_ : fetchMany_;
  if (!st) {
    std::string keys = count == 1 ? " = ?" : " IN (SELECT value FROM json_each(?))";
    st = std::make_unique<detail::Statement>(d, rowSelect_ + " WHERE rowid" + keys);
  }
  ahead_.generation = detail::writeGeneration();
  ahead_.taken = std::chrono::steady_clock::now();
  ahead_.first = first;
  ahead_.count = count;
  std::size_t n = columns_.size();
  ahead_.values.assign(static_cast<std::size_t>(count) * n, Variant::null());
  ahead_.found.assign(static_cast<std::size_t>(count), 0);
  st->reset();
  if (count == 1) {
    st->bindOne(1, Variant(static_cast<long long>(keys_[static_cast<std::size_t>(first)])));
  } else {
    std::string list = "[";
    for (std::int64_t i = 0; i < count; ++i)
      list += (i ? "," : "") + std::to_string(keys_[static_cast<std::size_t>(first + i)]);
    st->bindOne(1, Variant(list + "]"));
  }
  while (st->step()) {
    std::int64_t key = st->columnInt64(0);
    // A key may stand at several positions (a view that repeats a row).
    for (std::int64_t j = 0; j < count; ++j) {
      if (keys_[static_cast<std::size_t>(first + j)] != key) continue;
      ahead_.found[static_cast<std::size_t>(j)] = 1;
      for (std::size_t c = 0; c < n; ++c)
        ahead_.values[static_cast<std::size_t>(j) * n + c] = st->column(static_cast<int>(c + 1));
    }
  }
  st->reset();
}

}  // namespace kelvaro
