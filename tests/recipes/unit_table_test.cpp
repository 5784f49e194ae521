// The readers' unit table: a file's measure word or Meal-Master code to the
// book's unit word, and the static weight of the line.
#include "recipes/exchange/unit_table.h"

#include <gtest/gtest.h>

#include <utility>

namespace kelvaro {
namespace {

// One row of either table: a lookup turns the measure into a unit, and StaticWeightOf weighs the
// amount in it. A missing yield and metric (nullopt) means no weight is given, which is not the
// same as the "0" and ".00" of a word that has none known. In the weighed rows the metric text
// agrees with .45 of the yield at two decimals: 8.00 gives 3.60.
struct WeightCase {
  const char* measure;
  bool hasIngredient;
  double amount;
  const char* unit;
  std::optional<std::string> yield, metric;
};

// The lookup is handed the whole case, so a test decides which fields its reader takes. The
// expectations do not stop the loop, so one wrong row still lets the later ones be compared.
template <std::size_t N, typename Lookup>
void check(const WeightCase (&cases)[N], Lookup lookup) {
  for (const WeightCase& c : cases) {
    const ReaderUnit unit = lookup(c);
    EXPECT_EQ(unit.word, c.unit) << c.measure;
    const StaticWeight weight = StaticWeightOf(unit, c.amount);
    EXPECT_EQ(weight.yield, c.yield) << c.measure;
    EXPECT_EQ(weight.yieldMetric, c.metric) << c.measure;
  }
}

// Case counts for the single letters, "T" being tbsp and "t" tsp, while "Lb." and "FL OZ" are
// found whatever their case or full stop. An unlisted word such as "cloves" stays as its own unit,
// weighing "0".
TEST(ReaderUnits, MeasureWordsAndWeights) {
  const WeightCase cases[] = {
      {"cups", true, 1.5, "Cups", ".75", ".34"},
      {"lb", true, 2, "lb", "2.00", ".90"},
      {"pound", true, .25, "lb", ".25", ".11"},
      {"#", true, 1, "lb", "1.00", ".45"},
      {"tsp", true, .5, "tsp", ".01", ".00"},
      {"Tbsp", true, 2, "tbsp", ".06", ".03"},
      {"qt", true, 1, "Qt", "2.00", ".90"},
      {"gallon", true, 1, "Gal", "8.00", "3.60"},
      {"g", true, 250, "gm", ".55", ".25"},
      {"kg", true, 1, "kg", "2.21", ".99"},
      {"litres", true, 2, "litres", "4.22", "1.90"},
      {"ml", true, 100, "ml", ".21", ".09"},
      {"pint", true, 1, "Pints", "1.00", ".45"},
      {"FL OZ", true, 8, "fl. oz", ".50", ".23"},
      {"each", true, 2, "Ea.", std::nullopt, std::nullopt},
      {"ea", true, 2, "Ea.", std::nullopt, std::nullopt},
      {"", true, 3, "Ea.", "0", ".00"},
      {"cloves", true, 2, "cloves", "0", ".00"},
      {"Lb.", true, 1, "lb", "1.00", ".45"},
      {"T", true, 3, "tbsp", ".09", ".04"},
      {"t", true, 3, "tsp", ".03", ".01"},
      {"Tbs", true, 3, "tbsp", ".09", ".04"},
      {"", false, 1, "", "0", ".00"},
  };
  // The flag matters for a blank measure: with an ingredient it reads as "Ea.", without one the
  // unit stays blank.
  check(cases, [](const WeightCase& c) { return UnitForMeasure(c.measure, c.hasIngredient); });
}

// Codes match by exact case: "lb" is weighed, but "LB" passes through as a word of its own with
// weight "0".
TEST(ReaderUnits, MealMasterCodesExactlyAndBack) {
  const WeightCase cases[] = {
      {"c", true, 1.5, "Cups", ".75", ".34"},
      {"lb", true, 2, "lb", "2.00", ".90"},
      {"qt", true, 2, "Qt", "4.00", "1.80"},
      {"t", true, 1, "tsp", ".01", ".00"},
      {"T", true, 1, "tbsp", ".03", ".01"},
      {"", true, 3, "Ea.", "0", ".00"},
      {"ea", true, 1, "Ea.", std::nullopt, std::nullopt},
      {"pn", true, 1, "pinch", std::nullopt, std::nullopt},
      {"cl", true, 2, "cl", "0", ".00"},
      {"LB", true, 2, "LB", "0", ".00"},
  };
  check(cases, [](const WeightCase& c) { return UnitForMealMasterCode(c.measure); });
  // Writers use the first code of a word's row, so the reader finds the word again.
  for (const char* word : {"lb", "Pints", "oz", "Gal", "Qt", "litres", "kg", "gm", "Ea.", "pinch", "Can", "Pkg",
                           "small", "medium", "large", "ml", "tsp", "tbsp", "fl. oz", "Cups"}) {
    const std::string_view code = MealMasterCodeFor(word);
    // A blank code reads back as "Ea.", so without this stop a missing code for "Ea." would pass
    // the round trip below.
    ASSERT_FALSE(code.empty()) << word;
    EXPECT_EQ(UnitForMealMasterCode(code).word, word);
  }
  // Any spelling of a unit gets its unit's code.
  for (const auto& [word, code] : {std::pair{"cups", "c"}, {"cup", "c"}, {"Tbs", "tb"}, {"T", "tb"}, {"t", "ts"},
                                   {"ea", "ea"}, {"pcs", "ea"}, {"lb.", "lb"}, {"fl", "fl"}})
    EXPECT_EQ(MealMasterCodeFor(word), code) << word;
  EXPECT_EQ(MealMasterCodeFor("cloves"), "");
}

}  // namespace
}  // namespace kelvaro
