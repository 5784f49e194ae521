// Unit words, conversion factors and display units of item lines.
#include "menu/item_units.h"

#include <array>
#include <cmath>
#include <utility>

#include "catalog/unit_model.h"
#include "platform/value/text.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/fractions.h"

namespace kelvaro {
namespace {

// One row of the display table: the test on q, the shown quantity, how it is
// written and the unit shown.
enum class Writer { Fraction, Sixteenths, Quarters, Whole };
struct DisplayRule {
  std::string_view unit;
  bool (*test)(double);
  double multiplier;  // 1: the quantity text itself is written
  Writer writer;
  std::string_view shown;
};

constexpr std::array<DisplayRule, 21> kDisplayRules = {{
    {"lb", [](double q) { return q >= 1; }, 1, Writer::Sixteenths, "lb"},
    {"lb", [](double) { return true; }, 16, Writer::Quarters, "oz"},
    {"oz", [](double q) { return q >= 16; }, 1.0 / 16, Writer::Sixteenths, "lb"},
    {"oz", [](double) { return true; }, 1, Writer::Quarters, "oz"},
    {"Qt", [](double q) { return q >= 4; }, 1.0 / 4, Writer::Fraction, "Gal"},
    {"Qt", [](double q) { return q <= 0.5 && q * 2 <= 0.5; }, 4, Writer::Fraction, "Cup"},
    {"Qt", [](double q) { return q <= 0.5; }, 2, Writer::Fraction, "Pint"},
    {"Qt", [](double) { return true; }, 1, Writer::Fraction, "Qt"},
    {"Gal", [](double q) { return q >= 1; }, 1, Writer::Fraction, "Gal"},
    {"Gal", [](double) { return true; }, 4, Writer::Fraction, "Qt"},
    {"Pints", [](double q) { return q >= 2; }, 1.0 / 2, Writer::Fraction, "Qt"},
    {"Pints", [](double q) { return q <= 0.5; }, 2, Writer::Fraction, "Cups"},
    {"Pints", [](double) { return true; }, 1, Writer::Fraction, "Pints"},
    {"kg", [](double q) { return q >= 1; }, 1, Writer::Fraction, "kg"},
    {"kg", [](double) { return true; }, 1000, Writer::Whole, "gm"},
    {"gm", [](double q) { return q >= 1000; }, 1.0 / 1000, Writer::Fraction, "kg"},
    {"gm", [](double) { return true; }, 1, Writer::Whole, "gm"},
    {"litres", [](double q) { return q >= 1; }, 1, Writer::Fraction, "litres"},
    {"litres", [](double) { return true; }, 1000, Writer::Whole, "ml"},
    {"ml", [](double q) { return q >= 1000; }, 1.0 / 1000, Writer::Fraction, "litres"},
    {"ml", [](double) { return true; }, 1, Writer::Whole, "ml"},
}};

// A converted value: q times the multiplier, or q divided by its inverse, so
// that the exact factors 16, 4, 2 and 1000 divide exactly.
double Converted(double q, double multiplier) {
  if (multiplier >= 1) return q * multiplier;
  return q / std::round(1 / multiplier);
}

}  // namespace

std::string StoredUnitWord(std::string_view unitText) {
  return StoredUnitSpelling(unitText).value_or(UnitKeyOf(unitText));
}

std::optional<double> AttachedLineCost(double q, std::optional<double> c, const ItemUnitTexts& item,
                                       std::string_view lineUnit) {
  const bool unitless = Trim(item.unit).empty() && Trim(item.parUnit).empty();
  const std::optional<double> units =
      unitless ? std::optional<double>(1.0) : ReadItemUnits(item).unitsInLine(lineUnit);
  if (!units) return std::nullopt;
  if (q == 0 || !c) return 0.0;
  return Round(q * *c * *units, 4);
}

std::optional<DisplayQuantity> DisplayUnits(std::string_view unit, std::string_view quantityText,
                                            bool smartFractions) {
  return DisplayUnits(unit, quantityText, ParseNumber(quantityText), smartFractions);
}

std::optional<DisplayQuantity> DisplayUnits(std::string_view unit, std::string_view quantityText,
                                            std::optional<double> q, bool smartFractions) {
  for (const DisplayRule& rule : kDisplayRules) {
    // Length and first letter first: the other units' rules are passed over without comparing their words.
    if (rule.unit.size() != unit.size() || rule.unit.front() != unit.front() || rule.unit != unit) continue;
    if (q && !rule.test(*q)) continue;
    // A quantity that is not a number keeps its unit's first row, unconverted.
    const bool keeps = !q || rule.multiplier == 1;
    const double value = q ? Converted(*q, rule.multiplier) : 0;
    const std::string converted = keeps ? std::string() : NumberToText(value);
    const std::string_view text = keeps ? quantityText : std::string_view(converted);
    std::string shown;
    switch (rule.writer) {
      case Writer::Fraction: shown = FormatFraction(text); break;
      case Writer::Sixteenths: shown = FormatFractionSixteenths(text, smartFractions); break;
      case Writer::Quarters: shown = FormatFractionQuarters(text, smartFractions); break;
      case Writer::Whole: shown = q ? FormatNumber(value, "##") : std::string(quantityText); break;
    }
    return DisplayQuantity{std::move(shown), rule.shown};
  }
  return std::nullopt;
}

}  // namespace kelvaro
