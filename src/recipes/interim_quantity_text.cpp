// Quantity parsing and the eighths-and-thirds fraction text.
#include "recipes/interim_quantity_text.h"

#include <cmath>
#include <optional>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Blank text gives none before ParseNumber is asked, so callers treat an empty part like an
// unreadable one.
std::optional<double> NumberIn(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  return ParseNumber(t);
}

}  // namespace

std::string ParseQuantity(const std::string& text) {
  const std::string t = Trim(text);
  // A plain number goes back exactly as typed, outer blanks included; only fractions are
  // reformatted.
  if (NumberIn(t)) return text;
  const std::size_t blank = t.find(' ');
  // Splits at the first blank: "1 1/2" gives 1 and "1/2", stored as 1.5 to two decimals; "3/4"
  // alone takes 0 as its whole.
  const std::string wholeText = blank == std::string::npos ? "0" : t.substr(0, blank);
  const std::string fraction = blank == std::string::npos ? t : t.substr(blank + 1);
  const std::size_t slash = fraction.find('/');
  if (slash == std::string::npos) return "0";
  const auto whole = NumberIn(wholeText);
  const auto numerator = NumberIn(fraction.substr(0, slash));
  const auto denominator = NumberIn(fraction.substr(slash + 1));
  if (!whole || !numerator || !denominator) return "0";
  // A zero denominator gives empty text, unlike the "0" for unreadable parts.
  if (*denominator == 0) return "";
  return FormatNumber(*whole + *numerator / *denominator, "##.00");
}

std::string FormatFraction(const std::string& quantity) {
  const std::string t = Trim(quantity);
  const auto value = NumberIn(t);
  if (!value || *value < 0) return "0";
  // Thirds are read from the digits as written, before any rounding.
  const std::size_t point = t.find('.');
  // With an exponent the digits after the point are not the value's decimals, so such text skips
  // the thirds.
  if (point != std::string::npos && t.find_first_of("eEdD") == std::string::npos) {
    const double decimals = Val("0" + t.substr(point));
    // Must come before the eighths: "2.67" gives "2 2/3" here, but its 67 hundredths would round
    // to 5/8.
    const char* third = decimals >= 0.64 && decimals <= 0.70   ? "2/3"
                        : decimals >= 0.31 && decimals <= 0.36 ? "1/3"
                                                               : nullptr;
    if (third) {
      const std::string before = t.substr(0, point);
      if (before.empty() || before == "0") return third;
      return before + " " + third;
    }
  }
  // Two decimals, a half going up.
  const long long cents = std::llround(*value * 100);
  if (cents == 0) return "0";
  const long long whole = cents / 100;
  const int hundredths = static_cast<int>(cents % 100);
  const int eighths = static_cast<int>(std::lround(hundredths * 8 / 100.0));
  // From 94 hundredths up the rounding reaches 8, past the table's end, so 2.95 becomes "3".
  if (eighths == 8) return std::to_string(whole + 1);
  static const char* const kEighths[] = {"", "1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8"};
  const std::string fractionText = kEighths[eighths];
  if (whole == 0) return fractionText;
  // ParseQuantity still reads the two blanks, since NumberIn trims the numerator.
  return std::to_string(whole) + "  " + fractionText;
}

}  // namespace kelvaro
