// The line rules as tables: the size retag and the line arithmetic.
#include <gtest/gtest.h>

#include "sales/size_tags.h"
#include "sales/ticket_lines.h"

namespace kelvaro {
namespace {

TEST(LineRules, RetagReplacesOnlyARealSizeTag) {
  struct Case {
    const char *text, *tag, *expected;
  };
  const Case cases[] = {
      {"Burger", " [lrg]", "Burger [lrg]"},
      {"Burger [lrg]", " [sml]", "Burger [sml]"},
      {"Burger [sml]", " [sml]", "Burger [sml]"},
      {"  Burger  ", " [med]", "Burger [med]"},
      {"PIZZA : MEAT [2X]", " [xlg]", "PIZZA : MEAT [2X] [xlg]"},
      {"Soup [A]", " [reg]", "Soup [A] [reg]"},
      {"x]", " [sml]", "x] [sml]"},
      {"", " [sml]", " [sml]"},
  };
  for (const Case& c : cases) EXPECT_EQ(RetagSize(c.text, c.tag), c.expected) << c.text;
}

// Each amount in whole cents, rounded half away from zero, for any quantity.
TEST(LineRules, TaxTotalAndCost) {
  struct Case {
    double price, quantity;
    bool taxed;
    double rate, unitCost;
    LineAmounts expected;
  };
  const Case cases[] = {
      {10, 2, true, 8, 4, {1.6, 21.6, 8}},
      {10, 2, false, 8, 4, {0, 20, 8}},
      {0, 3, true, 8, 0, {0, 0, 0}},
      {2.5, -1, true, 10, 1, {-0.25, -2.75, -1}},
      {4.5, 0.005, false, 10, 0, {0, 0.02, 0}},           // 0.0225
      {4.5, 0.005, true, 10, 0, {0, 0.02, 0}},            // tax 0.00225, total 0.02475
      {4.5, 0.333, true, 10, 0.3, {0.15, 1.65, 0.1}},     // a weighed item: 0.14985, 1.64835, 0.0999
      {0.5, 0.01, true, 8.25, 0.5, {0, 0.01, 0.01}},      // half a cent rounds away from zero
      {-0.5, 0.01, false, 0, 0, {0, -0.01, 0}},
      {12.5, 2, true, 8.25, 4, {2.06, 27.06, 8}},         // 2.0625, 27.0625
  };
  for (const Case& c : cases) {
    const LineAmounts got = ComputeLine(c.price, c.quantity, c.taxed, c.rate, c.unitCost);
    EXPECT_NEAR(got.salestax, c.expected.salestax, 1e-9);
    EXPECT_NEAR(got.total, c.expected.total, 1e-9);
    EXPECT_NEAR(got.cost, c.expected.cost, 1e-9);
  }
}

}  // namespace
}  // namespace kelvaro
