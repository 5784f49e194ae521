// The save's rules: unit words, the cost rule and "Actual Cost".
#include "inventory/item_rules.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// Known words become their unit whatever the case and blanks; others are kept as typed.
TEST(UnitWords, KnownWordsBecomeTheirUnit) {
  const std::pair<const char*, const char*> cases[] = {
      {" LBS ", "lb"},   {"Ounce", "oz"},   {"G", "gm"},       {"L", "litres"},  {"EACH", "Ea."},
      {"EA.", "Ea."},    {"OZ.", "oz"},     {"Kg(s)", "kg"},   {"Fl Oz", "fl. oz"}, {"gallon", "Gal"},
      {"qts", "Qt"},     {"mls", "ml"},     {"FL. OZ", "fl. oz"}, {"lb.", "lb"},   {"ea", "Ea."},
      {"PCS", "Ea."},    {"#", "lb"},       {"T", "T"},        {" Cup ", " Cup "}, {"", ""},  {"None", "None"}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(NormalizeUnitWord(typed), stored) << typed;
}

// A numeric cost box keeps its number and the unit word; anything else stores 0 and "None".
TEST(CostRule, NumericCostKeepsTheUnit) {
  struct Case {
    const char* cost;
    const char* unit;
    Variant storedCost;
    const char* storedUnit;
  };
  const Case cases[] = {{".50", "lbs", Variant(0.5), "lb"},     {" 2.5 ", "Cup", Variant(2.5), "Cup"},
                        {"", "lbs", Variant(0.0), "None"},       {"abc", "oz", Variant(0.0), "None"},
                        {"   ", "oz", Variant(0.0), "None"},     {"3", "None", Variant(3.0), "None"}};
  for (const Case& c : cases) {
    const CostAndUnit r = ApplyCostRule(c.cost, c.unit);
    EXPECT_EQ(r.cost, c.storedCost) << c.cost;
    EXPECT_EQ(r.unit, c.storedUnit) << c.cost;
  }
}

// The cost of the item's Unit, as "####.00": the unit price over the Units
// its ParUnit holds (a Case of 24 eaches, a Bag of 4 lb), the price itself
// where the ParUnit is the Unit or the Unit is the pack.
TEST(ActualCost, PriceOverTheUnitsItsParUnitHolds) {
  struct Case {
    const char* price;
    const char* unitSpec;
    bool computed;
    const char* text;
    const char* unit = "";    // the item's Unit: "" for lb in a Bag, or Ea. in a Case
    const char* parUnit = "";
  };
  const Case cases[] = {{"10", "4 lbs", true, "2.50"}, {"3", "4", true, ".75"},    {"10", "1/2 lb", true, "20.00"},
                        {"10", "lbs", false, ""},      {"10", "0", false, ""},     {"10", "", false, ""},
                        {"$10", "4", false, ""},       {"0.0001", "10", true, ""}, {"1e300", "1e-300", false, ""},
                        {"12", "24", true, ".50"},     {"20", "50 lbs", true, ".40"}, {"1", "8", true, ".13"},
                        {"0.01", "10000", true, ""},   {"12345.6", "1", true, "12345.60"}, {"3", "1 1/2", true, "2.00"},
                        {"3", "3/4", true, "4.00"},
                        // A piece's cost belongs to the piece: an egg priced by the each, a
                        // Bag kept by the Bag, sugar by the lb priced by the lb.
                        {".25", "30", true, ".25", "Ea.", "each"},
                        {"30.50", "50 lb", true, "30.50", "Bag", "Bag"},
                        {"2", "50 lb", true, "2.00", "lb", "lb"},
                        {"30.50", "800 oz", true, ".61", "lb", "Bag"}};
  for (const Case& c : cases) {
    const bool weight = std::string_view(c.unitSpec).find("lb") != std::string_view::npos;
    const ItemUnitTexts item{*c.unit ? c.unit : weight ? "lb" : "Ea.", *c.parUnit ? c.parUnit : weight ? "Bag" : "Case",
                             c.unitSpec};
    const ActualCostResult r = ActualCost(c.price, item);
    EXPECT_EQ(r.computed, c.computed) << c.price << " / " << c.unitSpec;
    EXPECT_EQ(r.text, c.text) << c.price << " / " << c.unitSpec;
  }
}

// The order quantity: par less on hand, par alone for a negative on-hand or a
// par not above 0, never below 0; texts read by their leading number.
TEST(ReorderQuantity, ParLessOnHandNeverBelowZero) {
  struct Case {
    Variant par, onhand;
    double quantity;
  };
  const Variant none = Variant::null();
  const Case cases[] = {{Variant(10.0), Variant(4.0), 6},   {Variant(10.0), Variant(10.0), 0},
                        {Variant(10.0), Variant(12.0), 0},  {Variant(10.0), Variant(-3.0), 10},
                        {Variant(10.0), none, 10},          {Variant(0.0), Variant(4.0), 0},
                        {Variant(-2.0), Variant(4.0), 0},   {none, Variant(4.0), 0},
                        {none, none, 0},                    {Variant(2.5), Variant(1.0), 1.5},
                        {Variant("12 cases"), Variant(2.0), 10}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ReorderQuantity(c.par, c.onhand), c.quantity) << c.par.toTextOrEmpty() << " " << c.onhand.toTextOrEmpty();
}

}  // namespace
}  // namespace kelvaro
