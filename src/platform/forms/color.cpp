// Color text conversions.
#include "platform/forms/color.h"

#include <cstdio>

namespace kelvaro {

std::string Color::toHex() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red(), green(), blue());
  return buf;
}

std::optional<Color> Color::parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  return Color(v);
}

}  // namespace kelvaro
