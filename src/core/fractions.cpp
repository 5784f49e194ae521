// Fraction texts of quantities.
#include "core/fractions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The quantity as a number; nullopt for a text that is not one, and for a
// number written with a negative exponent (a quantity under 0.0001).
std::optional<double> QuantityValue(std::string_view t) {
  if (t.empty()) return std::nullopt;
  const auto value = ParseNumber(t);
  if (!value) return std::nullopt;
  // "E-" or "e-" anywhere, looked for in one pass.
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i] == '-' && (t[i - 1] == 'E' || t[i - 1] == 'e')) return std::nullopt;
  return value;
}

// "1/3" or "2/3" when the written decimals fall in a third's band, read from
// the text before any rounding; the result keeps the text before the point.
std::optional<std::string> Third(std::string_view t) {
  const auto point = t.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  const std::string_view digits = t.substr(point + 1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // Read from the point on; decimals too small for a double read as 0. Up
  // to 15 digits the plain reading gives the same, correctly rounded, value.
  double decimals = 0;
  if (const std::optional<double> plain = PlainDecimal(t.substr(point))) decimals = *plain;
  else std::from_chars(t.data() + point, t.data() + t.size(), decimals);
  const char* fraction = nullptr;
  if (decimals >= 0.64 && decimals <= 0.70) fraction = "2/3";
  else if (decimals >= 0.31 && decimals <= 0.36) fraction = "1/3";
  if (!fraction) return std::nullopt;
  const std::string_view whole = t.substr(0, point);
  if (whole.empty() || whole == "0") return std::string(fraction);
  std::string text(whole);
  text += ' ';
  text += fraction;
  return text;
}

// From here on a double holds no exact hundredths, and far above it their
// count no longer fits 64 bits: such a quantity shows its number text.
constexpr double kLargestInParts = 1e15;

// The quantity rounded to hundredths, a half going up; for a value from 0 to
// below kLargestInParts.
struct Hundredths {
  std::int64_t whole;
  int hundredths;
};
Hundredths RoundToHundredths(double value) {
  // The small nudge keeps a written half (2.675) from rounding down through
  // its binary form.
  const auto cents = static_cast<std::int64_t>(std::floor(value * 100 + 0.5 + 1e-9));
  return {cents / 100, static_cast<int>(cents % 100)};
}

// The whole part and the parts of `denominator`; all of them carry into the whole.
std::string Joined(const Hundredths& h, int parts, int denominator, std::string (*name)(int, int)) {
  if (parts == denominator) return std::to_string(h.whole + 1);
  const std::string fraction = parts == 0 ? std::string() : name(parts, denominator);
  if (h.whole == 0) return fraction;
  std::string text = std::to_string(h.whole);
  text += "  ";
  text += fraction;
  return text;
}

// Eighths and quarters in lowest terms.
std::string Reduced(int parts, int denominator) {
  static const char* const eighths[] = {"", "1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8"};
  static const char* const quarters[] = {"", "1/4", "1/2", "3/4"};
  return denominator == 8 ? eighths[parts] : quarters[parts];
}

// Sixteenths are never reduced (8/16).
std::string Sixteenths(int parts, int) { return std::to_string(parts) + "/16"; }

// Shared by the three: thirds first (when allowed), then the value in parts.
std::string InParts(std::string_view quantity, int denominator, bool thirds,
                    std::string (*name)(int, int)) {
  // The text without its blanks at either end, read in place.
  std::string_view t = quantity;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  const auto value = QuantityValue(t);
  if (!value || !std::isfinite(*value)) return "0";
  if (*value < 0) {
    // The sign, then the text of the amount without it; nothing to sign
    // when that is "0" or empty.
    const std::string magnitude = t.front() == '-' ? std::string(t.substr(1)) : NumberToText(-*value);
    std::string text = InParts(magnitude, denominator, thirds, name);
    return text.empty() || text == "0" ? text : "-" + text;
  }
  if (*value >= kLargestInParts) return NumberToText(*value);
  if (thirds) {
    if (auto third = Third(t)) return *third;
  }
  const Hundredths h = RoundToHundredths(*value);
  if (h.whole == 0 && h.hundredths == 0) return "0";
  const int parts = static_cast<int>(std::lround(h.hundredths * denominator / 100.0));
  return Joined(h, parts, denominator, name);
}

}  // namespace

std::string FormatFraction(std::string_view quantity) { return InParts(quantity, 8, true, Reduced); }

std::string FormatFractionExport(std::string_view quantity) { return FormatFraction(quantity); }

std::string FormatFractionSixteenths(std::string_view quantity, bool smartFractions) {
  if (!smartFractions) return FormatFraction(quantity);
  return InParts(quantity, 16, false, Sixteenths);
}

std::string FormatFractionQuarters(std::string_view quantity, bool smartFractions) {
  if (!smartFractions) return FormatFraction(quantity);
  return InParts(quantity, 4, true, Reduced);
}

bool SmartFractionsOn(App& app) {
  const auto& ticked = app.state<SmartFractionsSource>().Ticked;
  return ticked && ticked(app);
}

}  // namespace kelvaro
