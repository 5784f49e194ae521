// Item cost file: decoding, lines and fields.
#include "inventory/item_cost_csv.h"

#include <cstdint>
#include <optional>

#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  char32_t cp;
  if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; its five unassigned
// bytes keep their own code.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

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

std::string DecodeItemCostText(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    if (const std::size_t n = utf8Length(bytes, i)) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    const auto b = static_cast<unsigned char>(bytes[i++]);
    out += utf8::encode(b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char32_t>(b));
  }
  return out;
}

std::vector<std::string_view> SplitItemCostLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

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
