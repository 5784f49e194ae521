// The unit carry-over of printed recipe card lines, as a table.
#include "core/card_quantities.h"

#include <optional>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/fractions.h"
#include "core/unit_steps.h"

namespace kelvaro {

namespace {

// The printed card's steps. A unit a step prints is not tested again; the
// quart's lower step doubles once more into cups (a quarter quart or less).
constexpr UnitStep kCarries[] = {
    {"lb", StepTest::AtLeast, 1, 1, 1, StepWriter::Sixteenths, nullptr, "lb"},
    {"lb", StepTest::Any, 0, 16, 1, StepWriter::Quarters, "##.00", "oz"},
    {"oz", StepTest::AtLeast, 16, 1, 16, StepWriter::Sixteenths, "##.00", "lb"},
    {"oz", StepTest::Any, 0, 1, 1, StepWriter::Quarters, nullptr, "oz"},
    {"Qt", StepTest::AtLeast, 4, 1, 4, StepWriter::Fraction, "##.00", "Gal"},
    {"Qt", StepTest::AtMost, 0.5, 2, 1, StepWriter::Fraction, "##.00", "Pint", "Cup"},
    {"Qt", StepTest::Any, 0, 1, 1, StepWriter::Fraction, nullptr, "Qt"},
    {"Gal", StepTest::AtLeast, 1, 1, 1, StepWriter::Fraction, nullptr, "Gal"},
    {"Gal", StepTest::Any, 0, 4, 1, StepWriter::Fraction, "##.00", "Qt"},
    {"Pints", StepTest::AtLeast, 2, 1, 2, StepWriter::Fraction, "##.00", "Qt"},
    {"Pints", StepTest::AtMost, 0.5, 2, 1, StepWriter::Fraction, "##.00", "Cups"},
    {"Pints", StepTest::Any, 0, 1, 1, StepWriter::Fraction, nullptr, "Pints"},
};

const UnitStep* FindCarry(const std::string& unit, double q) { return FindUnitStep(kCarries, unit, q); }

std::optional<double> NumberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ParseNumber(text);
}

}  // namespace

CardQuantity CarryFraction(const std::string& quantity, const std::string& unit, bool smartFractions) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  const UnitStep* c = FindCarry(unit, *q);
  if (!c) {
    const std::string text = FormatFraction(quantity);
    return {text == "0" ? std::string() : text, unit};
  }
  const bool converted = StepConverts(*c);
  double value = *q * c->times / c->per;
  std::string shown = c->shown;
  if (c->again && value <= 0.5) {
    value *= 2;
    shown = c->again;
  }
  const std::string source = converted ? NumberToText(value) : quantity;
  const std::string text = StepFraction(*c, value, source, smartFractions);
  return {text == "0" ? std::string() : text, shown};
}

namespace {

// The decimal carry-over the decimal forms share: the step is chosen by q, a
// converted quantity is worked from `exact` (the quantity as stored, q its
// shown text's value) and written with its case's pattern, one that stays in
// its unit keeps its text. The doubled quart is written "##.00" and read back
// as written before the second test, so 0.252 Qt doubles to .50 and goes on
// to cups.
CardQuantity CarryDecimalText(const std::string& quantity, double q, double exact, const std::string& unit) {
  const UnitStep* c = FindCarry(unit, q);
  if (!c) return {quantity, unit};
  CardQuantity out{quantity, c->shown};
  if (!c->pattern) return out;
  out.quantity = FormatNumber(exact * c->times / c->per, c->pattern);
  if (c->again && Val(out.quantity) <= 0.5) out = {FormatNumber(Val(out.quantity) * 2, c->pattern), c->again};
  return out;
}

}  // namespace

CardQuantity CarryDecimal(const std::string& quantity, const std::string& unit) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  CardQuantity out = CarryDecimalText(quantity, *q, *q, unit);
  if (Val(out.quantity) == 0) out.quantity.clear();
  return out;
}

CardQuantity CarryStoredDecimal(double stored, const std::string& unit) {
  const std::string shown = FormatNumber(stored, "##.00");
  CardQuantity out = CarryDecimalText(shown, Val(shown), stored, unit);
  if (Val(out.quantity) == 0) out.quantity.clear();
  return out;
}

CardQuantity CarryPlainDecimal(const std::string& quantity, const std::string& unit) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  CardQuantity out = CarryDecimalText(quantity, *q, *q, unit);
  if (out.quantity == "0") out.quantity.clear();
  return out;
}

CardQuantity CarryServingQuantity(double blockQuantity, const std::string& unit, bool decimals, bool smartFractions) {
  if (decimals) return CarryPlainDecimal(NumberToText(blockQuantity), unit);
  return CarryFraction(FormatNumber(blockQuantity, "##.00"), unit, smartFractions);
}

}  // namespace kelvaro
