// Meal-Master ingredient lines as the format lays them out, for the tests:
// amount right in 7 columns, the unit code in 9-10, the text from 12; a
// second column starts at 42.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kelvaro::testing {

inline std::string MealMasterColumn(std::string_view amount, std::string_view code, std::string_view text) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%7.*s %-2.*s %.*s", static_cast<int>(amount.size()), amount.data(),
                static_cast<int>(code.size()), code.data(), static_cast<int>(text.size()), text.data());
  return buffer;
}

// The left column padded to 41 characters (not bytes), then the right one.
inline std::string MealMasterTwoColumns(std::string_view left, std::string_view right) {
  std::size_t characters = 0;
  for (char c : left) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(left) + std::string(characters < 41 ? 41 - characters : 0, ' ') + std::string(right);
}

}  // namespace kelvaro::testing
