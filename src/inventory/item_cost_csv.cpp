// Item cost file: decoding, lines and fields.
#include "inventory/item_cost_csv.h"

#include <cstdint>
#include <optional>


namespace kelvaro {
namespace {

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
  return fields;
}

}  // namespace kelvaro
