// Decimal digit strings of doubles. Rounding works on the 15 significant
// digits the original showed, so 2.345 rounds to 2.35 as its users saw it,
// although the binary value lies slightly below.
#include "platform/value/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro::decimal {
namespace {

void normalise(Digits& d) {
  const auto first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d = Digits{};
    return;
  }
  d.digits.erase(0, first);
  d.pointPos -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

}  // namespace

std::string Digits::integerPart() const {
  if (pointPos <= 0) return {};
  std::string out = digits.substr(0, static_cast<std::size_t>(pointPos));
  out.resize(static_cast<std::size_t>(pointPos), '0');
  return out;
}

std::string Digits::fractionPart(int places) const {
  std::string out;
  for (int i = 0; i < places; ++i) {
    const int index = pointPos + i;
    out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  }
  return out;
}

std::optional<long long> exactCents(double d) {
  if (!(std::fabs(d) < kExactAmountLimit)) return std::nullopt;
  const double cents = std::nearbyint(d * 100);
  if (cents / 100 != d) return std::nullopt;
  return static_cast<long long>(cents);
}

Digits fromDouble(double d, int significant) {
  Digits out;
  if (d == 0 || !std::isfinite(d)) return out;
  // Whole numbers and whole cents below 10^13 (most stored amounts), and
  // whole ten-thousandths below 10^10 (quantities in parts, 1.3125): the
  // double nearest to k / 10^places reads back as k / 10^places at 15
  // significant digits, so its digits are those of k, without printing the
  // double.
  if (significant == 15) {
    const auto scaled = [&](long long k, int places) {
      out.negative = d < 0;
      out.digits = std::to_string(std::llabs(k));
      out.pointPos = static_cast<int>(out.digits.size()) - places;
      normalise(out);
      return out;
    };
    if (const std::optional<long long> cents = exactCents(d)) return scaled(*cents, 2);
    if (std::fabs(d) < kExactAmountLimit / 1000) {
      const double parts = std::nearbyint(d * 10000);
      if (parts / 10000 == d) return scaled(static_cast<long long>(parts), 4);
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(d));
  // buffer: "d.ddddde[+-]xx"
  std::string text(buffer);
  const auto e = text.find('e');
  out.negative = d < 0;
  out.digits = text.substr(0, 1) + text.substr(2, e - 2);
  out.pointPos = std::atoi(text.c_str() + e + 1) + 1;
  normalise(out);
  return out;
}

Digits roundAt(Digits d, int places, Tie tie) {
  const int keep = d.pointPos + places;  // digits that stay
  if (keep >= static_cast<int>(d.digits.size())) return d;
  if (keep < 0) return Digits{};
  const char next = d.digits[static_cast<std::size_t>(keep)];
  bool up = next > '5' || (next == '5' && keep + 1 < static_cast<int>(d.digits.size()));
  if (next == '5' && !up) {
    // Exactly half way (digits are normalised: nothing non-zero follows).
    const bool previousOdd = keep > 0 && (d.digits[static_cast<std::size_t>(keep - 1)] - '0') % 2 == 1;
    up = tie == Tie::AwayFromZero || previousOdd;
  }
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  const bool negative = d.negative;
  normalise(d);
  if (!d.isZero()) d.negative = negative;
  return d;
}

long long toCents(double d) {
  if (!(std::fabs(d) < kExactAmountLimit))
    throw RuntimeError(err::kOverflow, "Overflow: the amount " + NumberToText(d) + " is beyond the money range");
  // Away from a half cent the nearest cent is the answer; at a half cent the
  // 15-digit reading decides, as the format routines see the value.
  const double scaled = d * 100.0;
  if (std::fabs(scaled) < 1e13 && std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) > 1e-6)
    return static_cast<long long>(std::llround(scaled));
  const Digits r = roundAt(fromDouble(d), 2, Tie::AwayFromZero);
  long long cents = 0;
  for (char c : r.integerPart() + r.fractionPart(2)) cents = cents * 10 + (c - '0');
  return r.negative ? -cents : cents;
}

double toDouble(const Digits& d) {
  if (d.isZero()) return 0.0;
  const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.pointPos);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace kelvaro::decimal
