// ParseQuantity: numbers pass unchanged, fractions give their value in
// "##.00", other texts "0", a fraction without a value "".
#include "core/quantity.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

struct Case {
  const char* text;
  const char* parsed;
};

class ParseQuantityCases : public ::testing::TestWithParam<Case> {};

TEST_P(ParseQuantityCases, Parses) { EXPECT_EQ(ParseQuantity(GetParam().text), GetParam().parsed) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    Table, ParseQuantityCases,
    ::testing::Values(Case{"", "0"}, Case{"   ", "0"}, Case{"2", "2"}, Case{" 2 ", " 2 "}, Case{"1.5", "1.5"},
                      Case{"1.2345", "1.2345"}, Case{"-2", "-2"}, Case{"3/4", ".75"}, Case{"1/8", ".13"},
                      Case{"1/3", ".33"}, Case{"2/3", ".67"}, Case{"5/4", "1.25"}, Case{"0/4", ".00"},
                      Case{"250/2", "125.00"}, Case{"1.5/3", ".50"}, Case{"1 1/2", "1.50"}, Case{"1  1/2", "1.50"},
                      Case{"2 3/4 ", "2.75"}, Case{"-1/2", "-.50"}, Case{"-1 1/2", "-1.50"}, Case{"-0 1/4", "-.25"}, Case{"201/200", "1.01"},
                      Case{"1/0", ""}, Case{"1 1/0", ""}, Case{"0/0", ""}, Case{"1 / 2", "0"}, Case{"3 /4", "0"},
                      Case{"3/ 4", "0"}, Case{"a/b", "0"}, Case{"1/2/3", "0"}, Case{"abc", "0"}, Case{"1 2", "0"},
                      Case{"2 cups", "0"}, Case{"1/2 cup", "0"}));

// A typed fraction keeps the places its value needs (up to four), so a
// line is costed at what was typed; the recipe files' amounts keep two.
TEST(QuantityText, FractionsKeepThePlacesTheirValueNeeds) {
  const std::pair<const char*, const char*> cases[] = {
      {"1/8", ".125"}, {"1/16", ".0625"}, {"1/3", ".3333"}, {"1/2", ".50"}, {"1 1/8", "1.125"},
      {"-1/8", "-.125"}, {"2", "2"}, {"1/0", ""}};
  for (const auto& [typed, value] : cases) EXPECT_EQ(QuantityText(typed).value_or("none"), value) << typed;
  EXPECT_FALSE(QuantityText("1e3"));
  EXPECT_EQ(ParseQuantity("1/8"), ".13");
}

}  // namespace
}  // namespace kelvaro
