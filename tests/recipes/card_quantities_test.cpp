// The unit carry-over of printed recipe card lines, in fractions and in
// decimals: bounds inclusive as the table has them, units compared exactly.
#include "core/card_quantities.h"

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

// A multi-serving line in both displays from the block quantity: fractions
// test the two-decimal text, decimals the plain four-decimal text; converted
// decimals in "##.00" (zero as .00), kg and litres in "##.000", gm and ml in
// "##"; the quart doubled to a pint is written "##.00" and tested as written.
TEST(CardQuantity, ServingBlockCarryOver) {
  struct ServingCase {
    double quantity;
    const char* unit;
    const char* fraction;
    const char* fractionUnit;
    const char* decimal;
    const char* decimalUnit;
  };
  const ServingCase cases[] = {
      {1.5, "lb", "1  8/16", "lb", "1.5", "lb"},         {1.25, "lb", "1  4/16", "lb", "1.25", "lb"},
      {1, "lb", "1  ", "lb", "1", "lb"},                 {0.996, "lb", "1  ", "lb", "15.94", "oz"},
      {0.9963, "lb", "1  ", "lb", "15.94", "oz"},        {1.3333, "lb", "1  5/16", "lb", "1.3333", "lb"},
      {0.75, "lb", "12  ", "oz", "12.00", "oz"},         {0.33, "lb", "5  1/4", "oz", "5.28", "oz"},
      {0, "lb", "", "oz", ".00", "oz"},                  {20, "oz", "1  4/16", "lb", "1.25", "lb"},
      {16, "oz", "1  ", "lb", "1.00", "lb"},             {8, "oz", "8  ", "oz", "8", "oz"},
      {12.5, "oz", "12  1/2", "oz", "12.5", "oz"},       {15.9999, "oz", "1  ", "lb", "15.9999", "oz"},
      {0, "oz", "", "oz", "", "oz"},                     {4, "Qt", "1  ", "Gal", "1.00", "Gal"},
      {6, "Qt", "1  1/2", "Gal", "1.50", "Gal"},         {2.5, "Qt", "2  1/2", "Qt", "2.5", "Qt"},
      {2, "Qt", "2  ", "Qt", "2", "Qt"},                 {0.6, "Qt", "5/8", "Qt", "0.6", "Qt"},
      {0.6667, "Qt", "2/3", "Qt", "0.6667", "Qt"},       {0.5, "Qt", "1  ", "Pint", "1.00", "Pint"},
      {0.4, "Qt", "3/4", "Pint", ".80", "Pint"},         {0.3, "Qt", "5/8", "Pint", ".60", "Pint"},
      {0.26, "Qt", "1/2", "Pint", ".52", "Pint"},        {0.25, "Qt", "1  ", "Cup", "1.00", "Cup"},
      {0.252, "Qt", "1  ", "Cup", "1.00", "Cup"},        {0.125, "Qt", "1/2", "Cup", ".50", "Cup"},
      {0, "Qt", "", "Cup", ".00", "Cup"},                {1, "Gal", "1  ", "Gal", "1", "Gal"},
      {0.5, "Gal", "2  ", "Qt", "2.00", "Qt"},           {0.4, "Gal", "1  5/8", "Qt", "1.60", "Qt"},
      {2, "Pints", "1  ", "Qt", "1.00", "Qt"},           {3, "Pints", "1  1/2", "Qt", "1.50", "Qt"},
      {1, "Pints", "1  ", "Pints", "1", "Pints"},        {0.5, "Pints", "1  ", "Cups", "1.00", "Cups"},
      {1, "kg", "1  ", "kg", "1.000", "kg"},             {1.25, "kg", "1  1/4", "kg", "1.250", "kg"},
      {0.5, "kg", "500", "gm", "500", "gm"},             {0.75, "kg", "750", "gm", "750", "gm"},
      {0, "kg", "", "gm", "", "gm"},                     {1500, "gm", "1  1/2", "kg", "1.500", "kg"},
      {250.4, "gm", "250", "gm", "250", "gm"},           {999.5, "gm", "1000", "gm", "1000", "gm"},
      {0.4, "gm", "", "gm", "", "gm"},                   {2, "litres", "2  ", "litres", "2.000", "litres"},
      {0.25, "litres", "250", "ml", "250", "ml"},        {0.3, "litres", "300", "ml", "300", "ml"},
      {2000, "ml", "2  ", "litres", "2.000", "litres"},  {2500, "ml", "2  1/2", "litres", "2.500", "litres"},
      {250, "ml", "250", "ml", "250", "ml"},             {1.33, "Cups", "1 1/3", "Cups", "1.33", "Cups"},
      {8, "Cups", "8  ", "Cups", "8", "Cups"},           {0.67, "tsp", "2/3", "tsp", "0.67", "tsp"},
      {0, "tsp", "", "tsp", "", "tsp"},                  {2.25, "lbs", "2  1/4", "lbs", "2.25", "lbs"},
      {2, "Lb", "2  ", "Lb", "2", "Lb"},                 {1, "Cup", "1  ", "Cup", "1", "Cup"},
  };
  for (const ServingCase& c : cases) {
    const CardQuantity f = CarryServingQuantity(c.quantity, c.unit, false, true);
    EXPECT_EQ(f.quantity, c.fraction) << c.quantity << " " << c.unit;
    EXPECT_EQ(f.unit, c.fractionUnit) << c.quantity << " " << c.unit;
    const CardQuantity d = CarryServingQuantity(c.quantity, c.unit, true, true);
    EXPECT_EQ(d.quantity, c.decimal) << c.quantity << " " << c.unit;
    EXPECT_EQ(d.unit, c.decimalUnit) << c.quantity << " " << c.unit;
  }
  // Without smart fractions pounds and ounces are in eighths like the rest.
  EXPECT_EQ(CarryServingQuantity(1.5, "lb", false, false).quantity, "1  1/2");
  EXPECT_EQ(CarryServingQuantity(1.25, "lb", false, false).quantity, "1  1/4");
  EXPECT_EQ(CarryServingQuantity(20, "oz", false, false).quantity, "1  1/4");
}

}  // namespace
}  // namespace kelvaro
