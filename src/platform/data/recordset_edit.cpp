// Recordset editing: Edit, AddNew, Update, CancelUpdate and Delete, written
// to the base table by rowid. A new row's counter comes from its INSERT, in
// the insert's own transaction; it is reserved ahead only when read before
// Update.
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/server.h"
#include "platform/data/statement.h"
#include "platform/value/names.h"
#include "platform/value/numbers.h"

namespace kelvaro {


namespace {
constexpr const char* kSource = "DAO.Recordset";
}

void Recordset::requireUpdatable() const {
  db();
  if (!updatable()) throw RuntimeError(err::kReadOnly, "Cannot update. Database or object is read-only.", kSource);
}

void Recordset::endEdit() {
  editMode_ = EditMode::None;
  buffer_.clear();
  dirty_.clear();
  reservedKey_ = 0;
}

void Recordset::edit() {
  requireUpdatable();
  requireCurrent();
  endEdit();
  rowLoaded_ = false;  // edit the row as it stands now, not as read ahead
  ahead_.count = 0;
  buffer_ = currentRow();
  dirty_.assign(columns_.size(), false);
  editMode_ = EditMode::Edit;
}

void Recordset::addNew() {
  requireUpdatable();
  endEdit();
  Database& d = db();
  if (!defaultsLoaded_) {
    defaults_.assign(columns_.size(), Variant::null());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].defaultSql.empty()) continue;
      if (!d.onServer()) {
        defaults_[i] = d.scalar("SELECT " + columns_[i].defaultSql);
        continue;
      }
      // The server's own expression, as it gave it.
      const detail::ServerRows value = d.server_->runNative("SELECT " + columns_[i].defaultSql);
      defaults_[i] = value.value(0, 0);
    }
    defaultsLoaded_ = true;
  }
  buffer_ = defaults_;
  dirty_.assign(columns_.size(), false);
  editMode_ = EditMode::AddNew;
}

bool Recordset::isCounter(std::size_t index) const {
  return !counterName_.empty() && sameName(columns_[index].sourceName, counterName_);
}

Variant Recordset::newRowField(std::size_t index) {
  if (isCounter(index) && !reservedKey_) {
    reservedKey_ = reserveCounter();
    if (reservedKey_) buffer_[index] = Variant(static_cast<long long>(reservedKey_));
  }
  return buffer_[index];
}

// Takes the next counter value for good, so that the new row's id can be
// read before Update and no other terminal gets it; a cancelled AddNew
// leaves a gap, as the engine's counters did.
std::int64_t Recordset::reserveCounter() {
  Database& d = db();
  if (d.onServer())  // the counter's sequence: given out once, whatever becomes of the transaction
    return d.scalar("SELECT nextval(pg_get_serial_sequence(lower(?), lower(?)))", {baseTable_, counterName_}).toInt64();
  Database::Transaction tx(d);
  Variant top = d.scalar("SELECT max(rowid) FROM " + quoteIdentifier(baseTable_));
  std::int64_t next = top.isNull() ? 0 : top.toInt64();
  if (autoIncrement_) {
    Variant seq = d.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?", {baseTable_});
    if (!seq.isNull()) next = std::max(next, seq.toInt64());
    ++next;
    if (seq.isNull())
      d.execute("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {baseTable_, static_cast<long long>(next)});
    else
      d.execute("UPDATE sqlite_sequence SET seq = ? WHERE name = ?", {static_cast<long long>(next), baseTable_});
  } else {
    ++next;  // a table without AUTOINCREMENT: the best guess, checked by its key at Update
  }
  tx.commit();
  return next;
}

void Recordset::setField(const std::string& name, const Variant& value) { setField(indexOf(name), value); }

void Recordset::setField(int index, const Variant& value) {
  const Column& column = columnAt(index);
  if (editMode_ == EditMode::None)
    throw RuntimeError(err::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.", kSource);
  if (column.sourceName.empty() || sameName(column.sourceName, counterName_))
    throw RuntimeError(err::kFieldNotUpdatable, "Field '" + column.name + "' can't be updated.", "DAO.Field");
  buffer_[static_cast<std::size_t>(index)] = convertForField(column, value);
  dirty_[static_cast<std::size_t>(index)] = true;
}

// The value as the field stores it (field_values.h): text fields take the
// value's text, number fields its number; text that is no number raises 3421.
Variant Recordset::convertForField(const Column& column, const Variant& value) const {
  return detail::valueForField(column.affinity, value, true);
}

void Recordset::update(std::source_location from) {
  const detail::StatementFrom origin(from.file_name());
  Database& d = db();
  if (editMode_ == EditMode::None)
    throw RuntimeError(err::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.", kSource);
  std::string names, values;
  Params params;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!dirty_[i]) continue;
    names += (params.empty() ? "" : ", ") + quoteIdentifier(columns_[i].sourceName);
    values += params.empty() ? "?" : ", ?";
    if (editMode_ == EditMode::Edit) names += " = ?";
    params.push_back(buffer_[i]);
  }
  std::string table = quoteIdentifier(baseTable_);
  if (editMode_ == EditMode::Edit) {
    if (!params.empty()) {
      params.emplace_back(static_cast<long long>(keys_[static_cast<std::size_t>(position_)]));
      if (d.execute("UPDATE " + table + " SET " + names + " WHERE rowid = ?", params) == 0)
        throw RuntimeError(err::kRecordDeleted, "Record is deleted.", kSource);
    }
    endEdit();
    rowLoaded_ = false;
    return;
  }
  if (reservedKey_) {
    names += (params.empty() ? "" : ", ") + quoteIdentifier(counterName_);
    values += params.empty() ? "?" : ", ?";
    params.emplace_back(static_cast<long long>(reservedKey_));
  }
  // A failure (a duplicate key) leaves the new row open for another try.
  if (params.empty())
    d.execute("INSERT INTO " + table + " DEFAULT VALUES");
  else
    d.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")", params);
  const std::int64_t key = reservedKey_ ? reservedKey_ : d.lastInsertId();
  bool atEof = position_ >= static_cast<std::int64_t>(keys_.size());
  if (windowed_) {
    // The new row belongs to the set whatever its condition; in table order
    // it comes last, so the window shows it only when it holds the end.
    added_.push_back(key);
    if (count_ >= 0) ++count_;
  }
  if (!windowed_ || atEnd_) keys_.push_back(key);
  if (atEof) position_ = static_cast<std::int64_t>(keys_.size());
  endEdit();
}

void Recordset::cancelUpdate() {
  db();
  endEdit();
}

void Recordset::deleteCurrent(std::source_location from) {
  const detail::StatementFrom origin(from.file_name());
  requireUpdatable();
  requireCurrent();
  endEdit();
  auto at = keys_.begin() + position_;
  const std::int64_t key = *at;
  db().execute("DELETE FROM " + quoteIdentifier(baseTable_) + " WHERE rowid = ?", {static_cast<long long>(key)});
  keys_.erase(at);
  if (windowed_) {
    anchor_ = key;
    std::erase(added_, key);
    if (count_ >= 0) --count_;
    // The row that followed may lie on the next page.
    if (position_ == static_cast<std::int64_t>(keys_.size())) pageForward();
  }
  currentDeleted_ = true;
  rowLoaded_ = false;
}

}  // namespace kelvaro
