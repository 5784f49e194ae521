// The portioning matrix as a table: per amount unit, the count of servings
// for each unit a yield is counted in.
#include "recipes/portioning.h"

#include <cmath>

#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

// The yield captions: the unit the yield is counted in, and the factor that
// first brings it there (ounces count as pounds, litres as millilitres).
enum Base { kPounds, kKilograms, kGrams, kQuarts, kMillilitres, kBases };

struct Column {
  const char* caption;
  Base base;
  double yieldScale;
};

constexpr Column kColumns[] = {
    {"lbs (Yield)", kPounds, 1},     {"Ounces (Yield)", kPounds, 1.0 / 16}, {"kg (Yield)", kKilograms, 1},
    {"grams (Yield)", kGrams, 1},    {"Quarts (Yield)", kQuarts, 1},        {"ml (Yield)", kMillilitres, 1},
    {"Litres (Yield)", kMillilitres, 1000},
};

using Cell = double (*)(double y, double a);

// The count of servings of amount a from yield y, per amount unit and
// base, each worked from left to right with the calculator's own rounded
// factors (2.21 lb to the kilogram, 0.95 litres to the quart), which are not
// unified across bases; null where weight meets volume.
struct AmountUnit {
  const char* unit;
  Cell cells[kBases];
};

constexpr AmountUnit kUnits[] = {
    {"Pounds",
     {[](double y, double a) { return y / a; }, [](double y, double a) { return y / (a * 0.45359); },
      [](double y, double a) { return y / (a * 453.59); }, nullptr, nullptr}},
    {"Ounces",
     {[](double y, double a) { return y * 16 / a; }, [](double y, double a) { return y / (a * 0.02835); },
      [](double y, double a) { return y / (a * 28.35); }, nullptr, nullptr}},
    {"Kilograms",
     {[](double y, double a) { return y / 2.21 / a; }, [](double y, double a) { return y / a; },
      [](double y, double a) { return y / (a * 1000); }, nullptr, nullptr}},
    {"Grams",
     {[](double y, double a) { return y / 2.21 * 1000 / a; }, [](double y, double a) { return y / (a / 1000); },
      [](double y, double a) { return y / a; }, nullptr, nullptr}},
    {"Fluid Ounces",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 32 / a; },
      [](double y, double a) { return y / (a * 29.57); }}},
    {"Cups",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 4 / a; },
      [](double y, double a) { return y / (a * 236.59); }}},
    {"Pints",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 2 / a; },
      [](double y, double a) { return y / (a * 473.18); }}},
    {"Quarts",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y / a; },
      [](double y, double a) { return y / (a * 946.35); }}},
    {"Gallons",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 0.25 / a; },
      [](double y, double a) { return y / (a * 3785.41); }}},
    {"Litres",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 0.95 / a; },
      [](double y, double a) { return y / (a * 1000); }}},
    {"Millilitres",
     {nullptr, nullptr, nullptr, [](double y, double a) { return y * 0.95 * 1000 / a; },
      [](double y, double a) { return y / a; }}},
};

}  // namespace

PortionResult CountPortions(const std::string& yieldCaption, const std::string& unit, double yield, double amount,
                            bool perDozen) {
  const Column* column = nullptr;
  for (const Column& c : kColumns)
    if (yieldCaption == c.caption) column = &c;
  const AmountUnit* amountUnit = nullptr;
  for (const AmountUnit& u : kUnits)
    if (unit == u.unit) amountUnit = &u;
  if (!column || !amountUnit) return {};
  const Cell cell = amountUnit->cells[column->base];
  if (!cell) return {PortionOutcome::Refused, 0};
  if (amount == 0) return {PortionOutcome::ZeroAmount, 0};
  const double count = cell(yield * column->yieldScale, amount) / (perDozen ? 12 : 1);
  if (!std::isfinite(count)) return {PortionOutcome::ZeroAmount, 0};
  return {PortionOutcome::Portions, count};
}

long long WholeServings(double count) {
  const double whole = Val(FormatNumber(count, "####"));
  const double twoPlaces = Val(FormatNumber(count, "####.00"));
  return static_cast<long long>(whole > twoPlaces ? whole - 1 : whole);
}

}  // namespace kelvaro
