// The numbers the recipe window shows: quantity text, the ingredient grid's
// unit steps and the yield display of the seven measures.
#include "recipes/recipe_display.h"

#include <gtest/gtest.h>

#include "recipes/interim_quantity_text.h"

namespace kelvaro {
namespace {

// Quantities as typed: numbers unchanged, fractions and mixed numbers to
// two decimals, anything else 0, a zero denominator empty.
TEST(QuantityText, ParsesTypedQuantities) {
  const std::pair<const char*, const char*> cases[] = {
      {"4", "4"}, {" 2.5", " 2.5"}, {"3/4", ".75"}, {"1 1/2", "1.50"}, {"1  1/2", "1.50"},
      {"1/3", ".33"}, {"abc", "0"}, {"", "0"}, {"1 x/2", "0"}, {"1/0", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseQuantity(text), expected) << '"' << text << '"';
}

// Eighths in lowest terms, thirds read from the written digits, carries.
TEST(QuantityText, WritesKitchenFractions) {
  const std::pair<const char*, const char*> cases[] = {
      {".00", "0"},    {"abc", "0"},     {".05", ""},        {".125", "1/8"},   {".31", "1/3"},
      {".36", "1/3"},  {".37", "3/8"},   {"0.7", "2/3"},     {".94", "1"},      {"1", "1  "},
      {"1.305", "1  1/4"}, {"1.31", "1 1/3"}, {"1.5", "1  1/2"}, {"1.95", "2"}, {"99.95", "100"},
      {"100.125", "100  1/8"}, {"2.66666666666667", "2 2/3"}, {"0.0625", ""}, {"0.9375", "1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FormatFraction(text), expected) << text;
}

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
    EXPECT_EQ(IngredientGridRow(line, false), std::string(c.fraction) + "\tbutter\t3") << c.quantity << c.unit;
    EXPECT_EQ(IngredientGridRow(line, true), std::string(c.decimal) + "\tbutter\t3") << c.quantity << c.unit;
  }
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
