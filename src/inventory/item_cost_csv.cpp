// Item cost file: the fields of a line read and written.
#include "inventory/item_cost_csv.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/money_entry.h"


namespace kelvaro {
namespace {

// A spreadsheet takes a field that begins with one of these as a formula.
bool StartsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A field as the file writes a formula-like text, so that a spreadsheet
// shows it as text: one more apostrophe before it than it had (apostrophes
// then the formula's first character).
bool WrittenAsText(std::string_view text) {
  if (text.empty() || text.front() != '\'') return false;
  const std::size_t start = text.find_first_not_of('\'');
  return start != std::string_view::npos && StartsFormula(text.substr(start));
}

// A quoted field from s[pos] (the opening quote): its text, with pos after
// the closing quote; nothing when the quote is not closed.
std::optional<std::string> readQuoted(std::string_view s, std::size_t& pos) {
  std::string out;
  for (std::size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] != '"') {
      out += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == '"') {
      out += '"';
      ++i;
    } else {
      pos = i + 1;
      return out;
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {

// What the writer marked as text is read back as it was stored.
ItemCostFields Unmarked(ItemCostFields fields) {
  for (std::string& field : fields)
    if (WrittenAsText(field)) field.erase(0, 1);
  return fields;
}

}  // namespace

std::variant<ItemCostFields, CsvLineError> ReadItemCostFields(std::string_view line) {
  ItemCostFields fields;
  std::size_t pos = 0;
  for (std::size_t f = 0; f < 6; ++f) {
    if (pos < line.size() && line[pos] == '"') {
      auto quoted = readQuoted(line, pos);
      if (!quoted) return CsvLineError{"unclosed quote"};
      fields[f] = std::move(*quoted);
      if (pos >= line.size()) return CsvLineError{"fewer than seven fields"};
      if (line[pos] != ',') return CsvLineError{"text after a closing quote"};
    } else {
      const std::size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) return CsvLineError{"fewer than seven fields"};
      fields[f] = std::string(line.substr(pos, comma - pos));
      pos = comma;
    }
    ++pos;  // past the separator
  }
  if (pos < line.size() && line[pos] == '"') {
    auto quoted = readQuoted(line, pos);
    if (!quoted) return CsvLineError{"unclosed quote"};
    fields[6] = std::move(*quoted) + std::string(line.substr(pos));
  } else {
    fields[6] = std::string(line.substr(pos));
  }
  return Unmarked(std::move(fields));
}

namespace {

// The field as written: a text a spreadsheet would run as a formula ("=",
// "+", "-" or "@" first; a plain number such as "-2.50" stays a number) or
// one that looks marked already gets an apostrophe first; then quoted, its
// quotes doubled, when it holds a comma or a quote.
void appendCsvField(std::string& out, std::string_view field) {
  std::string marked;
  if ((StartsFormula(field) && !EntryAmount(field)) || WrittenAsText(field)) marked = "'" + std::string(field);
  const std::string_view text = marked.empty() ? field : marked;
  if (text.find_first_of(",\"") == std::string_view::npos) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

std::string ItemCostFileText(const std::vector<ItemCostFields>& items) {
  std::string out = "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n";
  for (ItemCostFields fields : items) {
    std::replace(fields[1].begin(), fields[1].end(), ',', ' ');
    if (fields[5].empty()) fields[5].assign(1, '0');
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (f > 0) out += ',';
      appendCsvField(out, fields[f]);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace kelvaro
