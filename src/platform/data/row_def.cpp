// The one rule of a stored value's sameness, for the rows windows write back.
#include "platform/data/row_def.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace kelvaro {

bool SameStoredValue(const Variant& a, const Variant& b) {
  // Settled before the text comparison, where a Null could pass for an empty text.
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isNumber() && b.isNumber()) return a.toDouble() == b.toDouble();
  // Also reached by a number against a text, which then match only if the number's text form is
  // identical.
  return a.toTextOrEmpty() == b.toTextOrEmpty();
}

bool SameColumnName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  // The size test must come first: this std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// Matches letter case exactly, unlike SameColumnName; of duplicate names the first wins.
std::size_t columnNamed(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t c = 0; c < names.size(); ++c)
    if (names[c] == name) return c;
  throw std::logic_error("no column " + name);
}

}  // namespace

Variant& NamedRow::operator[](const std::string& name) { return values.at(columnNamed(names, name)); }

const Variant& NamedRow::operator[](const std::string& name) const { return values.at(columnNamed(names, name)); }

RowDef<NamedRow> NamedRowDef(std::string table, const std::vector<std::string>& names) {
  std::vector<RowColumn<NamedRow>> columns;
  for (std::size_t c = 0; c < names.size(); ++c)
    columns.push_back({names[c] == "rowid" ? names[c] : quoteIdentifier(names[c]),
                       [c](const NamedRow& r) { return r.values.at(c); },
                       [c, name = names[c]](NamedRow& r, const Variant& stored) {
                         // RowDef::fromStored starts from an empty row and loads columns in order,
                         // so each call grows both lists by one; loading column 2 first would make
                         // three entries, two still blank.
                         if (r.values.size() <= c) {
                           r.values.resize(c + 1);
                           r.names.resize(c + 1);
                         }
                         // The plain name, not the quoted one in the statements, so operator[]
                         // finds it as the caller spelled it.
                         r.names[c] = name;
                         r.values[c] = stored;
                       }});
  return RowDef<NamedRow>(std::move(table), std::move(columns));
}

}  // namespace kelvaro
