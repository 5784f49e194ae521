// The unit words the recipe readers store for a file's measure or
// Meal-Master unit code, and the static weight of an imported line: Yield in
// pounds (volumes at one pound a pint) and yieldmetric in kilograms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// How a unit weighs: by a factor to pounds; not at all (each, pinch, can:
// the weight fields stay unwritten); or unknown (weight 0).
enum class UnitWeight { Pounds, None, Unknown };

struct ReaderUnit {
  std::string word;  // Units and staticunits
  UnitWeight weight = UnitWeight::Unknown;
  double poundsPerUnit = 0;
};

// A file's measure word, read by its unit key (UnitKeyOf: "LBS", "Tbs", "#",
// "pint"; "T" a tablespoon, "t" a teaspoon). An empty measure is "Ea." when
// the line has an ingredient, else empty; a word the key doesn't know is
// kept lower-cased with weight 0 ("cloves").
ReaderUnit UnitForMeasure(std::string_view measure, bool hasIngredient);

// A Meal-Master unit code, compared exactly ("t" is a teaspoon, "T" a
// tablespoon); an empty code is "Ea.", any other code is kept with weight 0.
ReaderUnit UnitForMealMasterCode(std::string_view code);

// The Meal-Master code written for a unit word, found by its unit key, so
// every spelling of a unit gets its code ("Cups" and "cup" are "c", "T"
// "tb"); empty for a word without code.
std::string_view MealMasterCodeFor(std::string_view unitWord);

// The weight fields of an imported line of that amount: Yield "####.00"
// (the number 0 for an unknown weight) and yieldmetric, the rounded Yield
// times 0.45 as "###.00"; neither for a unit without weight.
struct StaticWeight {
  std::optional<std::string> yield, yieldMetric;
};
StaticWeight StaticWeightOf(const ReaderUnit& unit, double amount);

}  // namespace kelvaro
