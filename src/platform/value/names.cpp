// Case-insensitive equality of names.
#include "platform/value/names.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace kelvaro
