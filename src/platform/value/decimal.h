// Decimal digits of a double, as the number text and format routines see
// them: the value rounded to 15 significant digits, then rounded again at a
// chosen decimal place (half away from zero or half to even).
#pragma once

#include <optional>
#include <string>

namespace kelvaro::decimal {

// value = sign * 0.d1 d2 d3 ... * 10^pointPos; digits holds no leading or
// trailing zeros; zero has no digits.
struct Digits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;

  bool isZero() const { return digits.empty(); }
  // Digits before the point ("" below 1) and exactly `places` after it.
  std::string integerPart() const;
  std::string fractionPart(int places) const;
};

enum class Tie { AwayFromZero, ToEven };

Digits fromDouble(double d, int significant = 15);
// The value in whole cents when it is the double nearest to a whole number of
// cents below 10^13 in amount, as most stored amounts are: its digits at 15
// significant digits are then exactly those of the cents.
std::optional<long long> exactCents(double d);
// Rounds to `places` digits after the point (negative: to tens, hundreds...).
Digits roundAt(Digits d, int places, Tie tie);
double toDouble(const Digits& d);

// The money range: one price, cost or other amount typed, imported or stored
// lies within 9,999,999.99 either side of zero.
constexpr long long kMoneyLimitCents = 999'999'999;
// Amounts below 10^13 in size convert to whole cents exactly; larger ones
// (and sums of them) no longer have exact cents in a double.
constexpr double kExactAmountLimit = 1e13;

// A money amount in whole cents: the value rounded half away from zero at two
// places, as the "##.00" pattern writes it (0.005 gives 1, -3 gives -300).
// Raises 6 "Overflow" for an amount of kExactAmountLimit or more in size, or
// no finite number, rather than give a wrong figure.
long long toCents(double d);

}  // namespace kelvaro::decimal
