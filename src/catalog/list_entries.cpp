// A list's entries from a statement.
#include "catalog/list_entries.h"

#include <charconv>
#include <string_view>

#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

std::int64_t WholeOrZero(const Variant& v) {
  try {
    return v.isNull() || v.isEmpty() ? 0 : CLng(v);
  } catch (const RuntimeError&) {
    return 0;  // an entry whose key is no number keeps the item data 0
  }
}

// A key column's item data: a stored whole number, or a text of plain digits
// (as the item keys are stored) read straight; anything else as CLng reads it.
std::int64_t KeyOf(const Database::RowView& row, int column) {
  if (auto whole = row.integer(column)) return *whole;
  if (auto text = row.storedText(column); text && !text->empty() && text->size() <= 15 &&
                                          text->find_first_not_of("0123456789") == std::string_view::npos) {
    std::int64_t key = 0;
    std::from_chars(text->data(), text->data() + text->size(), key);
    return key;
  }
  return EntryKey(row[column]);
}

}  // namespace

std::int64_t EntryKey(const Variant& key) {
  if (key.kind() == Variant::Kind::Integer) return key.asInteger();
  if (key.isText()) {
    const std::string& text = key.asText();
    if (!text.empty() && text.size() <= 15 && text.find_first_not_of("0123456789") == std::string::npos)
      return std::stoll(text);
  }
  return WholeOrZero(key);
}

std::vector<Entry> ReadEntries(Database& db, const std::string& sql, const Params& params) {
  std::vector<Entry> entries;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    const auto text = row.storedText(0);
    entries.push_back({text ? std::string(*text) : row[0].toTextOrEmpty(), row.columns() > 1 ? KeyOf(row, 1) : 0});
  });
  return entries;
}

}  // namespace kelvaro
