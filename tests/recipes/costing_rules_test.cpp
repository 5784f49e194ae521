// Line costs from their items, preparation hours and whole percentages.
#include <gtest/gtest.h>

#include "platform/value/format.h"
#include "recipes/costing_rules.h"

namespace kelvaro {
namespace {

// A line costs the same whatever recipe it stands in (saved or being
// entered): the item's own factor first, then a piece of its pack, then its
// ParUnit; a line no road reaches says it can't be costed.
TEST(CostingRules, LineCostByTheOneModel) {
  struct Case {
    const char *itemUnit, *lineUnit, *cost, *quantity;
    const char* shown;      // "####.00", or "No Cost"
    const char* pack = "";  // the item's pack size
    const char* par = "";   // the item's ParUnit
  };
  const Case cases[] = {
      {"lb", "oz", "3.20", "8", "1.60"},
      {"Lb", "OZ", "3.20", "8", "1.60"},  // words fold their case
      {"lb", "qt", "3.20", "2", "12.80"},  // a quart of water is two pounds
      {"qt", "lb", "3", "2", "3.00"},
      {"lb", "Cups", "3.20", "2", "3.20"},
      {"lb", "fl. oz", "3", "4", ".75"},
      {"Cups", "Cups", "2", "3", "6.00"},
      {"oz", "gm", "20", "1", ".71"},
      {"oz", "gm", "20", "5", "3.53"},
      {"lb", "oz", "3.20", "0.05", ".01"},
      {"kg", "ml", "10", "500", "4.79"},
      {"Gal", "Qt", "8", "2", "4.00"},
      {"lb", "oz", "", "8", ".00"},     // empty cost
      {"lb", "oz", "3.20", "", ".00"},  // empty quantity
      {"None", "lb", "0", "2", "No Cost"},
      {"lb", "Ea.", "3.20", "2", "No Cost"},
      {"each", "Ea.", "1.84", "2", "3.68"},  // stored "each", entered "Ea.": one word
      {"Ea.", "ea", "1.84", "2", "3.68"},
      {"Ea.", "pcs", "1.84", "2", "3.68"},
      {"Case", "Ea.", "12", "1", ".50", "24"},  // a piece of a Case of 24
      {"Case", "Ea.", "12", "1", ".50", "24 pcs"},
      {"Pack", "pcs", "6", "1", ".50", "12 pcs"},
      // A "50 lb" Bag at 25.00 is .50 a lb, 1/32 a oz, and its quart two pounds.
      {"Bag", "lb", "25", "2", "1.00", "50 lb"},
      {"Bag", "LBS", "25", "2", "1.00", "50 lb"},
      {"Bag", "#", "25", "2", "1.00", "50 lb"},
      {"Bag", "oz", "25", "16", ".50", "50 lb"},
      {"Bag", "gm", "25", "1000", "1.10", "50 lb"},
      {"Bag", "qt", "25", "1", "1.00", "50 lb"},
      {"Bag", "Ea.", "25", "1", "No Cost", "50 lb"},  // a Bag of lb holds no eaches
      {"Jug", "ml", "8", "500", "1.00", "4 litres"},
      // Eggs by the each in a Case of 30: the Case is 30 eggs.
      {"Ea.", "Case", ".20", "2", "12.00", "30", "Case"},
      {"Ea.", "case", ".20", "1", "6.00", "30", "Case"},
      {"Ea.", "Case", ".20", "1", "No Cost", "", "Case"},  // a Case of no known size
      // The item's own factor before its pack's: a cup of syrup by the fl oz
      // is 8 of them, a kg of sugar by the lb 2.2 of them.
      {"fl. oz", "cup", ".80", "1", "6.40", "32 fl oz", "Bottle"},
      {"lb", "kg", "2", "1", "4.41", "50 lb", "Bag"},
      // "T" is a tablespoon, "t" a teaspoon.
      {"fl. oz", "T", ".80", "1", ".40"},
      {"fl. oz", "t", ".80", "3", ".40"},
      {"Tbsp", "t", "1.20", "3", "1.20"},
      {"cup", "Cups", ".50", "3", "1.50"},
      {"Gal", "Cups", "8", "2", "1.00"},  // 16 cups a gallon
      {"Gal", "c.", "8", "2", "1.00"},
      {"Cups", "Gal", ".50", "1", "8.00"},
      {"Qt", "Tbsp", "3.20", "4", ".20"},  // 64 Tbsp a quart
      {"lb", "lb", "30", ".125", "3.75"},  // 1/8 lb at its value
  };
  for (const Case& c : cases) {
    const std::optional<double> cost = GetLineCost({c.itemUnit, c.par, c.pack}, c.lineUnit, c.cost, c.quantity);
    EXPECT_EQ(cost ? FormatNumber(*cost, "####.00") : std::string(kNoCostShown), c.shown)
        << c.itemUnit << " -> " << c.lineUnit;
  }
}

TEST(CostingRules, PrepTimeInDecimalHours) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.45", "1.75"}, {".30", ".50"},  {"2", "2.00"}, {"1.5", "1.83"}, {"9.55", "9.92"},
      {"99.5", "99.83"}, {"0", ".00"},   {"", "0"},     {"abc", "0"},    {"1.75", "2.25"},
      {"-1.30", "0"},  // a negative time has no hours
  };
  for (const auto& [typed, hours] : cases) EXPECT_EQ(PrepTimeHours(typed), hours) << typed;
}

TEST(CostingRules, WholePercentHalvesToEven) {
  struct Case {
    double yield, main;
    std::int64_t percent;
  };
  const Case cases[] = {{1, 4, 25}, {0.5, 4, 12}, {1.5, 4, 38}, {0.01, 4, 0}, {500, 1, 50000}};
  for (const Case& c : cases) EXPECT_EQ(WholePercent(c.yield, c.main), c.percent) << c.yield;
}

}  // namespace
}  // namespace kelvaro
