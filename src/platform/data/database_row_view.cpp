// Database::RowView: one row of a statement under way or of a server's
// rows, read column by column without copying.
#include <sqlite3.h>

#include "platform/data/database.h"
#include "platform/data/server.h"
#include "platform/data/statement.h"

namespace kelvaro {

namespace {
sqlite3_stmt* rowStatement(void* stmt) { return static_cast<sqlite3_stmt*>(stmt); }
}  // namespace

// In each method rows_ picks the source, directly or through stored. When set, row row_ of the
// server's rows answers. When null, stmt_ must be a statement standing on a row, and SQLite
// answers.
int Database::RowView::columns() const {
  if (rows_) return rows_->columns();
  return sqlite3_column_count(rowStatement(stmt_));
}

// On a file the view points at SQLite's own copy of the name, gone once the statement is
// finalized. A caller that keeps names copies them, as RowOf and FieldColumns::of do.
std::string_view Database::RowView::columnName(int column) const {
  if (rows_) return rows_->columnName(column);
  return sqlite3_column_name(rowStatement(stmt_), column);
}

Variant Database::RowView::operator[](int column) const {
  if (rows_) return rows_->value(row_, column);
  return detail::columnValue(rowStatement(stmt_), column);
}

void Database::RowView::read(int column, Variant& into) const {
  if (rows_) {
    // A text into the value's own buffer, as the file's read does.
    const Stored v = rows_->stored(row_, column);
    switch (v.type) {
      case Stored::Type::Null: into = Variant::null(); return;
      case Stored::Type::Integer: into = Variant(static_cast<long long>(v.integer)); return;
      case Stored::Type::Real: into = Variant(v.real); return;
      case Stored::Type::Text: into.assignText(v.text); return;
    }
    return;
  }
  detail::readColumn(rowStatement(stmt_), column, into);
}

bool Database::RowView::isNull(int column) const {
  if (rows_) return rows_->isNull(row_, column);
  return sqlite3_column_type(rowStatement(stmt_), column) == SQLITE_NULL;
}

// Nothing is converted: a stored integer 12 gives nullopt, where text() gives "12" on a file. A
// null gives an empty view, so null and empty text look alike here.
std::optional<std::string_view> Database::RowView::storedText(int column) const {
  if (rows_) {
    // Tested before the column's type, so that a null in a number column gives the empty view and
    // not nullopt.
    if (rows_->isNull(row_, column)) return std::string_view();
    // For a server's rows the column's type decides, while on a file each value has its own.
    if (!rows_->isTextColumn(column)) return std::nullopt;
    return rows_->text(row_, column);
  }
  // One look-up of the column; the value's own accessors then read it.
  sqlite3_value* value = sqlite3_column_value(rowStatement(stmt_), column);
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_NULL) return std::string_view();
  if (type != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (!text) return std::string_view();
  // The size is asked after the text, so it counts the bytes of the UTF-8 form just given. With
  // it, a text holding a zero byte is not cut short.
  return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

// On a file the view lasts until the statement steps, is reset or finalized, or the column is
// converted to another form.
std::string_view Database::RowView::text(int column) const {
  if (rows_) return rows_->isNull(row_, column) ? std::string_view() : rows_->text(row_, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rowStatement(stmt_), column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(rowStatement(stmt_), column))};
}

std::optional<std::int64_t> Database::RowView::integer(int column) const {
  if (rows_) return rows_->integer(row_, column);
  // One look-up of the column, as storedText.
  sqlite3_value* value = sqlite3_column_value(rowStatement(stmt_), column);
  // Text "12" or a real 12.0 gives nothing rather than 12.
  if (sqlite3_value_type(value) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_value_int64(value);
}

Database::RowView::Stored Database::RowView::stored(int column) const {
  using Type = Stored::Type;
  if (rows_) return rows_->stored(row_, column);
  // One look-up of the column; the value's own accessors then read it, as
  // readColumn does.
  sqlite3_value* value = sqlite3_column_value(rowStatement(stmt_), column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return {Type::Integer, sqlite3_value_int64(value), 0, {}};
    case SQLITE_FLOAT: return {Type::Real, 0, sqlite3_value_double(value), {}};
    case SQLITE_NULL: return {};
    // Blobs land here beside texts, so their bytes are handed out as Type::Text.
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      // Without a pointer the type stays Text, so that only a real null is reported as Null.
      if (!text) return {Type::Text, 0, 0, {}};
      return {Type::Text, 0, 0, std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)))};
    }
  }
}

std::string Database::RowView::shownText(int column) const {
  const Stored v = stored(column);
  switch (v.type) {
    case Stored::Type::Null: return {};
    case Stored::Type::Integer: return std::to_string(v.integer);
    // std::to_string would write 2.5 with six decimals, as 2.500000.
    case Stored::Type::Real: return Variant(v.real).toText();
    case Stored::Type::Text: break;
  }
  return std::string(v.text);
}

}  // namespace kelvaro
