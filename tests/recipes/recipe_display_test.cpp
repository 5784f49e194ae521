// The numbers the recipe window shows: the ingredient grid's unit steps and
// the yield display of the seven measures.
#include "recipes/recipe_display.h"

#include <gtest/gtest.h>

#include "core/fractions.h"

namespace kelvaro {
namespace {

// A line's grid cells written one after the other, a tab between them.
std::string JoinedRow(const IngredientLine& line, const QuantityDisplay& display) {
  const std::vector<std::string> cells = IngredientGridRow(line, display);
  std::string joined;
  for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
  return joined;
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
    EXPECT_EQ(JoinedRow(line, {}), std::string(c.fraction) + "\tbutter\t3") << c.quantity << c.unit;
    EXPECT_EQ(JoinedRow(line, {true, false}), std::string(c.decimal) + "\tbutter\t3") << c.quantity << c.unit;
  }
}

// Under "Smart Fractions" pounds are written in sixteenths and ounces in
// quarters and thirds; the other units keep the plain fractions.
TEST(IngredientGrid, SmartFractionsForPoundsAndOunces) {
  const QuantityDisplay smart{false, true};
  auto row = [&](double q, const char* unit) { return JoinedRow({Variant(q), unit, "x", Variant(1)}, smart); };
  EXPECT_EQ(row(2.3125, "lb"), FormatFractionSixteenths("2.31", true) + "\tlb\tx\t1");
  EXPECT_EQ(row(0.33, "lb"), FormatFractionQuarters("5.28", true) + "\toz\tx\t1");
  EXPECT_EQ(row(5.6, "oz"), FormatFractionQuarters("5.60", true) + "\toz\tx\t1");
  EXPECT_EQ(row(1.3, "Cups"), FormatFraction("1.30") + "\tCups\tx\t1");
}

enum class Writer { Fraction, Sixteenths, Quarters, Whole };

struct EdgeCase {
  double quantity;
  const char* unit;
  const char* handedOn;  // the text given to the writer ("" : the cell is empty)
  Writer writer;
  const char* unitCell;
  const char* decimalCell;  // the quantity cell under "Decimals"
};

// Every unit case at and around its thresholds: the text handed on to the
// writer, the shown unit and the decimal cell; the fraction cell is what
// the writer makes of the handed-on text, smart fractions on and off.
TEST(IngredientGrid, EdgeCasesOfTheUnitTable) {
  using W = Writer;
  const EdgeCase cases[] = {
      {1, "lb", "1.00", W::Sixteenths, "lb", "1.00"},       {0.999, "lb", "1.00", W::Sixteenths, "lb", "1.00"},
      {0.5, "lb", "8", W::Quarters, "oz", "8.00"},          {0.333, "lb", "5.28", W::Quarters, "oz", "5.33"},
      {16, "oz", "1", W::Sixteenths, "lb", "1.00"},         {17.5, "oz", "1.09375", W::Sixteenths, "lb", "1.09"},
      {6, "oz", "6.00", W::Quarters, "oz", "6.00"},         {0.5, "oz", ".50", W::Quarters, "oz", ".50"},
      {4, "Qt", "1", W::Fraction, "Gal", "1.00"},           {0.6, "Qt", ".60", W::Fraction, "Qt", ".60"},
      {0.5, "Qt", "1", W::Fraction, "Pints", "1.00"},       {0.3, "Qt", "0.6", W::Fraction, "Pints", ".60"},
      {0.25, "Qt", "1", W::Fraction, "Cups", "1.00"},       {0.1, "Qt", "0.4", W::Fraction, "Cups", ".40"},
      {2, "Pints", "1", W::Fraction, "Qt", "1.00"},         {1.5, "Pints", "1.50", W::Fraction, "Pints", "1.50"},
      {0.5, "Pints", "1", W::Fraction, "Cups", "1.00"},     {1, "Gal", "1.00", W::Fraction, "Gal", "1.00"},
      {0.5, "Gal", "2", W::Fraction, "Qt", "2.00"},         {1.25, "kg", "1.25", W::Fraction, "kg", "1.250"},
      {1.2345, "kg", "1.23", W::Fraction, "kg", "1.235"},   {0.25, "kg", "250", W::Whole, "gm", "250"},
      {1000, "gm", "1", W::Fraction, "kg", "1.000"},        {1234, "gm", "1.234", W::Fraction, "kg", "1.234"},
      {999.5, "gm", "1000", W::Whole, "gm", "1000"},        {12.4, "gm", "12", W::Whole, "gm", "12"},
      {0.3, "gm", "", W::Whole, "gm", ""},                  {0.75, "litres", "750", W::Whole, "ml", "750"},
      {1500, "ml", "1.5", W::Fraction, "litres", "1.500"},  {2.5, "tsp", "2.50", W::Fraction, "tsp", "2.50"},
      {0.25, "Cups", ".25", W::Fraction, "Cups", ".25"},    {2, "LB", "2.00", W::Fraction, "LB", "2.00"},
      {0, "lb", "", W::Whole, "oz", ""},                    {0, "Qt", "", W::Whole, "Cups", ""},
      {0, "Pints", "", W::Whole, "Cups", ""},               {0, "Gal", "", W::Whole, "Qt", ""},
      {0, "kg", "", W::Whole, "gm", ""},                    {0, "litres", "", W::Whole, "ml", ""},
      {0, "oz", "", W::Whole, "oz", ""},                    {0, "ml", "", W::Whole, "ml", ""},
      {0.004, "lb", "", W::Whole, "oz", ""},                {0, "", "", W::Whole, "", ""},
      {0, "-----", "", W::Whole, "-----", ""},
  };
  for (const bool smart : {false, true}) {
    for (const EdgeCase& c : cases) {
      std::string cell = c.handedOn;
      if (*c.handedOn) {
        switch (c.writer) {
          case W::Sixteenths: cell = FormatFractionSixteenths(c.handedOn, smart); break;
          case W::Quarters: cell = FormatFractionQuarters(c.handedOn, smart); break;
          case W::Fraction: cell = FormatFraction(c.handedOn); break;
          case W::Whole: break;
        }
      }
      const IngredientLine line{Variant(c.quantity), c.unit, "x", Variant(7)};
      const std::string tail = std::string("\t") + c.unitCell + "\tx\t7";
      EXPECT_EQ(JoinedRow(line, {false, smart}), cell + tail) << c.quantity << " " << c.unit << smart;
      EXPECT_EQ(JoinedRow(line, {true, smart}), c.decimalCell + tail) << c.quantity << " " << c.unit;
    }
  }
  // A quantity that holds no number shows an empty cell beside its unit.
  EXPECT_EQ(JoinedRow({Variant(), "lb", "x", Variant(1)}, {}), "\tlb\tx\t1");
  EXPECT_EQ(JoinedRow({Variant("abc"), "Qt", "x", Variant(1)}, {true, false}), "\tQt\tx\t1");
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
