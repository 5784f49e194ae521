// The quantity and unit of a printed recipe card line: the quantity carried
// to a larger or smaller unit where it crosses a bound (16 ounces to the
// pound, 4 quarts to the gallon, 1000 grams to the kilogram ...), written as
// a kitchen fraction or as a decimal. One table of units serves both forms.
#pragma once

#include <string>

namespace kelvaro {

struct CardQuantity {
  std::string quantity, unit;
};

// The fraction form: pounds in sixteenths and ounces in quarters (under
// "Smart Fractions"), grams and millilitres as whole numbers, every other
// quantity in eighths and thirds. A zero quantity prints no figure; a text
// that is not a number prints as it is, with its own unit.
CardQuantity CarryFraction(const std::string& quantity, const std::string& unit, bool smartFractions);

// The decimal form: a converted quantity in "##.00", metric ones in "##.000"
// (or "##" in grams and millilitres); a quantity that stays in its unit keeps
// the text it came with. Zero and non-numbers as in the fraction form.
CardQuantity CarryDecimal(const std::string& quantity, const std::string& unit);

// The decimal form of a quantity as stored: the step is chosen by its "##.00"
// text, which a quantity staying in its unit prints; a converted one is
// worked from the stored quantity, so it is rounded once (1.2346 kg prints
// 1.235 kg, 0.3333 lb 5.33 oz).
CardQuantity CarryStoredDecimal(double stored, const std::string& unit);

// The decimal form of the multi-serving print: the carry-over of the decimal
// form, but only a plain "0" prints no figure (a pattern's .00 stays).
CardQuantity CarryPlainDecimal(const std::string& quantity, const std::string& unit);

// A multi-serving block's line: the block quantity (four decimals) tested as
// its two-decimal text in fractions, as its plain text in decimals.
CardQuantity CarryServingQuantity(double blockQuantity, const std::string& unit, bool decimals, bool smartFractions);

}  // namespace kelvaro
