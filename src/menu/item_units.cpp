// Unit words, conversion factors and display units of item lines.
#include "menu/item_units.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/unit_words.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/fractions.h"

namespace kelvaro {
namespace {

struct Conversion {
  std::string_view item, line;
  double factor;
  bool newRecipe;  // also in the smaller table of a recipe not yet saved
};

// The factors exactly as the system has always used them. A recipe not yet
// saved converts within weights and within volumes only.
constexpr std::array<Conversion, 40> kConversions = {{
    {"lb", "oz", 16, true},          {"lb", "kg", 0.45, true},         {"lb", "gm", 453.59, true},
    {"lb", "qt", 0.5, false},        {"lb", "gal", 0.125, false},      {"lb", "litres", 0.473, false},
    {"lb", "ml", 473.18, false},     {"oz", "lb", 0.0625, true},       {"oz", "kg", 0.028, true},
    {"oz", "gm", 28.35, true},       {"oz", "qt", 0.03125, false},     {"oz", "gal", 0.0078, false},
    {"oz", "litres", 0.0296, false}, {"oz", "ml", 29.57, false},       {"kg", "oz", 35.27, true},
    {"kg", "lb", 2.2, true},         {"kg", "gm", 1000, true},         {"kg", "qt", 1.1, false},
    {"kg", "gal", 0.275, false},     {"kg", "litres", 1.041, false},   {"kg", "ml", 1040.99, false},
    {"gm", "oz", 0.035, true},       {"gm", "lb", 0.0022, true},       {"gm", "kg", 0.001, true},
    {"gm", "qt", 0.0011, false},     {"gm", "gal", 0.00028, false},    {"gm", "litres", 0.00104, false},
    {"gm", "ml", 1.041, false},      {"gal", "qt", 4, true},           {"gal", "litres", 3.79, true},
    {"gal", "ml", 3785.41, true},    {"qt", "gal", 0.25, true},        {"qt", "litres", 0.95, true},
    {"qt", "ml", 946.35, true},      {"litres", "qt", 1.06, true},     {"litres", "gal", 0.26, true},
    {"litres", "ml", 1000, true},    {"ml", "qt", 0.00106, true},      {"ml", "gal", 0.00026, true},
    {"ml", "litres", 0.001, true},
}};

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
  return UnitWordFor(unitText).value_or(std::string(unitText));
}

std::optional<double> ConversionFactor(std::string_view itemUnit, std::string_view lineUnit, bool newRecipeTable) {
  for (const Conversion& c : kConversions)
    if (c.item == itemUnit && c.line == lineUnit && (c.newRecipe || !newRecipeTable)) return c.factor;
  return std::nullopt;
}

std::optional<double> PieceShare(std::string_view itemUnitKey, std::string_view lineUnitKey,
                                 std::optional<double> piecesPerUnit) {
  if (lineUnitKey != UnitKey("Ea.") || itemUnitKey == lineUnitKey || !piecesPerUnit || *piecesPerUnit <= 0)
    return std::nullopt;
  return 1 / *piecesPerUnit;
}

double AttachedLineCost(double q, std::optional<double> c, std::optional<std::string> itemUnit,
                        std::string_view lineUnit, std::optional<double> piecesPerUnit) {
  if (q == 0 || !c) return 0;
  const std::string line = UnitKey(lineUnit);
  const std::string item = itemUnit ? UnitKey(*itemUnit) : line;
  double cost = 0;
  if (item == line) {
    cost = q * *c;
  } else if (auto factor = ConversionFactor(item, line)) {
    cost = q * (*c / *factor);
  } else if (auto share = PieceShare(item, line, piecesPerUnit)) {
    cost = q * *c * *share;
  }
  return Round(cost, 4);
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
