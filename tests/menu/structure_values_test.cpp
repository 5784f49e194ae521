// The amounts of the menu structure windows: typed text stored as number
// text, stored text shown as "##.00".
#include "menu/structure_values.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// Runs two tables of pairs through the money conversions, NumberText for typed text and MoneyText
// for stored text, and prints the input of a pair that fails.
TEST(StructureValues, TypedAmountsAreStoredAsNumberText) {
  // Text that is not wholly a number gives 0, not its leading digits: "3 for 2" is 0, not 3.
  const std::pair<const char*, const char*> cases[] = {
      {"12.50", "12.5"}, {"10.00", "10"}, {".5", "0.5"}, {".00", "0"},  {"", "0"},       {"$2.00", "0"},
      {"abc", "0"},      {"-", "0"},      {"1,50", "0"}, {"3 for 2", "0"}, {"1 000", "0"}, {"-1.5", "-1.5"},
      {"1e2", "0"},      {" 12.50 ", "12.5"}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(NumberText(typed), stored) << typed;
}

TEST(StructureValues, StoredAmountsShowWithTwoDecimals) {
  // No zero stands before the point, and further decimals are rounded: 1234.567 shows as 1234.57.
  const std::pair<const char*, const char*> cases[] = {{"12.5", "12.50"},     {"10", "10.00"},  {"0.5", ".50"},
                                                       {"0", ".00"},          {"0.00", ".00"}, {"1234.5", "1234.50"},
                                                       {"1234.567", "1234.57"}, {"-2", "-2.00"}};
  for (const auto& [stored, shown] : cases) EXPECT_EQ(MoneyText(stored), shown) << stored;
}

}  // namespace
}  // namespace kelvaro
