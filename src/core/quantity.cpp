// ParseQuantity: numbers pass unchanged, fractions are worked out.
#include "core/quantity.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

std::optional<double> WholeNumber(std::string_view s) {
  if (Trim(s).empty()) return std::nullopt;
  return ParseNumber(s);
}

// The value of N/D, when both are numbers; nullopt for a text that is not a
// quantity. A zero denominator gives NaN.
std::optional<double> Fraction(std::string_view text) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view numerator = text.substr(0, slash);
  const std::string_view denominator = text.substr(slash + 1);
  if (!WholeNumber(numerator) || !WholeNumber(denominator)) return std::nullopt;
  const double d = Val(denominator);
  if (d == 0) return std::nan("");
  return Val(numerator) / d;
}

}  // namespace

bool QuantityInRange(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestQuantity; }

std::string ParseQuantity(std::string_view text) {
  const std::string t = Trim(text);
  if (WholeNumber(t)) return std::string(text);
  std::optional<double> value;
  const auto blank = t.find(' ');
  if (blank == std::string::npos) {
    value = Fraction(t);
  } else {
    const std::string_view wholeText = std::string_view(t).substr(0, blank);
    const auto whole = WholeNumber(wholeText);
    if (!whole) return "0";
    const auto fraction = Fraction(std::string_view(t).substr(blank + 1));
    // The sign belongs to the whole mixed number: -1 1/2 is -1.5.
    const bool negative = *whole < 0 || Trim(wholeText).starts_with('-');
    if (fraction) value = negative ? *whole - *fraction : *whole + *fraction;
  }
  if (!value) return "0";
  if (!std::isfinite(*value)) return "";
  // Rounded from its 15-digit text, as the value is written before the pattern.
  return FormatNumber(std::stod(NumberToText(*value)), "##.00");
}

}  // namespace kelvaro
