// Case-insensitive equality of names.
#include "platform/value/names.h"

namespace kelvaro {

// ASCII letters fold to lower case; every other byte compares as it is. Record
// sets look fields up by name many times an operation: no locale call here.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    const unsigned char lower = x | 0x20;
    if (lower != (y | 0x20) || lower < 'a' || lower > 'z') return false;
  }
  return true;
}

}  // namespace kelvaro
