// The unit words of ingredient lines: reduction, conversion and weight.
#include <gtest/gtest.h>

#include "recipes/ingredient_units.h"

namespace kelvaro {
namespace {

struct Case {
  const char* word;
  double amount;
  bool convert;
  const char* typed;
  const char* unit;
  double quantity, yield, yieldMetric;
};

TEST(IngredientUnits, ReductionConversionAndWeight) {
  const Case cases[] = {
      {"cups", 2, false, "Cups", "Cups", 2, 1.00, 0.45},
      {"cups", 2, true, "cups", "lb", 1, 1.00, 0.45},
      {"tsp", 1, true, "tsp", "oz", 0.17, 0.01, 0.00},
      {"pkg", 3, true, "PKG", "oz", 1.5, 0, 0},
      {"pt", 2, false, "pt", "Pints", 2, 2.00, 0.90},
      // Any spelling of a unit is its unit; "T" a tablespoon, "t" a teaspoon.
      {"T", 3, false, "T", "Tbsp", 3, 0.09, 0.04},
      {"T", 3, true, "T", "oz", 1.5, 0.09, 0.04},
      {"t", 3, false, "t", "tsp", 3, 0.03, 0.01},
      {"tbs", 2, false, "tbs", "Tbsp", 2, 0.06, 0.03},
      {"pcs", 4, false, "pcs", "Ea.", 4, 0, 0},
      {"#", 2, false, "#", "lb", 2, 2.00, 0.90},
      {"kg", 1, false, "kg", "kg", 1, 2.21, 1.00},
      {"ml", 1000, false, "ml", "ml", 1000, 2.11, 0.96},
      {"fl oz", 4, false, "Fl Oz", "Fl Oz", 4, 0.25, 0.11},
      {"fl oz", 4, true, "Fl Oz", "oz", 4, 0.25, 0.11},
      {"-----", 0, false, "-----", "-----", 0, 0, 0},
      {"pinch", 3, false, "pinch", "pinch", 3, 0, 0},
      {"each", 6, false, "each", "Ea.", 6, 0, 0},
      {"pints", 1.5, true, "pints", "lb", 1.5, 1.50, 0.68},
      // Words without a weight row weigh as the word they reduce to.
      {"cp", 1, false, "cp", "Cups", 1, 0.50, 0.23},
      {"cps", 4, false, "cps", "Cups", 4, 2.00, 0.90},
      {"pint", 1, false, "pint", "Pints", 1, 1.00, 0.45},
      {"millilitres", 1000, false, "millilitres", "ml", 1000, 2.11, 0.96},
      // A main unit held with capitals matches all the same.
      {"Gal", 1, false, "", "Gal", 1, 8.00, 3.60},
      {"Cups", 3, false, "", "Cups", 3, 1.50, 0.68},
      {"lb", 0, false, "lb", "lb", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + (c.convert ? " converted" : ""));
    const ReducedUnit r = ReduceUnit(c.word, c.amount, c.convert, c.typed);
    EXPECT_EQ(r.unit, c.unit);
    EXPECT_NEAR(r.amount, c.quantity, 1e-9);
    const LineWeight w = WeightYield(c.word, c.amount);
    EXPECT_NEAR(w.yield, c.yield, 1e-9);
    EXPECT_NEAR(w.yieldMetric, c.yieldMetric, 1e-9);
  }
}

}  // namespace
}  // namespace kelvaro
