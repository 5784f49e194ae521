// Unit steps: the table lookup and the fraction writers.
#include "core/unit_steps.h"

#include "core/fractions.h"
#include "platform/value/format.h"

namespace kelvaro {

namespace {

// The metric steps, the same in every display: to the kilogram and the
// litre from 1000 up, whole grams and millilitres below.
constexpr UnitStep kMetricSteps[] = {
    {"kg", StepTest::AtLeast, 1, 1, 1, StepWriter::Fraction, "##.000", "kg"},
    {"kg", StepTest::Any, 0, 1000, 1, StepWriter::Whole, "##", "gm"},
    {"gm", StepTest::AtLeast, 1000, 1, 1000, StepWriter::Fraction, "##.000", "kg"},
    {"gm", StepTest::Any, 0, 1, 1, StepWriter::Whole, "##", "gm"},
    {"litres", StepTest::AtLeast, 1, 1, 1, StepWriter::Fraction, "##.000", "litres"},
    {"litres", StepTest::Any, 0, 1000, 1, StepWriter::Whole, "##", "ml"},
    {"ml", StepTest::AtLeast, 1000, 1, 1000, StepWriter::Fraction, "##.000", "litres"},
    {"ml", StepTest::Any, 0, 1, 1, StepWriter::Whole, "##", "ml"},
};

// The first row that holds wins, so a unit's bounded rows must stand before its Any row. In the
// metric table 1500 gm meets the bound of 1000 and is shown as 1500 x 1 / 1000 = 1.5 kg, while 999
// gm falls to the Any row. The result points into the table, which must outlive it.
const UnitStep* FindIn(std::span<const UnitStep> table, std::string_view unit, double q) {
  for (const UnitStep& s : table) {
    if (unit != s.unit) continue;
    switch (s.test) {
      case StepTest::Any: return &s;
      // A failed bound leaves only the switch, so the search goes on to the unit's next row.
      case StepTest::AtLeast: if (q >= s.bound) return &s; break;
      case StepTest::AtMost: if (q <= s.bound) return &s; break;
      case StepTest::Above: if (q > s.bound) return &s; break;
    }
  }
  return nullptr;
}

}  // namespace

const UnitStep* FindUnitStep(std::span<const UnitStep> table, std::string_view unit, double q) {
  const UnitStep* step = FindIn(table, unit, q);
  // A display's own row for a metric unit takes precedence; the shared rows also serve when the
  // unit is listed but none of its bounds holds.
  return step ? step : FindIn(kMetricSteps, unit, q);
}

std::string StepFraction(const UnitStep& step, double value, const std::string& handedOn, bool smartFractions) {
  switch (step.writer) {
    // The number itself is written here, and the handed-on text is ignored.
    case StepWriter::Whole: return FormatNumber(value, "##");
    case StepWriter::Sixteenths: return FormatFractionSixteenths(handedOn, smartFractions);
    case StepWriter::Quarters: return FormatFractionQuarters(handedOn, smartFractions);
    case StepWriter::Fraction: break;
  }
  return FormatFraction(handedOn);
}

}  // namespace kelvaro
