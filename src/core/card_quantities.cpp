// The unit carry-over of printed recipe card lines, as a table.
#include "core/card_quantities.h"

#include <optional>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/fractions.h"

namespace kelvaro {

namespace {

enum class Test { AtLeast, AtMost, Any };
enum class Writer { Fraction, Sixteenths, Quarters, Whole };

// One case of a unit: the printed value is q x times / per. A case with
// `again` doubles once more into that unit when the doubled value is still
// at most one half (a quarter quart or less goes on to cups).
struct Carry {
  const char* unit;
  Test test;
  double bound;
  double times, per;
  Writer fraction;       // the fraction form's writer
  const char* pattern;   // the decimal form's pattern; null keeps the text
  const char* shown;
  const char* again = nullptr;
};

// Tried in order; within a unit the first case whose test holds applies,
// and a unit a case prints is not tested again. Units compare exactly.
constexpr Carry kCarries[] = {
    {"lb", Test::AtLeast, 1, 1, 1, Writer::Sixteenths, nullptr, "lb"},
    {"lb", Test::Any, 0, 16, 1, Writer::Quarters, "##.00", "oz"},
    {"oz", Test::AtLeast, 16, 1, 16, Writer::Sixteenths, "##.00", "lb"},
    {"oz", Test::Any, 0, 1, 1, Writer::Quarters, nullptr, "oz"},
    {"Qt", Test::AtLeast, 4, 1, 4, Writer::Fraction, "##.00", "Gal"},
    {"Qt", Test::AtMost, 0.5, 2, 1, Writer::Fraction, "##.00", "Pint", "Cup"},
    {"Qt", Test::Any, 0, 1, 1, Writer::Fraction, nullptr, "Qt"},
    {"Gal", Test::AtLeast, 1, 1, 1, Writer::Fraction, nullptr, "Gal"},
    {"Gal", Test::Any, 0, 4, 1, Writer::Fraction, "##.00", "Qt"},
    {"Pints", Test::AtLeast, 2, 1, 2, Writer::Fraction, "##.00", "Qt"},
    {"Pints", Test::AtMost, 0.5, 2, 1, Writer::Fraction, "##.00", "Cups"},
    {"Pints", Test::Any, 0, 1, 1, Writer::Fraction, nullptr, "Pints"},
    {"kg", Test::AtLeast, 1, 1, 1, Writer::Fraction, "##.000", "kg"},
    {"kg", Test::Any, 0, 1000, 1, Writer::Whole, "##", "gm"},
    {"gm", Test::AtLeast, 1000, 1, 1000, Writer::Fraction, "##.000", "kg"},
    {"gm", Test::Any, 0, 1, 1, Writer::Whole, "##", "gm"},
    {"litres", Test::AtLeast, 1, 1, 1, Writer::Fraction, "##.000", "litres"},
    {"litres", Test::Any, 0, 1000, 1, Writer::Whole, "##", "ml"},
    {"ml", Test::AtLeast, 1000, 1, 1000, Writer::Fraction, "##.000", "litres"},
    {"ml", Test::Any, 0, 1, 1, Writer::Whole, "##", "ml"},
};

const Carry* FindCarry(const std::string& unit, double q) {
  for (const Carry& c : kCarries) {
    if (unit != c.unit) continue;
    if (c.test == Test::Any || (c.test == Test::AtLeast ? q >= c.bound : q <= c.bound)) return &c;
  }
  return nullptr;
}

std::optional<double> NumberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ParseNumber(text);
}

}  // namespace

CardQuantity CarryFraction(const std::string& quantity, const std::string& unit, bool smartFractions) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  const Carry* c = FindCarry(unit, *q);
  if (!c) {
    const std::string text = FormatFraction(quantity);
    return {text == "0" ? std::string() : text, unit};
  }
  const bool converted = c->times != 1 || c->per != 1;
  double value = *q * c->times / c->per;
  std::string shown = c->shown;
  if (c->again && value <= 0.5) {
    value *= 2;
    shown = c->again;
  }
  const std::string source = converted ? NumberToText(value) : quantity;
  std::string text;
  switch (c->fraction) {
    case Writer::Whole: text = FormatNumber(value, "##"); break;
    case Writer::Sixteenths: text = FormatFractionSixteenths(source, smartFractions); break;
    case Writer::Quarters: text = FormatFractionQuarters(source, smartFractions); break;
    case Writer::Fraction: text = FormatFraction(source); break;
  }
  return {text == "0" ? std::string() : text, shown};
}

namespace {

// The decimal carry-over both decimal forms share: a converted quantity
// written with its case's pattern, one that stays in its unit keeps its text.
// The doubled quart is written "##.00" and read back as written before the
// second test, so 0.252 Qt doubles to .50 and goes on to cups.
CardQuantity CarryDecimalText(const std::string& quantity, double q, const std::string& unit) {
  const Carry* c = FindCarry(unit, q);
  if (!c) return {quantity, unit};
  CardQuantity out{quantity, c->shown};
  if (!c->pattern) return out;
  out.quantity = FormatNumber(q * c->times / c->per, c->pattern);
  if (c->again && Val(out.quantity) <= 0.5) out = {FormatNumber(Val(out.quantity) * 2, c->pattern), c->again};
  return out;
}

}  // namespace

CardQuantity CarryDecimal(const std::string& quantity, const std::string& unit) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  CardQuantity out = CarryDecimalText(quantity, *q, unit);
  if (Val(out.quantity) == 0) out.quantity.clear();
  return out;
}

CardQuantity CarryPlainDecimal(const std::string& quantity, const std::string& unit) {
  const auto q = NumberOf(quantity);
  if (!q) return {quantity, unit};
  CardQuantity out = CarryDecimalText(quantity, *q, unit);
  if (out.quantity == "0") out.quantity.clear();
  return out;
}

CardQuantity CarryServingQuantity(double blockQuantity, const std::string& unit, bool decimals, bool smartFractions) {
  if (decimals) return CarryPlainDecimal(NumberToText(blockQuantity), unit);
  return CarryFraction(FormatNumber(blockQuantity, "##.00"), unit, smartFractions);
}

}  // namespace kelvaro
