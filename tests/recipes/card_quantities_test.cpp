// The unit carry-over of printed recipe card lines, in fractions and in
// decimals: bounds inclusive as the table has them, units compared exactly.
#include "recipes/card_quantities.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

struct Case {
  const char* quantity;
  const char* unit;
  const char* text;
  const char* shown;
};

// Fractions with "Smart Fractions" on: pounds in sixteenths, ounces in
// quarters; grams and millilitres as whole numbers; zero prints no figure.
TEST(CardQuantity, FractionCarryOver) {
  const Case cases[] = {
      {"0.75", "lb", "12  ", "oz"},      {"1", "lb", "1  ", "lb"},         {"24", "oz", "1  8/16", "lb"},
      {"8", "oz", "8  ", "oz"},          {"6", "Qt", "1  1/2", "Gal"},     {"0.5", "Qt", "1  ", "Pint"},
      {"0.3", "Qt", "5/8", "Pint"},      {"0.25", "Qt", "1  ", "Cup"},     {"0.125", "Qt", "1/2", "Cup"},
      {"2", "Qt", "2  ", "Qt"},          {"0.5", "Gal", "2  ", "Qt"},      {"0.1", "Gal", "3/8", "Qt"},
      {"0.5", "Pints", "1  ", "Cups"},   {"3", "Pints", "1  1/2", "Qt"},   {"1", "Pints", "1  ", "Pints"},
      {"0.25", "kg", "250", "gm"},       {"1500", "gm", "1  1/2", "kg"},   {"0.4", "gm", "", "gm"},
      {"750", "ml", "750", "ml"},        {"2500", "ml", "2  1/2", "litres"}, {"20", "Cups", "20  ", "Cups"},
      {"3", "tsp", "3  ", "tsp"},        {"2", "LB", "2  ", "LB"},         {"2", "lb ", "2  ", "lb "},
      {"0", "lb", "", "oz"},             {"0", "Qt", "", "Cup"},           {"0", "kg", "", "gm"},
      {"1.333333", "Cups", "1 1/3", "Cups"}, {"", "oz", "", "oz"},         {"a pinch", "oz", "a pinch", "oz"},
  };
  for (const Case& c : cases) {
    const CardQuantity q = CarryFraction(c.quantity, c.unit, true);
    EXPECT_EQ(q.quantity, c.text) << c.quantity << " " << c.unit;
    EXPECT_EQ(q.unit, c.shown) << c.quantity << " " << c.unit;
  }
  // Without smart fractions pounds and ounces are in eighths too.
  EXPECT_EQ(CarryFraction("24", "oz", false).quantity, "1  1/2");
  EXPECT_EQ(CarryFraction("0.3", "lb", false).quantity, "4  3/4");
}

// Decimals: the main list's quantities arrive as "##.00" texts, a section's as
// stored; a quantity that stays in its unit keeps its text.
TEST(CardQuantity, DecimalCarryOver) {
  const Case cases[] = {
      {".50", "lb", "8.00", "oz"},     {"1.00", "lb", "1.00", "lb"},      {".00", "lb", "", "oz"},
      {"24.00", "oz", "1.50", "lb"},   {"16.00", "oz", "1.00", "lb"},     {"15.99", "oz", "15.99", "oz"},
      {"4.00", "Qt", "1.00", "Gal"},   {".50", "Qt", "1.00", "Pint"},     {".30", "Qt", ".60", "Pint"},
      {".25", "Qt", "1.00", "Cup"},    {".51", "Qt", ".51", "Qt"},        {".50", "Gal", "2.00", "Qt"},
      {".10", "Gal", ".40", "Qt"},     {"2.00", "Pints", "1.00", "Qt"},   {".50", "Pints", "1.00", "Cups"},
      {"1.00", "Pints", "1.00", "Pints"}, {"1.00", "kg", "1.000", "kg"},  {"1.23", "kg", "1.230", "kg"},
      {".50", "kg", "500", "gm"},      {".00", "kg", "", "gm"},           {"1250.00", "gm", "1.250", "kg"},
      {"999.99", "gm", "1000", "gm"},  {".50", "litres", "500", "ml"},    {"2500.00", "ml", "2.500", "litres"},
      {"2.00", "Cups", "2.00", "Cups"}, {".00", "tsp", "", "tsp"},        {"1.00", "lbs", "1.00", "lbs"},
      // a section's stored quantities
      {"0.996", "lb", "15.94", "oz"},  {"1.5", "Cup", "1.5", "Cup"},      {"2", "lb", "2", "lb"},
      {"1.5", "Qt", "1.5", "Qt"},      {"0.252", "Qt", "1.00", "Cup"},
      // not a number: as it is, in its own unit
      {"", "oz", "", "oz"},            {"some", "Qt", "some", "Qt"},      {"x", "gm", "x", "gm"},
  };
  for (const Case& c : cases) {
    const CardQuantity q = CarryDecimal(c.quantity, c.unit);
    EXPECT_EQ(q.quantity, c.text) << c.quantity << " " << c.unit;
    EXPECT_EQ(q.unit, c.shown) << c.quantity << " " << c.unit;
  }
}

// The multi-serving decimals start from the plain four-decimal text: carried
// quantities in "##.00" (zero as .00), a quart carried to a pint as plain
// text, kg and litres in "##.000"; only a plain "0" prints no figure.
TEST(CardQuantity, PlainDecimalCarryOver) {
  const Case cases[] = {
      {"0.9963", "lb", "15.94", "oz"}, {"0", "lb", ".00", "oz"},        {"1.5", "lb", "1.5", "lb"},
      {"0", "oz", "", "oz"},           {"20", "oz", "1.25", "lb"},      {"12.5", "oz", "12.5", "oz"},
      {"6", "Qt", "1.50", "Gal"},      {"0.4", "Qt", "0.8", "Pint"},    {"0.25", "Qt", "1.00", "Cup"},
      {"0", "Qt", ".00", "Cup"},       {"2.5", "Qt", "2.5", "Qt"},      {"0.5", "Gal", "2.00", "Qt"},
      {"3", "Pints", "1.50", "Qt"},    {"0.5", "Pints", "1.00", "Cups"}, {"1", "Pints", "1", "Pints"},
      {"1.5", "kg", "1.500", "kg"},    {"0.25", "kg", "250", "gm"},     {"0", "kg", "", "gm"},
      {"1500", "gm", "1.500", "kg"},   {"250.4", "gm", "250", "gm"},    {"2", "litres", "2.000", "litres"},
      {"0.6667", "tsp", "0.6667", "tsp"}, {"0", "tsp", "", "tsp"},      {"2", "LB", "2", "LB"},
  };
  for (const Case& c : cases) {
    const CardQuantity q = CarryPlainDecimal(c.quantity, c.unit);
    EXPECT_EQ(q.quantity, c.text) << c.quantity << " " << c.unit;
    EXPECT_EQ(q.unit, c.shown) << c.quantity << " " << c.unit;
  }
}

}  // namespace
}  // namespace kelvaro
