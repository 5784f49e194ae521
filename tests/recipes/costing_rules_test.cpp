// Line costs from their items, preparation hours and whole percentages.
#include <gtest/gtest.h>

#include "platform/value/format.h"
#include "recipes/costing_rules.h"

namespace kelvaro {
namespace {

TEST(CostingRules, LineCostThroughBothTables) {
  struct Case {
    const char *itemUnit, *lineUnit, *cost, *quantity, *yield;
    UnitTable table;
    const char* shown;  // "####.00"
    const char* pack = "";  // the item's pack size
    const char* par = "";   // the item's ParUnit
  };
  constexpr auto S = UnitTable::StoredRecipe;
  constexpr auto N = UnitTable::NewRecipe;
  const Case cases[] = {
      {"lb", "oz", "3.20", "8", "0.5", S, "1.60"},
      {"Lb", "OZ", "3.20", "8", "0.5", N, "1.60"},  // words compare lower-cased
      {"lb", "qt", "3.20", "2", "4", S, "12.80"},
      {"lb", "qt", "3.20", "2", "4", N, ".00"},  // weight to volume: saved recipes only
      {"Cups", "Cups", "2", "3", "0", S, "6.00"},  // the item's own unit, whatever the yield
      {"lb", "qt", "3.20", "2", "0", S, ".00"},   // yield 0: no conversion to a volume
      {"oz", "gm", "20", "1", "0", S, ".71"},     // a weight line: the yield 0.00 lb is rounded
      {"oz", "gm", "20", "5", "0.01", S, "3.53"},
      {"lb", "oz", "3.20", "0.05", "0", S, ".01"},  // 0.05 oz yields 0.00 lb
      {"lb", "oz", "3.20", "8", "", S, "1.60"},   // an empty yield does not bar the table
      {"lb", "oz", "3.20", "8", "abc", N, "1.60"},
      {"kg", "ml", "10", "500", "1", S, "4.80"},  // 500 x (10 / 1040.99)
      {"kg", "ml", "10", "500", "1", N, ".00"},
      {"qt", "lb", "3", "2", "1", S, ".00"},  // no volume-to-weight row
      {"Gal", "Qt", "8", "2", "1", N, "4.00"},
      {"lb", "fl. oz", "3", "2", "1", S, ".00"},  // exact words only
      {"lb", "oz", "", "8", "1", S, ".00"},       // empty cost
      {"lb", "oz", "3.20", "", "1", S, ".00"},    // empty quantity
      {"None", "lb", "0", "2", "1", S, ".00"},
      {"each", "Ea.", "1.84", "2", "0", S, "3.68"},  // stored "each", entered "Ea.": one word
      {"Case", "Ea.", "12", "1", "0", S, ".50", "24"},  // a piece of a Case of 24
      {"Case", "Ea.", "12", "1", "0", N, ".50", "24 pcs"},
      // A line in the unit word of the item's own pack, or a weight of it: a
      // "50 lb" Bag at 25.00 is .50 a lb, 1/32 a oz, .0011 a gm.
      {"Bag", "lb", "25", "2", "2", S, "1.00", "50 lb"},
      {"Bag", "LBS", "25", "2", "0", N, "1.00", "50 lb"},
      {"Bag", "oz", "25", "16", "1", S, ".50", "50 lb"},
      {"Bag", "gm", "25", "1000", "2.2", S, "1.10", "50 lb"},
      {"Bag", "Ea.", "25", "1", "0", S, ".00", "50 lb"},  // a Bag of lb holds no eaches
      {"Bag", "qt", "25", "1", "0", S, ".00", "50 lb"},   // nor volumes
      {"Jug", "ml", "8", "500", "0", S, "1.00", "4 litres"},
      // A line in the ParUnit of an item kept in a pack of its Unit: eggs by the each, a Case of 30.
      {"Ea.", "Case", ".20", "2", "0", S, "12.00", "30", "Case"},
      {"Ea.", "case", ".20", "1", "0", N, "6.00", "30", "Case"},
      {"Ea.", "Case", ".20", "1", "0", S, ".00", "", "Case"},  // a Case of no known size
      // Kitchen volumes: one key for the item's own word, the converter's factors between them.
      {"cup", "Cups", ".50", "3", "1.5", N, "1.50"},
      {"Gal", "Cups", "8", "2", "1", S, "1.00"},  // 16 cups a gallon
      {"Gal", "c.", "8", "2", "1", N, "1.00"},
      {"Cups", "Gal", ".50", "1", "8", S, "8.00"},
      {"Qt", "Tbsp", "3.20", "4", ".12", S, ".20"},  // 64 Tbsp a quart
      {"lb", "Cups", "3.20", "2", "1", S, ".00"},    // a weight gives no volume
      {"lb", "lb", "30", ".125", ".13", S, "3.75"},  // 1/8 lb at its value
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(GetLineCost(c.itemUnit, c.lineUnit, c.cost, c.quantity, c.yield, c.table,
                                       PackOfItemUnit(c.itemUnit, c.par, c.pack)),
                           "####.00"),
              c.shown)
        << c.itemUnit << " -> " << c.lineUnit << " yield " << c.yield;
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
