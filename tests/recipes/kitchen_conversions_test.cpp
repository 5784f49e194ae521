// The converter's tables: every cell's result for an amount of 1 (the
// factor itself, a third, or the temperature formulas), the same unit
// copying the amount text, and the worked examples of the kitchen.
#include "core/kitchen_conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro {
namespace {

// Row by row (from-unit), column by column (to-unit); "=" marks a cell that
// copies the amount text.
void ExpectTable(MeasureCategory category, const std::vector<std::vector<const char*>>& ofOne) {
  const auto units = MeasureUnits(category);
  ASSERT_EQ(ofOne.size(), units.size());
  for (std::size_t from = 0; from < units.size(); ++from) {
    ASSERT_EQ(ofOne[from].size(), units.size());
    for (std::size_t to = 0; to < units.size(); ++to) {
      const std::string expected = ofOne[from][to];
      const auto amount = expected == "=" ? "1.50" : "1";
      const auto result = ConvertMeasure(category, static_cast<int>(from), static_cast<int>(to), amount);
      ASSERT_TRUE(result.has_value()) << units[from] << " to " << units[to];
      EXPECT_EQ(*result, expected == "=" ? "1.50" : expected) << units[from] << " to " << units[to];
    }
  }
}

TEST(KitchenConversions, EveryVolumeCell) {
  ExpectTable(MeasureCategory::Volume,
              {{"=", "0.333333333333333", "0.167", "0.021", "0.01", "0.00521", "0.0013", "0.00493", "4.93"},
               {"3", "=", "0.5", "0.0625", "0.03125", "0.016", "0.0039", "0.0148", "14.79"},
               {"6", "2", "=", "0.125", "0.0625", "0.03125", "0.0078", "0.0296", "29.57"},
               {"48", "16", "8", "=", "0.5", "0.25", "0.0625", "0.24", "236.58"},
               {"96", "32", "16", "2", "=", "0.5", "0.125", "0.473", "473.165"},
               {"192", "64", "32", "4", "2", "=", "0.25", "0.95", "946.33"},
               {"768", "256", "128", "16", "8", "4", "=", "3.785", "3785.32"},
               {"202.89", "67.63", "33.81", "4.23", "2.11", "1.057", "0.264", "=", "1000"},
               {"0.203", "0.068", "0.0338", "0.00423", "0.00211", "0.00106", "0.00026", "0.001", "="}});
}

TEST(KitchenConversions, EveryWeightAndTemperatureCell) {
  ExpectTable(MeasureCategory::Weight, {{"=", "0.0625", "0.02835", "28.35"},
                                        {"16", "=", "0.4536", "453.59"},
                                        {"35.27", "2.21", "=", "1000"},
                                        {"0.035", "0.0022", "0.001", "="}});
  ExpectTable(MeasureCategory::Temperature, {{"=", "33.8"}, {"-17.2222222222222", "="}});
  EXPECT_EQ(MeasureUnits(MeasureCategory::Temperature)[1], std::string("Farenheit"));
  EXPECT_EQ(MeasureUnits(MeasureCategory::Volume)[8], std::string("Millitres"));
}

struct Example {
  MeasureCategory category;
  int from, to;
  const char* amount;
  const char* result;  // nullptr: the cell writes nothing
};

class KitchenExamples : public ::testing::TestWithParam<Example> {};

TEST_P(KitchenExamples, Converts) {
  const Example& e = GetParam();
  const auto result = ConvertMeasure(e.category, e.from, e.to, e.amount);
  if (!e.result) {
    EXPECT_FALSE(result.has_value()) << e.amount;
    return;
  }
  ASSERT_TRUE(result.has_value()) << e.amount;
  EXPECT_EQ(*result, e.result) << e.amount;
}

using C = MeasureCategory;
INSTANTIATE_TEST_SUITE_P(
    Kitchen, KitchenExamples,
    ::testing::Values(Example{C::Volume, 0, 2, "6", "1.002"}, Example{C::Volume, 2, 6, "128", "0.9984"},
                      Example{C::Volume, 7, 3, "0.24", "1.0152"}, Example{C::Volume, 0, 1, "3", "1"},
                      Example{C::Volume, 7, 8, "1.5", "1500"}, Example{C::Volume, 8, 7, "1500", "1.5"},
                      Example{C::Volume, 4, 3, ".75", "1.5"}, Example{C::Volume, 3, 7, "0", "0"},
                      Example{C::Temperature, 1, 0, "98.6", "37"}, Example{C::Temperature, 0, 1, "100", "212"},
                      Example{C::Temperature, 0, 1, "-40", "-40"}, Example{C::Temperature, 1, 0, "-40", "-40"},
                      Example{C::Weight, 0, 3, ".75", "21.2625"}, Example{C::Weight, 0, 1, "8", "0.5"},
                      Example{C::Weight, 1, 0, "1.50", "24"},
                      // The same unit copies the text, an empty one too; other
                      // cells write nothing for no number or an overflow, or
                      // with a unit not chosen.
                      Example{C::Volume, 4, 4, " 2", " 2"}, Example{C::Volume, 4, 4, "", ""},
                      Example{C::Volume, 4, 3, "", nullptr}, Example{C::Volume, 6, 8, "1E305", nullptr},
                      Example{C::Volume, -1, 3, "2", nullptr}, Example{C::Weight, 0, 4, "2", nullptr}));

}  // namespace
}  // namespace kelvaro
