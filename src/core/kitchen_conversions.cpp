// The conversion tables of the kitchen converter.
#include "core/kitchen_conversions.h"

#include <cmath>

#include "platform/value/numbers.h"

namespace kelvaro {
namespace {

enum class Op { Same, Times, Divide, TimesPlus32, Minus32Divide };

struct Cell {
  Op op;
  double k;
};

constexpr Cell S{Op::Same, 0};
constexpr Cell X(double k) { return {Op::Times, k}; }
constexpr Cell D(double k) { return {Op::Divide, k}; }

constexpr const char* kTemperatureUnits[] = {"Celcius", "Farenheit"};
constexpr const char* kWeightUnits[] = {"Ounces", "Pounds", "Kilograms", "Grams"};
constexpr const char* kVolumeUnits[] = {"Teaspoons", "Tablespoons", "Fl Ounces", "Cups",     "Pints",
                                        "Quarts",    "Gallons",     "Litres",    "Millitres"};

constexpr Cell kTemperature[2][2] = {
    {S, {Op::TimesPlus32, 1.8}},
    {{Op::Minus32Divide, 1.8}, S},
};

constexpr Cell kWeight[4][4] = {
    {S, D(16), X(0.02835), X(28.35)},
    {X(16), S, X(0.4536), X(453.59)},
    {X(35.27), X(2.21), S, X(1000)},
    {X(0.035), X(0.0022), D(1000), S},
};

constexpr Cell kVolume[9][9] = {
    {S, D(3), X(0.167), X(0.021), X(0.01), X(0.00521), X(0.0013), X(0.00493), X(4.93)},
    {X(3), S, X(0.5), X(0.0625), X(0.03125), X(0.016), X(0.0039), X(0.0148), X(14.79)},
    {X(6), X(2), S, X(0.125), X(0.0625), X(0.03125), X(0.0078), X(0.0296), X(29.57)},
    {X(48), X(16), X(8), S, X(0.5), X(0.25), X(0.0625), X(0.24), X(236.58)},
    {X(96), X(32), X(16), X(2), S, X(0.5), X(0.125), X(0.473), X(473.165)},
    {X(192), X(64), X(32), X(4), X(2), S, X(0.25), X(0.95), X(946.33)},
    {X(768), X(256), X(128), X(16), X(8), X(4), S, X(3.785), X(3785.32)},
    {X(202.89), X(67.63), X(33.81), X(4.23), X(2.11), X(1.057), X(0.264), S, X(1000)},
    {X(0.203), X(0.068), X(0.0338), X(0.00423), X(0.00211), X(0.00106), X(0.00026), X(0.001), S},
};

const Cell* CellOf(MeasureCategory category, int from, int to) {
  const int n = static_cast<int>(MeasureUnits(category).size());
  if (from < 0 || to < 0 || from >= n || to >= n) return nullptr;
  switch (category) {
    case MeasureCategory::Temperature: return &kTemperature[from][to];
    case MeasureCategory::Weight: return &kWeight[from][to];
    case MeasureCategory::Volume: return &kVolume[from][to];
  }
  return nullptr;
}

double Apply(const Cell& c, double a) {
  switch (c.op) {
    case Op::Times: return a * c.k;
    case Op::Divide: return a / c.k;
    case Op::TimesPlus32: return a * c.k + 32;
    case Op::Minus32Divide: return (a - 32) / c.k;
    case Op::Same: break;
  }
  return a;
}

}  // namespace

std::span<const char* const> MeasureUnits(MeasureCategory category) {
  switch (category) {
    case MeasureCategory::Temperature: return kTemperatureUnits;
    case MeasureCategory::Weight: return kWeightUnits;
    case MeasureCategory::Volume: return kVolumeUnits;
  }
  return {};
}

std::optional<std::string> ConvertMeasure(MeasureCategory category, int from, int to, std::string_view amount) {
  const Cell* cell = CellOf(category, from, to);
  if (!cell) return std::nullopt;
  if (cell->op == Op::Same) return std::string(amount);
  const auto a = ParseNumber(amount);
  if (!a) return std::nullopt;
  const double result = Apply(*cell, *a);
  if (!std::isfinite(result)) return std::nullopt;
  return NumberToText(result);
}

}  // namespace kelvaro
