// The ingredient grid's unit steps and the yield display, as tables.
#include "recipes/recipe_display.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/fractions.h"
#include "core/text_helpers.h"
#include "core/quantity.h"
#include "core/unit_steps.h"

namespace kelvaro {

namespace {

// Tried in order; within a unit the first case whose test holds applies.
// The two lower quart cases are the quart-to-pint doubling tested again
// (2q <= 0.5 exactly when q <= 0.25, doubling being exact).
constexpr UnitStep kUnitCases[] = {
    {"lb", StepTest::AtLeast, 1, 1, 1, StepWriter::Sixteenths, "##.00", "lb"},
    {"lb", StepTest::Any, 0, 16, 1, StepWriter::Quarters, "##.00", "oz"},
    {"oz", StepTest::AtLeast, 16, 1, 16, StepWriter::Sixteenths, "##.00", "lb"},
    {"oz", StepTest::Any, 0, 1, 1, StepWriter::Quarters, "##.00", "oz"},
    {"Qt", StepTest::AtLeast, 4, 1, 4, StepWriter::Fraction, "##.00", "Gal"},
    {"Qt", StepTest::Above, 0.5, 1, 1, StepWriter::Fraction, "##.00", "Qt"},
    {"Qt", StepTest::Above, 0.25, 2, 1, StepWriter::Fraction, "##.00", "Pints"},
    {"Qt", StepTest::Any, 0, 4, 1, StepWriter::Fraction, "##.00", "Cups"},
    {"Pints", StepTest::AtLeast, 2, 1, 2, StepWriter::Fraction, "##.00", "Qt"},
    {"Pints", StepTest::Above, 0.5, 1, 1, StepWriter::Fraction, "##.00", "Pints"},
    {"Pints", StepTest::Any, 0, 2, 1, StepWriter::Fraction, "##.00", "Cups"},
    {"Gal", StepTest::AtLeast, 1, 1, 1, StepWriter::Fraction, "##.00", "Gal"},
    {"Gal", StepTest::Any, 0, 4, 1, StepWriter::Fraction, "##.00", "Qt"},
};
constexpr UnitStep kOtherUnit = {"", StepTest::Any, 0, 1, 1, StepWriter::Fraction, "##.00", ""};

const UnitStep& FindUnitCase(const std::string& unit, double q) {
  const UnitStep* c = FindUnitStep(kUnitCases, unit, q);
  return c ? *c : kOtherUnit;
}

// q itself goes on as its "##.00" source text; a worked-out value as its
// plain number text. A decimal is worked from the stored quantity (`exact`),
// so it is rounded once, where it is written.
std::string WriteQuantity(const UnitStep& c, double q, double exact, const std::string& source,
                          const QuantityDisplay& display) {
  const bool asSource = !StepConverts(c);
  const double value = q * c.times / c.per;
  if (c.writer == StepWriter::Whole || display.decimals) {
    if (asSource && c.pattern == std::string_view("##.00")) return source;
    return FormatNumber(display.decimals ? exact * c.times / c.per : value, c.pattern);
  }
  return StepFraction(c, value, asSource ? source : NumberToText(value), display.smartFractions);
}

}  // namespace

namespace {

// The quantity's "##.00" text, the number it reads back as and the number
// stored; nullopt for a quantity that holds no number. Whole hundredths (most
// stored quantities) are written from their cents and are that number already.
struct SourceQuantity {
  std::string text;
  double shown, stored;
};

std::optional<SourceQuantity> ReadSourceQuantity(const Variant& quantity) {
  if (quantity.isNull()) return std::nullopt;
  if (quantity.isNumber() && decimal::exactCents(quantity.toDouble()))
    return SourceQuantity{MoneyText(quantity), quantity.toDouble(), quantity.toDouble()};
  const auto number = ParseNumber(quantity.toTextOrEmpty());
  if (!number) return std::nullopt;
  std::string source = FormatNumber(*number, "##.00");
  const double q = Val(source);
  return SourceQuantity{std::move(source), q, *number};
}

}  // namespace

std::vector<std::string> IngredientGridRow(const IngredientLine& line, const QuantityDisplay& display) {
  std::string quantity;
  std::string unit = line.units;
  if (const auto read = ReadSourceQuantity(line.quantity)) {
    const UnitStep& c = FindUnitCase(line.units, read->shown);
    if (*c.shown) unit = c.shown;
    quantity = read->shown == 0 ? std::string() : WriteQuantity(c, read->shown, read->stored, read->text, display);
  }
  return {std::move(quantity), std::move(unit), line.ingredients, line.steps.toTextOrEmpty()};
}

YieldDisplay ComputeYieldDisplay(const std::string& yieldType, const std::string& totalYield,
                                 const std::vector<GridCells>& rows) {
  struct USMeasure {
    const char* code;
    YieldOption option;
    double factor;
    const char* unit;
  };
  static const USMeasure kUS[] = {{"uswt", YieldOption::USWt, 1, "lbs (Yield)"},
                                  {"usoz", YieldOption::USOunce, 16, "Ounces (Yield)"},
                                  {"usvol", YieldOption::USVol, 0.5, "Quarts (Yield)"}};
  struct MetricMeasure {
    const char* code;
    const char* large;
    const char* small;
    bool inLarge;  // the grams or millilitres divided by 1000
    const char* unit;
  };
  static const MetricMeasure kMetric[] = {{"metrickg", "kg", "gm", true, "kg (Yield)"},
                                          {"metricwt", "kg", "gm", false, "grams (Yield)"},
                                          {"metricL", "litres", "ml", true, "Litres (Yield)"},
                                          {"metricvol", "litres", "ml", false, "ml (Yield)"}};
  YieldDisplay shown;
  shown.amount = "0";
  for (const USMeasure& m : kUS) {
    if (yieldType != m.code) continue;
    shown.option = m.option;
    shown.unit = m.unit;
    if (m.factor == 1) {
      shown.amount = totalYield.empty() ? std::string() : Format(Variant(totalYield), "####.##");
    } else if (const auto total = ParseNumber(totalYield)) {
      shown.amount = FormatNumber(*total * m.factor, "####.##");
    }
    return shown;
  }
  for (const MetricMeasure& m : kMetric) {
    if (yieldType != m.code) continue;
    // The running total is kept as the label keeps it: a whole number
    // written after every row.
    for (const GridCells& row : rows) {
      double add = 0;
      if (row.unit == m.large || row.unit == m.small) {
        const auto value = ParseNumber(ParseQuantity(row.quantity));
        if (!value) continue;  // a zero denominator: the row is skipped
        add = *value * (row.unit == m.large ? 1000 : 1);
      }
      shown.amount = FormatNumber(Val(shown.amount) + add, "####");
    }
    if (m.inLarge && Val(shown.amount) != 0) shown.amount = NumberToText(Val(shown.amount) / 1000);
    shown.unit = m.unit;
    return shown;
  }
  return shown;
}

std::string ScaledYieldPounds(const std::string& totalYield, const Variant& servings, const Variant& newServings) {
  auto number = [](const Variant& v) { return v.isNull() ? std::nullopt : ParseNumber(v.toTextOrEmpty()); };
  const double total = ParseNumber(totalYield).value_or(0);
  const double count = number(servings).value_or(0);
  const auto scaled = number(newServings);
  if (total == 0 || count == 0 || !scaled) return "0";
  return NumberToText(Val(FormatNumber(total / count * *scaled, "####.##")));
}

}  // namespace kelvaro
