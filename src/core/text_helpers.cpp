// Shared text helpers.
#include "core/text_helpers.h"

#include <cmath>

#include "platform/value/decimal.h"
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

// A number goes straight to its digits (15 significant, rounded at the cents
// half away from zero), as Format does, without reading the pattern each time.
std::string MoneyText(const Variant& value) {
  constexpr const char* kPattern = "####.00";
  if (!value.isNumber() || !std::isfinite(value.toDouble())) return Format(value, kPattern);
  const decimal::Digits d =
      decimal::roundAt(decimal::fromDouble(value.toDouble()), 2, decimal::Tie::AwayFromZero);
  if (d.isZero()) return FormatNumber(value.toDouble(), kPattern);
  return (d.negative ? "-" : "") + d.integerPart() + "." + d.fractionPart(2);
}

}  // namespace kelvaro
