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
