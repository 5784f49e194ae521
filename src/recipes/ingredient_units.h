// The unit words of recipe ingredient lines: the stored word a typed unit
// reduces to (and, with the volume-to-weight option, the weight measure it
// converts into), and the line's weight yield in pounds and kilograms.
// Words are matched by their unit key (UnitKeyOf): letter case folded, but
// "T" a tablespoon and "t" a teaspoon.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

struct ReducedUnit {
  std::string unit;  // Units and staticunits
  double amount;     // Quantity and Static
};

// unitWord: the unit box text (or a "Percentage" line's main unit as held);
// a word no row knows is stored as given; typed:
// the unit box text as typed, kept for fluid ounces without conversion.
ReducedUnit ReduceUnit(std::string_view unitWord, double amount, bool convert, std::string_view typed);

struct LineWeight {
  double yield;        // pounds, two decimals
  double yieldMetric;  // kilograms, two decimals
};

// The weight of amount units of the word, before any conversion. A word
// without a weight row weighs as the word it reduces to ("cp" as cups).
LineWeight WeightYield(std::string_view unitWord, double amount);

}  // namespace kelvaro
