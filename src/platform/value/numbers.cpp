// Number functions: reading numbers from text, number text, conversions and
// rounding.
#include "platform/value/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/value/decimal.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads &H / &O digits at s[i] (after the '&'); nullopt when none follow.
std::optional<double> readRadix(std::string_view s, std::size_t& i) {
  if (i + 1 >= s.size()) return std::nullopt;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
  const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
  if (base == 0) return std::nullopt;
  std::size_t j = i + 2;
  double value = 0;
  bool any = false;
  for (; j < s.size(); ++j) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[j])));
    const int digit = isDigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
    if (digit >= base) break;
    value = value * base + digit;
    any = true;
  }
  if (!any) return std::nullopt;
  i = j;
  return value;
}

// Reads [digits][.digits][(E|D)[+-]digits] at s[i] into `out` (a text
// strtod reads); thousands separators are skipped when allowed. Returns
// false when no mantissa digit was found.
bool readDecimal(std::string_view s, std::size_t& i, std::string& out, bool allowGrouping) {
  bool digits = false;
  for (; i < s.size() && (isDigit(s[i]) || (allowGrouping && digits && s[i] == ',')); ++i) {
    if (s[i] != ',') out += s[i];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    out += '.';
    for (++i; i < s.size() && isDigit(s[i]); ++i) {
      out += s[i];
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    if (j < s.size() && isDigit(s[j])) {
      for (; j < s.size() && isDigit(s[j]); ++j) exponent += s[j];
      out += exponent;
      i = j;
    }
  }
  return true;
}

double finiteOrOverflow(double d) {
  if (!std::isfinite(d)) throw RuntimeError(err::kOverflow, "Overflow");
  return d;
}

double roundHalfEvenToInteger(double d) {
  // The default floating-point rounding mode is to nearest, ties to even.
  return std::nearbyint(d);
}

}  // namespace

// Its digits as a whole number over a power of ten: both are exact
// doubles, so the one rounded division gives what strtod reads.
std::optional<double> PlainDecimal(std::string_view s) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !s.empty() && s[0] == '-';
  std::size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  std::int64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      if (++digits > 15) return std::nullopt;
      whole = whole * 10 + (s[i] - '0');
      decimals += point ? 1 : 0;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  const double value = static_cast<double>(whole) / kPowers[decimals];
  return negative ? -value : value;
}

double Val(std::string_view s) {
  if (const std::optional<double> plain = PlainDecimal(s)) return *plain;
  // Blanks before the number (and after its sign) are skipped; the first
  // blank inside it ends it, as any other character that is no part of a
  // number does: "2 1/2" reads 2, "1 000" reads 1.
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  std::string clean;
  clean.reserve(s.size());
  bool started = false;
  for (char c : s) {
    if (isBlank(c)) {
      if (started) break;
      continue;
    }
    clean += c;
    started = started || (c != '+' && c != '-');
  }
  std::size_t i = 0;
  if (i < clean.size() && clean[i] == '&') {
    return readRadix(clean, i).value_or(0.0);
  }
  std::string number;
  if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) number += clean[i++];
  if (!readDecimal(clean, i, number, false)) return 0.0;
  return finiteOrOverflow(std::strtod(number.c_str(), nullptr));
}

std::optional<double> ParseNumber(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  // Stored numbers and grid cells are mostly plain decimals: read directly.
  if (const std::optional<double> plain = PlainDecimal(s)) return plain;
  bool negative = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = s.substr(1, s.size() - 2);
  }
  std::size_t i = 0;
  bool sign = false;
  bool currency = false;
  // Sign and currency symbol in either order: "-$5", "$-5".
  for (int k = 0; k < 2 && i < s.size(); ++k) {
    if (!sign && (s[i] == '+' || s[i] == '-')) {
      sign = true;
      negative = negative != (s[i] == '-');
      ++i;
    } else if (!currency && s[i] == '$') {
      currency = true;
      ++i;
    }
  }
  double value = 0;
  if (i < s.size() && s[i] == '&' && !currency) {
    const auto radix = readRadix(s, i);
    if (!radix) return std::nullopt;
    value = *radix;
  } else {
    std::string number;
    if (!readDecimal(s, i, number, true)) return std::nullopt;
    value = std::strtod(number.c_str(), nullptr);
  }
  if (i != s.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

bool IsNumeric(const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Integer:
    case Variant::Kind::Double:
    case Variant::Kind::Boolean: return true;
    case Variant::Kind::Text: return ParseNumber(v.asText()).has_value();
    case Variant::Kind::Null:
    case Variant::Kind::Date: return false;
  }
  return false;
}

std::string NumberToText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Whole cents, as most stored numbers are: written from the cents directly,
  // backwards into a buffer (the decimals without a trailing 0, the whole
  // units, the sign).
  if (const std::optional<long long> cents = decimal::exactCents(d)) {
    const long long k = std::llabs(*cents);
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    if (k % 100 != 0) {
      if (k % 10 != 0) *--p = static_cast<char>('0' + k % 10);
      *--p = static_cast<char>('0' + k / 10 % 10);
      *--p = '.';
    }
    long long units = k / 100;
    do {
      *--p = static_cast<char>('0' + units % 10);
      units /= 10;
    } while (units != 0);
    if (k != 0 && d < 0) *--p = '-';
    return std::string(p, end);
  }
  const decimal::Digits digits = decimal::fromDouble(d);
  if (digits.isZero()) return "0";
  std::string out = digits.negative ? "-" : "";
  const int exponent = digits.pointPos - 1;
  if (exponent >= 15 || exponent < -4) {
    out += digits.digits.substr(0, 1);
    if (digits.digits.size() > 1) out += "." + digits.digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
  }
  const std::string whole = digits.integerPart();
  out += whole.empty() ? "0" : whole;
  const int decimals = static_cast<int>(digits.digits.size()) - digits.pointPos;
  if (decimals > 0) out += "." + digits.fractionPart(decimals);
  return out;
}

std::string CStr(const Variant& v) { return v.toText(); }
double CDbl(const Variant& v) { return v.toDouble(); }
std::int64_t CLng(const Variant& v) { return v.toInt64(); }

std::int16_t CInt(const Variant& v) {
  const double r = roundHalfEvenToInteger(v.toDouble());
  if (!(r >= -32768.0 && r <= 32767.0)) throw RuntimeError(err::kOverflow, "Overflow");
  return static_cast<std::int16_t>(r);
}

double Round(double d, int digits) {
  if (digits < 0) throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument");
  if (!std::isfinite(d)) return d;
  return decimal::toDouble(decimal::roundAt(decimal::fromDouble(d), digits, decimal::Tie::ToEven));
}

}  // namespace kelvaro
