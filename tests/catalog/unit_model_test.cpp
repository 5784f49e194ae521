// The one model of an item's units: its unit key, its factor table and its
// pack, as tables of the item kinds a kitchen keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "catalog/unit_model.h"

namespace kelvaro {
namespace {

// Every word of the editors, the item list and the recipe readers gives its
// unit's key; "T" and "t" keep their meaning, other words fold their case.
TEST(UnitModel, EveryKnownWordGivesItsKey) {
  const struct {
    const char* word;
    const char* key;
  } cases[] = {
      {"Ea.", "ea."},    {"each", "ea."},   {" EACH ", "ea."}, {"ea", "ea."},      {"pcs", "ea."},
      {"#", "lb"},       {"LBS", "lb"},     {"Tbs", "tbsp"},   {"tb", "tbsp"},     {"T", "tbsp"},
      {"T.", "tbsp"},    {"ts", "tsp"},     {"t", "tsp"},      {"Tsp", "tsp"},     {"fl", "fl. oz"},
      {"fl. oz", "fl. oz"}, {"Fl Oz", "fl. oz"}, {"ga", "gal"}, {"Gal", "gal"},    {"Qt", "qt"},
      {"Cups", "cups"},  {"C.", "cups"},    {"Pints", "pints"}, {"litres", "litres"}, {"L", "litres"},
      {"ml", "ml"},      {"g", "gm"},       {"kg", "kg"},      {"Bag", "bag"},     {"  Case", "case"},
      {" CUP ", "cups"}, {"c", "cups"},     {"tablespoons", "tbsp"}, {"tsp.", "tsp"}, {"pint", "pints"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitKeyOf(c.word), c.key) << c.word;
}

// One table both ways: a factor and its reverse multiply to one, and the
// hand figures of the kitchen's measures come out of it.
TEST(UnitModel, OneFactorTableBothWays) {
  const struct {
    const char* from;
    const char* to;
    std::optional<double> factor;
  } cases[] = {
      {"lb", "oz", 16},     {"gal", "qt", 4},       {"gal", "cups", 16},   {"qt", "pints", 2},
      {"qt", "cups", 4},    {"cups", "tbsp", 16},
      {"tbsp", "tsp", 3},   {"cups", "fl. oz", 8},  {"pints", "lb", 1},    {"qt", "lb", 2},
      {"kg", "gm", 1000},   {"litres", "ml", 1000}, {"ea.", "ea.", 1},     {"lb", "ea.", std::nullopt},
      {"bag", "lb", std::nullopt},                  {"ea.", "case", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> there = UnitFactor(c.from, c.to), back = UnitFactor(c.to, c.from);
    ASSERT_EQ(there.has_value(), c.factor.has_value()) << c.from << " " << c.to;
    if (!c.factor) continue;
    EXPECT_NEAR(*there, *c.factor, 1e-9) << c.from << " " << c.to;
    EXPECT_NEAR(*there * *back, 1, 1e-12) << c.from << " " << c.to;
  }
  EXPECT_NEAR(*UnitFactor("lb", "gm"), 453.59237, 1e-6);
}

struct ItemKind {
  const char* name;
  ItemUnitTexts units;
};
const ItemKind kEggs{"Eggs by the each", {"Ea.", "each", "30"}};
const ItemKind kSoda{"Soda in a Case of 24", {"Ea.", "Case", "24"}};
const ItemKind kPieces{"Napkins in packs of 12 pcs", {"Ea.", "Pack", "12 pcs"}};
const ItemKind kFlourBag{"Flour kept by the Bag", {"Bag", "Bag", "50 lb"}};
const ItemKind kFlourLb{"Flour by the lb in a Bag", {"lb", "Bag", "50 lb"}};
const ItemKind kSugar{"Cane Sugar by the lb", {"lb", "lb", "50 lb"}};
const ItemKind kMilk{"Milk by the Gal", {"Gal", "Gal", "1 gal"}};
const ItemKind kJug{"Cream kept by the Jug", {"Jug", "", "1 gal"}};
const ItemKind kSyrup{"Syrup by the fl oz", {"fl. oz", "Bottle", "32 fl oz"}};
const ItemKind kCan{"Tomatoes by the #10 can", {"Can", "Case", "6"}};
const ItemKind kCase{"Soda kept by the Case of 24", {"Case", "", "24"}};

// How many of an item's Units a line unit is: the item's own factor first,
// then a piece of its pack, then its ParUnit; none where no road reaches.
TEST(UnitModel, LinesCountInTheItemsUnits) {
  const struct {
    const ItemKind& item;
    const char* line;
    std::optional<double> units;
  } cases[] = {
      {kEggs, "Ea.", 1},           {kEggs, "ea", 1},             {kEggs, "pcs", 1},
      {kEggs, "lb", std::nullopt},  {kSoda, "each", 1},           {kSoda, "Case", 24},
      {kSoda, "cs", std::nullopt},  {kPieces, "pcs", 1},          {kPieces, "Pack", 12},
      {kFlourBag, "Bag", 1},       {kFlourBag, "lb", 1.0 / 50},  {kFlourBag, "oz", 1.0 / 800},
      {kFlourBag, "Qt", 2.0 / 50}, {kFlourBag, "Ea.", std::nullopt},
      {kFlourLb, "lb", 1},         {kFlourLb, "#", 1},           {kFlourLb, "Qt", 2},
      {kFlourLb, "Bag", 50},       {kSugar, "oz", 1.0 / 16},     {kSugar, "lb", 1},
      {kMilk, "lb", 1.0 / 8},      {kMilk, "cup", 1.0 / 16},     {kMilk, "Qt", 0.25},
      {kSyrup, "cup", 8},          {kSyrup, "T", 0.5},           {kSyrup, "t", 1.0 / 6},
      {kSyrup, "Bottle", 32},      {kSyrup, "tsp", 1.0 / 6},     {kCan, "can", 1},
      {kCan, "Case", 6},           {kCan, "oz", std::nullopt},   {kCase, "Ea.", 1.0 / 24},
      {kCase, "case", 1},
  };
  for (const auto& c : cases) {
    const std::optional<double> units = ReadItemUnits(c.item.units).unitsInLine(c.line);
    ASSERT_EQ(units.has_value(), c.units.has_value()) << c.item.name << " / " << c.line;
    if (c.units) {
      EXPECT_NEAR(*units, *c.units, 1e-9) << c.item.name << " / " << c.line;
    }
  }
}

// A piece's cost belongs to the piece: the UnitPrice over the Units its
// ParUnit holds.
TEST(UnitModel, CostIsThePiecesShareOfTheUnitPrice) {
  const struct {
    const ItemKind& item;
    double unitPrice;
    std::optional<double> cost;
  } cases[] = {
      {kEggs, 0.25, 0.25},      {kSoda, 12, 0.5},       {kPieces, 6, 0.5}, {kFlourBag, 30.5, 30.5},
      {kFlourLb, 30.5, 0.61},   {kSugar, 2, 2},         {kMilk, 4.4, 4.4}, {kSyrup, 25.6, 0.8},
      {{"no pack", {"Ea.", "Case", ""}}, 12, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> cost = CostFromUnitPrice(ReadItemUnits(c.item.units), c.unitPrice);
    ASSERT_EQ(cost.has_value(), c.cost.has_value()) << c.item.name;
    if (c.cost) {
      EXPECT_NEAR(*cost, *c.cost, 1e-9) << c.item.name;
    }
  }
}

// A pack change converts each figure by what it counts: pieces stay pieces,
// packs go by the goods each pack holds, its word and its factor included;
// packs no road relates are not converted and say why.
TEST(UnitModel, PackChangeConvertsByWhatEachFigureCounts) {
  const struct {
    const ItemKind& item;
    const char* newPack;
    double count, cost, unitPrice;
    bool converted = true;
  } cases[] = {
      {kEggs, "15", 1, 1, 1},             // 120 eggs stay 120 at .325
      {kSoda, "12", 2, 1, 0.5},           // 4 Cases of 24 are 8 of 12
      {kPieces, "24 pcs", 0.5, 1, 2},
      {kFlourBag, "25 lb", 2, 0.5, 0.5},  // 4 Bags of 50 lb are 8 of 25 at 15.25
      {kFlourBag, "800 oz", 1, 1, 1},     // the same Bag
      {kFlourLb, "25 lb", 2, 1, 0.5},
      {kSugar, "25 lb", 1, 1, 1},
      {kMilk, "2 gal", 1, 1, 1},          // a gallon stays a gallon
      {kJug, "4 qt", 1, 1, 1},            // the same Jug
      {kJug, "2 gal", 0.5, 2, 2},
      {kSyrup, "1 qt", 1, 1, 1},          // a quart is 32 fl oz
      {kSyrup, "64 fl oz", 0.5, 1, 2},
      {kCan, "12", 0.5, 1, 2},
      {kCase, "12", 2, 0.5, 0.5},         // 3 Cases of 24 are 6 of 12 at half the price
      {kFlourBag, "24", 1, 1, 1, false},  // a piece can't become a pound
      {kEggs, "dozen", 1, 1, 1, false},   // no number
  };
  for (const auto& c : cases) {
    const PackConversion p = ConvertPack(c.item.units, c.newPack);
    EXPECT_EQ(p.unconverted.empty(), c.converted) << c.item.name << " -> " << c.newPack;
    EXPECT_NEAR(p.countFactor, c.count, 1e-9) << c.item.name << " -> " << c.newPack;
    EXPECT_NEAR(p.costFactor, c.cost, 1e-9) << c.item.name << " -> " << c.newPack;
    EXPECT_NEAR(p.unitPriceFactor, c.unitPrice, 1e-9) << c.item.name << " -> " << c.newPack;
  }
  const std::string why = ConvertPack(kFlourBag.units, "24").unconverted;
  EXPECT_EQ(PackChangeRefusal("Flour", kFlourBag.units, "24", why),
            "Flour has stock on hand counted in Bag of 50 lb, and its pack can't become 24: a piece of 24 can't be "
            "counted in a piece of 50 lb. Count its stock out or give a pack the stock can be counted in, and try "
            "again.");
}

}  // namespace
}  // namespace kelvaro
