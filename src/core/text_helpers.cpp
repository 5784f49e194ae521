// Shared text helpers.
#include "core/text_helpers.h"

#include <cmath>
#include <vector>

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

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

std::string FitText(std::string_view text, std::size_t width, bool right) {
  const std::vector<std::size_t> offsets = utf8::characterOffsets(text);
  const std::size_t characters = offsets.size() - 1;
  if (characters >= width) return std::string(text.substr(0, offsets[width]));
  const std::string blanks(width - characters, ' ');
  return right ? blanks + std::string(text) : std::string(text) + blanks;
}

}  // namespace kelvaro
