// Unit words, conversion and the cost of attached lines, and the display
// units of stored quantities.
#include "menu/item_units.h"

#include <gtest/gtest.h>

#include "platform/value/format.h"

namespace kelvaro {
namespace {

// Typed unit words reduce to the stored word by their unit; any other text
// to its key, so "T" stays a tablespoon.
TEST(UnitWords, StoredWordOfEachGroup) {
  const std::pair<const char*, const char*> cases[] = {
      {"pounds", "lb"}, {"lbs", "lb"},   {"oz.", "oz"}, {"gals", "Gal"},   {"qts", "Qt"},      {"kg(s)", "kg"},
      {"g", "gm"},      {"each", "Ea."}, {"ea.", "Ea."}, {"liter", "litres"}, {"mls", "ml"},   {"ea", "Ea."},
      {"pcs", "Ea."},   {"#", "lb"},     {"Pounds", "lb"}, {"fl oz", "fl. oz"}, {"T", "tbsp"}, {"t", "tsp"},
      {"cup", "cups"},   {"Cloves", "cloves"}, {"", ""}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(StoredUnitWord(typed), stored) << typed;
}

struct CostCase {
  double q;
  std::optional<double> cost;
  const char* itemUnit;
  const char* lineUnit;
  const char* stored;  // "####.00", or "No Cost"
  const char* pack = "";  // the item's pack size
  const char* par = "";   // the item's ParUnit
};

// A plate's line costs as a recipe's line does, by the one model of the
// item's units; a line no road reaches says it can't be costed.
TEST(AttachedCost, LineCostTable) {
  const CostCase cases[] = {
      {8, 0.40, "lb", "oz", ".20"},      {2, 0.50, "oz", "qt", "32.00"},   {3, 10.00, "gal", "qt", "7.50"},
      {1.5, 0.40, "lb", "lb", ".60"},    {2, 1.25, "ea.", "ea.", "2.50"},  {2, 3.00, "", "oz", "6.00"},
      {1, 10.00, "gal", "lb", "1.25"},   {1, 2.00, "ea.", "oz", "No Cost"}, {0, 5.00, "lb", "lb", ".00"},
      {4, std::nullopt, "lb", "lb", ".00"},
      // Unit words compare by one rule, however either was stored or typed.
      {2, 1.84, "each", "Ea.", "3.68"},  {2, 1.84, " EACH ", "ea.", "3.68"}, {3, 0.40, "lb", "LBS", "1.20"},
      {1, 0.80, "fl. oz", "T", ".40"},   {3, 0.80, "fl. oz", "t", ".40"},
      // A line in pieces of an item kept by its pack costs its share of the pack.
      {1, 12.00, "case", "Ea.", ".50", "24"}, {3, 12.00, "case", "each", "1.50", "24"},
      {1, 12.00, "case", "Ea.", "No Cost"},  // a pack of no known size
      {1, 12.00, "case", "oz", "No Cost", "24"},
      // A line in the unit word of the item's own pack, or another weight of it.
      {2, 25.00, "Bag", "lb", "1.00", "50 lb"}, {8, 25.00, "Bag", "oz", ".25", "50 lb"},
      {1, 25.00, "Bag", "each", "No Cost", "50 lb"}, {2, 25.00, "Bag", "lb", "No Cost", "50"},
      // The item's own factor before its pack's: a cup of syrup by the fl oz.
      {1, 0.80, "fl. oz", "cup", "6.40", "32 fl oz", "Bottle"},
      // A line in the ParUnit of an item kept in a pack of its Unit: eggs by the each, a Case of 30.
      {1, 0.20, "Ea.", "Case", "6.00", "30", "Case"}, {2, 0.20, "each", "case", "12.00", "30", "Case"},
      {1, 0.20, "Ea.", "Ea.", ".20", "30", "Case"},    {1, 0.20, "Ea.", "Case", "No Cost", "", "Case"},
      // Kitchen volumes: the item's own word as stored either way, and cups of a gallon.
      {3, 0.50, "cup", "Cups", "1.50"}, {2, 8.00, "Gal", "Cups", "1.00"}, {1, 0.50, "Cups", "Gal", "8.00"},
      // A typed fraction costed at its value: 1/8 lb at 30.00.
      {0.125, 30.00, "lb", "lb", "3.75"}};
  for (const CostCase& c : cases) {
    const std::optional<double> cost = AttachedLineCost(c.q, c.cost, {c.itemUnit, c.par, c.pack}, c.lineUnit);
    EXPECT_EQ(cost ? FormatNumber(*cost, "####.00") : std::string("No Cost"), c.stored) << c.q << " " << c.lineUnit;
  }
}

struct DisplayCase {
  const char* unit;
  const char* quantity;  // "##.00"
  const char* shown;
  const char* shownUnit;
};

class DisplayUnitCases : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayUnitCases, ShownInTheUnitThatSuits) {
  const auto& c = GetParam();
  const auto display = DisplayUnits(c.unit, c.quantity, false);
  ASSERT_TRUE(display) << c.unit << " " << c.quantity;
  EXPECT_EQ(display->quantity, c.shown) << c.unit << " " << c.quantity;
  EXPECT_EQ(display->unit, c.shownUnit) << c.unit << " " << c.quantity;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayUnitCases,
    ::testing::Values(
        DisplayCase{"lb", "1.00", "1  ", "lb"}, DisplayCase{"lb", ".50", "8  ", "oz"},
        DisplayCase{"lb", ".99", "15  7/8", "oz"}, DisplayCase{"oz", "16.00", "1  ", "lb"},
        DisplayCase{"oz", "17.00", "1  ", "lb"}, DisplayCase{"oz", "24.00", "1  1/2", "lb"},
        DisplayCase{"oz", "15.99", "16", "oz"}, DisplayCase{"Qt", "4.00", "1  ", "Gal"},
        DisplayCase{"Qt", "5.00", "1  1/4", "Gal"}, DisplayCase{"Qt", "40.00", "10  ", "Gal"},
        DisplayCase{"Qt", ".51", "1/2", "Qt"}, DisplayCase{"Qt", ".50", "1  ", "Pint"},
        DisplayCase{"Qt", ".26", "1/2", "Pint"}, DisplayCase{"Qt", ".25", "1  ", "Cup"},
        DisplayCase{"Qt", ".10", "3/8", "Cup"}, DisplayCase{"Gal", "1.00", "1  ", "Gal"},
        DisplayCase{"Gal", ".50", "2  ", "Qt"}, DisplayCase{"Gal", ".10", "3/8", "Qt"},
        DisplayCase{"Pints", "2.00", "1  ", "Qt"}, DisplayCase{"Pints", "1.99", "2", "Pints"},
        DisplayCase{"Pints", ".50", "1  ", "Cups"}, DisplayCase{"Pints", ".25", "1/2", "Cups"},
        DisplayCase{"kg", ".50", "500", "gm"}, DisplayCase{"kg", ".07", "70", "gm"},
        DisplayCase{"kg", "1.00", "1  ", "kg"}, DisplayCase{"gm", "1000.00", "1  ", "kg"},
        DisplayCase{"gm", "1500.00", "1  1/2", "kg"}, DisplayCase{"gm", "999.00", "999", "gm"},
        DisplayCase{"gm", ".40", "", "gm"}, DisplayCase{"litres", ".12", "120", "ml"},
        DisplayCase{"litres", ".00", "", "ml"}, DisplayCase{"ml", "1250.00", "1  1/4", "litres"},
        DisplayCase{"ml", "999.60", "1000", "ml"}, DisplayCase{"ml", "1700.00", "1 2/3", "litres"},
        DisplayCase{"lb", ".00", "0", "oz"}));

// Other letter cases and forms take the general case.
TEST(DisplayUnits, OnlyTheExactWords) {
  for (const char* unit : {"LB", "Lb", "lb ", "lbs", "Pint", "qt", "KG", "Ea.", ""})
    EXPECT_FALSE(DisplayUnits(unit, "1.00", false)) << unit;
}

// Under Smart Fractions pounds show in sixteenths and ounces in quarters.
TEST(DisplayUnits, SmartFractionsForPoundsAndOunces) {
  EXPECT_EQ(DisplayUnits("oz", "24.00", true)->quantity, "1  8/16");
  EXPECT_EQ(DisplayUnits("lb", ".99", true)->quantity, "15  3/4");
  EXPECT_EQ(DisplayUnits("Qt", ".10", true)->quantity, "3/8");
}

}  // namespace
}  // namespace kelvaro
