// The readers' unit table.
#include "recipes/exchange/unit_table.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "catalog/unit_model.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "platform/value/variant.h"

namespace kelvaro {
namespace {

// Turns a file's unit into the book's unit word and a factor to pounds, turns a unit word back
// into a Meal-Master code, and works out a line's weight fields. Measure words are looked up in
// kMeasures by unit key, codes in kCodes by exact spelling. Both lookups give a ReaderUnit, which
// StaticWeightOf() takes together with the line's amount.
struct MeasureRow {
  std::initializer_list<std::string_view> words;
  std::string_view unit;
  UnitWeight weight;
  double pounds;
};

// The book's word and pounds of each unit a measure can name (0: it has no
// weight), found by the measure's unit key, so every spelling the key knows
// ("LBS", "Tbs", "T") reads as its unit.
struct KeyedMeasure {
  std::string_view key, unit;
  double pounds;
};
// Units found in kCodes too carry the same factor there. Change both together, or the same amount
// weighs differently depending on which lookup read its unit.
constexpr KeyedMeasure kMeasures[] = {
    {"lb", "lb", 1},         {"oz", "oz", 0.0625},       {"gal", "Gal", 8},
    {"qt", "Qt", 2},         {"kg", "kg", 2.21},         {"gm", "gm", 0.0022},
    {"ea.", "Ea.", 0},       {"litres", "litres", 2.11}, {"ml", "ml", 0.00211},
    {"tsp", "tsp", 0.0104},  {"tbsp", "tbsp", 0.03125},  {"fl. oz", "fl. oz", 0.0625},
    {"cups", "Cups", 0.5},   {"pints", "Pints", 1},
};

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

// The first row holding the code wins, and case counts: "T" is a tablespoon, "t" a teaspoon. Null
// when no row has it.
const MeasureRow* codeRow(std::string_view code) {
  for (const MeasureRow& row : kCodes)
    for (std::string_view word : row.words)
      if (word == code) return &row;
  return nullptr;
}

ReaderUnit unitOf(const MeasureRow& row) { return {std::string(row.unit), row.weight, row.pounds}; }

}  // namespace

ReaderUnit UnitForMeasure(std::string_view measure, bool hasIngredient) {
  const std::string key = UnitKeyOf(measure);
  for (const KeyedMeasure& row : kMeasures)
    if (row.key == key)
      return {std::string(row.unit), row.pounds > 0 ? UnitWeight::Pounds : UnitWeight::None, row.pounds};
  // Unlike a written "ea.", which has no weight at all, an empty measure gets an unknown one, so
  // its weight fields are filled with zero.
  if (key.empty() && hasIngredient) return {"Ea.", UnitWeight::Unknown, 0};
  return {key, UnitWeight::Unknown, 0};
}

ReaderUnit UnitForMealMasterCode(std::string_view code) {
  const std::string key = Trim(code);
  if (const MeasureRow* row = codeRow(key)) return unitOf(*row);
  if (key.empty()) return {"Ea.", UnitWeight::Unknown, 0};
  return {key, UnitWeight::Unknown, 0};
}

std::string_view MealMasterCodeFor(std::string_view unitWord) {
  const std::string key = UnitKeyOf(unitWord);
  if (key.empty()) return {};
  // The row's word goes through UnitKeyOf() as well, so both sides compare as keys. Litres stand
  // in two rows and the earlier one wins, so they are written "L", not "l".
  for (const MeasureRow& row : kCodes)
    if (UnitKeyOf(row.unit) == key) return *row.words.begin();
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
  // Pounds are rounded to hundredths before the kilograms are taken from them. For 3 oz, 0.1875
  // becomes 0.19, and the kilograms come from 0.19 * 0.45 = 0.0855, not from 0.084375.
  const double pounds = std::round(amount * unit.poundsPerUnit * 100) / 100;
  return {Format(Variant(pounds), "####.00"), Format(Variant(pounds * 0.45), "###.00")};
}

}  // namespace kelvaro
