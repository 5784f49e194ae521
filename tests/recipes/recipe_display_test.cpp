// The numbers the recipe window shows: the ingredient grid's unit steps and
// the yield display of the seven measures.
#include "recipes/recipe_display.h"

#include <gtest/gtest.h>

#include "recipes/fractions.h"

namespace kelvaro {
namespace {

struct GridCase {
  double quantity;
  const char* unit;
  const char* fraction;  // the row's quantity and unit cells as fractions
  const char* decimal;   // and as decimals
};

// The unit steps with both writers; zero blanks the quantity after the step.
TEST(IngredientGrid, StepsUnitsAndWritesQuantities) {
  const GridCase cases[] = {
      {1, "lb", "1  \tlb", "1.00\tlb"},          {0.5, "lb", "8  \toz", "8.00\toz"},
      {17.5, "oz", "1  1/8\tlb", "1.09\tlb"},    {0.3, "Qt", "5/8\tPints", ".60\tPints"},
      {0.1, "Qt", "3/8\tCups", ".40\tCups"},     {0.5, "Gal", "2  \tQt", "2.00\tQt"},
      {0.25, "kg", "250\tgm", "250\tgm"},        {1234, "gm", "1  1/4\tkg", "1.234\tkg"},
      {1.25, "kg", "1  1/4\tkg", "1.250\tkg"},   {999.5, "gm", "1000\tgm", "1000\tgm"},
      {0.3, "gm", "\tgm", "\tgm"},               {1500, "ml", "1  1/2\tlitres", "1.500\tlitres"},
      {2, "LB", "2  \tLB", "2.00\tLB"},          {0, "lb", "\toz", "\toz"},
      {0, "-----", "\t-----", "\t-----"},
  };
  for (const GridCase& c : cases) {
    const IngredientLine line{Variant(c.quantity), c.unit, "butter", Variant(3)};
    EXPECT_EQ(IngredientGridRow(line, {}), std::string(c.fraction) + "\tbutter\t3") << c.quantity << c.unit;
    EXPECT_EQ(IngredientGridRow(line, {true, false}), std::string(c.decimal) + "\tbutter\t3") << c.quantity << c.unit;
  }
}

// Under "Smart Fractions" pounds are written in sixteenths and ounces in
// quarters and thirds; the other units keep the plain fractions.
TEST(IngredientGrid, SmartFractionsForPoundsAndOunces) {
  const QuantityDisplay smart{false, true};
  auto row = [&](double q, const char* unit) { return IngredientGridRow({Variant(q), unit, "x", Variant(1)}, smart); };
  EXPECT_EQ(row(2.3125, "lb"), FormatFractionSixteenths("2.31", true) + "\tlb\tx\t1");
  EXPECT_EQ(row(0.33, "lb"), FormatFractionQuarters("5.28", true) + "\toz\tx\t1");
  EXPECT_EQ(row(5.6, "oz"), FormatFractionQuarters("5.60", true) + "\toz\tx\t1");
  EXPECT_EQ(row(1.3, "Cups"), FormatFraction("1.30") + "\tCups\tx\t1");
}

struct YieldCase {
  const char* measure;
  const char* total;
  std::vector<GridCells> rows;
  YieldOption option;
  const char* amount;
  const char* unit;  // nullptr: the caption is kept
};

// Each measure with its lines: the option selected and the two captions.
TEST(YieldDisplay, ShowsEachMeasure) {
  const std::vector<GridCells> weights = {{"1  ", "kg"}, {"500", "gm"}, {"2  ", "lb"}};
  const std::vector<GridCells> volumes = {{"1  1/2", "litres"}, {"250", "ml"}};
  const YieldCase cases[] = {
      {"uswt", "12.5", {}, YieldOption::USWt, "12.5", "lbs (Yield)"},
      {"uswt", "12", {}, YieldOption::USWt, "12.", "lbs (Yield)"},
      {"uswt", "0.25", {}, YieldOption::USWt, ".25", "lbs (Yield)"},
      {"uswt", "", {}, YieldOption::USWt, "", "lbs (Yield)"},
      {"usoz", "1.5", {}, YieldOption::USOunce, "24.", "Ounces (Yield)"},
      {"usoz", "", {}, YieldOption::USOunce, "0", "Ounces (Yield)"},
      {"usvol", "3", {}, YieldOption::USVol, "1.5", "Quarts (Yield)"},
      {"metrickg", "", weights, YieldOption::None, "1.5", "kg (Yield)"},
      {"metricwt", "", weights, YieldOption::None, "1500", "grams (Yield)"},
      {"metricL", "", volumes, YieldOption::None, "1.75", "Litres (Yield)"},
      {"metricvol", "", volumes, YieldOption::None, "1750", "ml (Yield)"},
      {"metrickg", "", volumes, YieldOption::None, "", "kg (Yield)"},
      {"metricwt", "", {{"1/3", "kg"}}, YieldOption::None, "330", "grams (Yield)"},
      {"metricwt", "", {{".4", "gm"}, {".4", "gm"}}, YieldOption::None, "", "grams (Yield)"},
      {"metricwt", "", {{"1/0", "gm"}, {"5", "gm"}}, YieldOption::None, "5", "grams (Yield)"},
      {"metrickg", "", {}, YieldOption::None, "0", "kg (Yield)"},
      {"MetricKG", "", weights, YieldOption::None, "0", nullptr},
      {"", "3", {}, YieldOption::None, "0", nullptr},
  };
  for (const YieldCase& c : cases) {
    const YieldDisplay shown = ComputeYieldDisplay(c.measure, c.total, c.rows);
    EXPECT_EQ(shown.option, c.option) << c.measure << " " << c.total;
    EXPECT_EQ(shown.amount, c.amount) << c.measure << " " << c.total;
    EXPECT_EQ(shown.unit, c.unit ? std::optional<std::string>(c.unit) : std::nullopt) << c.measure;
  }
}

}  // namespace
}  // namespace kelvaro
