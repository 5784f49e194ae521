// The ingredient grid's unit steps and the yield display, as tables.
#include "recipes/recipe_display.h"

#include <cmath>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "recipes/fractions.h"
#include "recipes/quantity.h"

namespace kelvaro {

namespace {

// How a stepped quantity is written: as a fraction (in sixteenths for
// pounds, quarters and thirds for ounces under "Smart Fractions"), or as a
// whole number of grams or millilitres.
enum class Writer { Fraction, Sixteenths, Quarters, Whole };

struct Step {
  double value;  // the quantity handed on
  bool asStored;  // the value is q itself: the "##.00" text goes on unchanged
  std::string unit;
  Writer writer;
  bool metricLarge;  // kg or litres: three decimals in the decimal display
};

// The unit cases on q (two decimals): each unit steps to a handier one
// where the quantity is large or small for it.
Step StepUnit(const std::string& unit, double q) {
  auto same = [&](const std::string& u) { return Step{q, true, u, Writer::Fraction, false}; };
  auto to = [&](double v, const std::string& u, Writer w = Writer::Fraction, bool large = false) {
    return Step{v, false, u, w, large};
  };
  if (unit == "lb") return q >= 1 ? Step{q, true, "lb", Writer::Sixteenths, false} : to(q * 16, "oz", Writer::Quarters);
  if (unit == "oz") return q >= 16 ? to(q / 16, "lb", Writer::Sixteenths) : Step{q, true, "oz", Writer::Quarters, false};
  if (unit == "Qt") {
    if (q >= 4) return to(q / 4, "Gal");
    if (q > 0.5) return same("Qt");
    return q * 2 > 0.5 ? to(q * 2, "Pints") : to(q * 4, "Cups");
  }
  if (unit == "Pints") {
    if (q >= 2) return to(q / 2, "Qt");
    return q > 0.5 ? same("Pints") : to(q * 2, "Cups");
  }
  if (unit == "Gal") return q >= 1 ? same("Gal") : to(q * 4, "Qt");
  for (const auto& [large, small] : {std::pair<std::string, std::string>{"kg", "gm"}, {"litres", "ml"}}) {
    if (unit == large) return q >= 1 ? Step{q, true, large, Writer::Fraction, true} : to(q * 1000, small, Writer::Whole);
    if (unit == small) return q >= 1000 ? to(q / 1000, large, Writer::Fraction, true) : Step{q, true, small, Writer::Whole, false};
  }
  return same(unit);
}

std::string WriteQuantity(const Step& s, const std::string& source, const QuantityDisplay& display) {
  if (s.writer == Writer::Whole) return FormatNumber(s.value, "##");
  if (display.decimals) return FormatNumber(s.value, s.metricLarge ? "##.000" : "##.00");
  const std::string handedOn = s.asStored ? source : NumberToText(s.value);
  switch (s.writer) {
    case Writer::Sixteenths: return FormatFractionSixteenths(handedOn, display.smartFractions);
    case Writer::Quarters: return FormatFractionQuarters(handedOn, display.smartFractions);
    default: return FormatFraction(handedOn);
  }
}

}  // namespace

std::string IngredientGridRow(const IngredientLine& line, const QuantityDisplay& display) {
  const auto number = line.quantity.isNull() ? std::nullopt : ParseNumber(line.quantity.toTextOrEmpty());
  std::string quantity;
  std::string unit = line.units;
  if (number) {
    const std::string source = FormatNumber(*number, "##.00");
    const double q = Val(source);
    const Step step = StepUnit(line.units, q);
    unit = step.unit;
    quantity = q == 0 ? std::string() : WriteQuantity(step, source, display);
  }
  return quantity + "\t" + unit + "\t" + line.ingredients + "\t" + line.steps.toTextOrEmpty();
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

}  // namespace kelvaro
