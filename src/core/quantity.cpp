// ParseQuantity: numbers pass unchanged, fractions are worked out.
#include "core/quantity.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/text_helpers.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// How the numbers of a quantity text are read: wholly a plain decimal, or
// (the recipe files' older reading) any text ParseNumber takes.
enum class Numbers { Plain, Any };

std::optional<double> WholeNumber(std::string_view s, Numbers numbers) {
  if (numbers == Numbers::Plain) return PlainDecimal(BlankTrimmed(s));
  if (Trim(s).empty()) return std::nullopt;
  return ParseNumber(s);
}

// The value of N/D, when both are numbers; nullopt for a text that is not a
// quantity. A zero denominator gives NaN.
std::optional<double> Fraction(std::string_view text, Numbers numbers) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view numerator = text.substr(0, slash);
  const std::string_view denominator = text.substr(slash + 1);
  const std::optional<double> n = WholeNumber(numerator, numbers), d = WholeNumber(denominator, numbers);
  if (!n || !d) return std::nullopt;
  if (*d == 0) return std::nan("");
  return Val(numerator) / Val(denominator);
}

std::optional<std::string> QuantityOf(std::string_view text, Numbers numbers) {
  const std::string t = Trim(BlankTrimmed(text));
  if (WholeNumber(t, numbers)) return std::string(text);
  std::optional<double> value;
  const auto blank = t.find(' ');
  if (blank == std::string::npos) {
    value = Fraction(t, numbers);
  } else {
    const std::string_view wholeText = std::string_view(t).substr(0, blank);
    const auto whole = WholeNumber(wholeText, numbers);
    if (!whole) return std::nullopt;
    const auto fraction = Fraction(std::string_view(t).substr(blank + 1), numbers);
    // The sign belongs to the whole mixed number: -1 1/2 is -1.5.
    const bool negative = *whole < 0 || Trim(wholeText).starts_with('-');
    if (fraction) value = negative ? *whole - *fraction : *whole + *fraction;
  }
  if (!value) return std::nullopt;
  if (!std::isfinite(*value)) return "";
  // Rounded from its 15-digit text, as the value is written before the
  // pattern. A typed fraction keeps the places its value needs (1/8 is .125,
  // 1/16 .0625), so that what is costed is what was typed; the recipe files'
  // amounts keep their two.
  return FormatNumber(std::stod(NumberToText(*value)), numbers == Numbers::Plain ? "##.00##" : "##.00");
}

}  // namespace

bool QuantityInRange(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestQuantity; }

std::optional<std::string> QuantityText(std::string_view text) { return QuantityOf(text, Numbers::Plain); }

std::string ParseQuantity(std::string_view text) { return QuantityOf(text, Numbers::Any).value_or("0"); }

}  // namespace kelvaro
