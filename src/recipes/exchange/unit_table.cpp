// The readers' unit table.
#include "recipes/exchange/unit_table.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "platform/value/format.h"
#include "platform/value/text.h"
#include "platform/value/variant.h"

namespace kelvaro {
namespace {

struct MeasureRow {
  std::initializer_list<std::string_view> words;
  std::string_view unit;
  UnitWeight weight;
  double pounds;
};

// Tested in order; the first row holding the measure applies.
const std::array<MeasureRow, 14> kMeasures = {{
    {{"lb", "lbs", "#", "pounds", "pound"}, "lb", UnitWeight::Pounds, 1},
    {{"oz", "oz.", "ounces", "ounce"}, "oz", UnitWeight::Pounds, 0.0625},
    {{"gallons", "gals", "gal", "gallon"}, "Gal", UnitWeight::Pounds, 8},
    {{"quarts", "quart", "qt", "qts"}, "Qt", UnitWeight::Pounds, 2},
    {{"kilograms", "kilos", "kilo", "kilogram", "kg(s)", "kg"}, "kg", UnitWeight::Pounds, 2.21},
    {{"grams", "gram", "gm", "gm(s)", "g"}, "gm", UnitWeight::Pounds, 0.0022},
    {{"each", "ea.", "ea"}, "Ea.", UnitWeight::None, 0},
    {{"litres", "litre", "liter", "liters", "l", "ls"}, "litres", UnitWeight::Pounds, 2.11},
    {{"millilitre", "ml", "millilitres", "mls", "milliliters", "milliliter"}, "ml", UnitWeight::Pounds, 0.00211},
    {{"tsp", "teaspoon", "teaspoons", "tsps"}, "tsp", UnitWeight::Pounds, 0.0104},
    {{"tbsp", "tablespoons", "tablespoon", "tbsps"}, "tbsp", UnitWeight::Pounds, 0.03125},
    {{"fl. oz", "fluid ounces", "fluid ounce", "fl oz", "fl. oz."}, "fl. oz", UnitWeight::Pounds, 0.0625},
    {{"cups", "c", "cup"}, "Cups", UnitWeight::Pounds, 0.5},
    {{"pints", "pint", "pt", "pts", "p"}, "Pints", UnitWeight::Pounds, 1},
}};

// Meal-Master's codes in the order they are tested; the first code of a row
// is the one written for its word.
const std::array<MeasureRow, 21> kCodes = {{
    {{"lb"}, "lb", UnitWeight::Pounds, 1},
    {{"pt"}, "Pints", UnitWeight::Pounds, 1},
    {{"oz"}, "oz", UnitWeight::Pounds, 0.0625},
    {{"ga"}, "Gal", UnitWeight::Pounds, 8},
    {{"qt"}, "Qt", UnitWeight::Pounds, 2},
    {{"L"}, "litres", UnitWeight::Pounds, 2.11},
    {{"kg"}, "kg", UnitWeight::Pounds, 2.21},
    {{"g"}, "gm", UnitWeight::Pounds, 0.0022},
    {{"ea", "x"}, "Ea.", UnitWeight::None, 0},
    {{"pn"}, "pinch", UnitWeight::None, 0},
    {{"cn"}, "Can", UnitWeight::None, 0},
    {{"pk"}, "Pkg", UnitWeight::None, 0},
    {{"sm"}, "small", UnitWeight::None, 0},
    {{"md"}, "medium", UnitWeight::None, 0},
    {{"lg"}, "large", UnitWeight::None, 0},
    {{"l"}, "litres", UnitWeight::Pounds, 2.11},
    {{"ml"}, "ml", UnitWeight::Pounds, 0.00211},
    {{"ts", "t", "t."}, "tsp", UnitWeight::Pounds, 0.0104},
    {{"tb", "T", "T."}, "tbsp", UnitWeight::Pounds, 0.03125},
    {{"fl"}, "fl. oz", UnitWeight::Pounds, 0.0625},
    {{"c"}, "Cups", UnitWeight::Pounds, 0.5},
}};

template <std::size_t N>
const MeasureRow* rowFor(const std::array<MeasureRow, N>& table, std::string_view key) {
  for (const MeasureRow& row : table)
    for (std::string_view word : row.words)
      if (word == key) return &row;
  return nullptr;
}

ReaderUnit unitOf(const MeasureRow& row) { return {std::string(row.unit), row.weight, row.pounds}; }

}  // namespace

ReaderUnit UnitForMeasure(std::string_view measure, bool hasIngredient) {
  const std::string key = LCase(Trim(measure));
  if (const MeasureRow* row = rowFor(kMeasures, key)) return unitOf(*row);
  if (key.empty() && hasIngredient) return {"Ea.", UnitWeight::Unknown, 0};
  return {key, UnitWeight::Unknown, 0};
}

ReaderUnit UnitForMealMasterCode(std::string_view code) {
  const std::string key = Trim(code);
  if (const MeasureRow* row = rowFor(kCodes, key)) return unitOf(*row);
  if (key.empty()) return {"Ea.", UnitWeight::Unknown, 0};
  return {key, UnitWeight::Unknown, 0};
}

std::string_view MealMasterCodeFor(std::string_view unitWord) {
  const std::string word = LCase(Trim(unitWord));
  for (const MeasureRow& row : kCodes)
    if (LCase(row.unit) == word) return *row.words.begin();
  return {};
}

StaticWeight StaticWeightOf(const ReaderUnit& unit, double amount) {
  switch (unit.weight) {
    case UnitWeight::None:
      return {};
    case UnitWeight::Unknown:
      return {"0", ".00"};
    case UnitWeight::Pounds:
      break;
  }
  const double pounds = std::round(amount * unit.poundsPerUnit * 100) / 100;
  return {Format(Variant(pounds), "####.00"), Format(Variant(pounds * 0.45), "###.00")};
}

}  // namespace kelvaro
