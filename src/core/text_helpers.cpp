// Shared text helpers.
#include "core/text_helpers.h"

#include <cmath>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

double LeadingNumber(std::string_view text) {
  // Val also reads &H and &O numbers; a leading number is decimal only.
  std::size_t first = text.find_first_not_of(" \t\n");
  if (first != std::string_view::npos && text[first] == '&') return 0;
  try {
    return Val(text);
  } catch (const RuntimeError&) {
    return 0;  // beyond the range of a double
  }
}

std::string MoneyText(const Variant& value) {
  constexpr const char* kPattern = "####.00";
  return value.isNumber() ? FormatNumber(value.toDouble(), kPattern) : Format(value, kPattern);
}

}  // namespace kelvaro
