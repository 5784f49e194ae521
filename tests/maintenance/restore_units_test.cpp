// The recipe restore reads its unit words through the readers' one unit
// table: every synonym of the restore's unit rules gives the rule's unit and
// pounds per unit, and the worked weights come out as the restore stores them.
#include <gtest/gtest.h>

#include "recipes/exchange/unit_table.h"

namespace kelvaro {
namespace {

// One row of expectations: any of `synonyms`, in either case and with blanks around it, must
// resolve to `unit` and `weight`. `poundsPerUnit` is compared only for rows with
// UnitWeight::Pounds, so the 0 in the "each" row is never checked.
struct Rule {
  std::vector<const char*> synonyms;
  const char* unit;
  UnitWeight weight;
  double poundsPerUnit;
};

// Each synonym is looked up in four spellings: as listed, padded with blanks, and both again in
// upper case. A synonym added here must therefore mean the same unit in capitals; "t" would fail
// in the tsp row, because "T" is a tablespoon.
TEST(RestoreUnits, EverySynonymGivesItsRulesUnitAndWeight) {
  const Rule rules[] = {
      {{"lb", "lbs", "pounds", "pound"}, "lb", UnitWeight::Pounds, 1},
      {{"oz", "oz.", "ounces", "ounce"}, "oz", UnitWeight::Pounds, 0.0625},
      {{"gallons", "gals", "gal", "gallon"}, "Gal", UnitWeight::Pounds, 8},
      {{"quarts", "quart", "qt", "qts"}, "Qt", UnitWeight::Pounds, 2},
      {{"kilograms", "kilos", "kilo", "kilogram", "kg(s)", "kg"}, "kg", UnitWeight::Pounds, 2.21},
      {{"grams", "gram", "gm", "gm(s)", "g"}, "gm", UnitWeight::Pounds, 0.0022},
      {{"each", "ea."}, "Ea.", UnitWeight::None, 0},
      {{"litres", "litre", "liter", "liters", "l", "ls"}, "litres", UnitWeight::Pounds, 2.11},
      {{"millilitre", "ml", "millilitres", "mls", "milliliters", "milliliter"}, "ml", UnitWeight::Pounds, 0.00211},
      {{"tsp", "teaspoon", "teaspoons", "tsps"}, "tsp", UnitWeight::Pounds, 0.0104},
      {{"tbsp", "tablespoons", "tablespoon", "tbsps"}, "tbsp", UnitWeight::Pounds, 0.03125},
      {{"fl. oz", "fluid ounces", "fluid ounce", "fl oz", "fl. oz."}, "fl. oz", UnitWeight::Pounds, 0.0625},
      {{"cups", "c", "cup"}, "Cups", UnitWeight::Pounds, 0.5},
      {{"pints", "pt", "pts", "p"}, "Pints", UnitWeight::Pounds, 1},
  };
  for (const Rule& rule : rules)
    for (const char* synonym : rule.synonyms) {
      for (const std::string& word : {std::string(synonym), "  " + std::string(synonym) + " "}) {
        SCOPED_TRACE("\"" + word + "\"");
        std::string upper = word;
        // The cast to unsigned char keeps std::toupper defined for a char with a negative value.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& given : {word, upper}) {
          const ReaderUnit unit = UnitForMeasure(given, true);
          EXPECT_EQ(unit.word, rule.unit);
          EXPECT_EQ(unit.weight, rule.weight);
          if (rule.weight == UnitWeight::Pounds) {
            EXPECT_DOUBLE_EQ(unit.poundsPerUnit, rule.poundsPerUnit);
          }
        }
      }
    }
}

// Covers the words outside the rules, then the rounding of the stored weights.
TEST(RestoreUnits, EmptyAndUnknownWordsAndWorkedWeights) {
  const ReaderUnit eggs = UnitForMeasure("", true);
  EXPECT_EQ(eggs.word, "Ea.");
  // A missing word counts as "Ea." but still gets a yield of "0", whatever the quantity; the word
  // "each" at the end of this test gets none. The unit's word alone doesn't tell the two apart.
  EXPECT_EQ(StaticWeightOf(eggs, 2).yield, "0");
  EXPECT_EQ(StaticWeightOf(eggs, 2).yieldMetric, ".00");
  // With false as the second argument an empty word stays empty instead of becoming "Ea.".
  EXPECT_EQ(UnitForMeasure("", false).word, "");
  // Every spelling the unit key knows is its unit ("T" a tablespoon, "t" a
  // teaspoon); a word it doesn't know is kept lower-cased, without weight.
  struct Spelled {
    const char* word;
    const char* unit;
    const char* yield;
  };
  // The quantity is 3 for each word, so case shows in the yield: "T" gives 3 * 0.03125 = 0.09375,
  // ".09", and "t" gives 3 * 0.0104 = 0.0312, ".03".
  for (const Spelled& w : {Spelled{"Lb.", "lb", "3.00"}, {"fl.oz", "fl. oz", ".19"}, {"T", "tbsp", ".09"},
                           {"t", "tsp", ".03"}, {"Tbs", "tbsp", ".09"}, {"Cloves", "cloves", "0"}}) {
    SCOPED_TRACE(w.word);
    const ReaderUnit unit = UnitForMeasure(w.word, true);
    EXPECT_EQ(unit.word, w.unit);
    EXPECT_EQ(StaticWeightOf(unit, 3).yield, w.yield);
  }
  struct Worked {
    double quantity;
    const char* word;
    const char* yield;
    const char* metric;
  };
  // The metric figures follow from the yield already rounded, times 0.45: 3 oz is 0.1875, stored
  // as ".19", and 0.19 * 0.45 = 0.0855 gives ".09", where the unrounded 0.1875 would give ".08". A
  // quantity of 0 in a weighed unit is ".00", not "0".
  const Worked worked[] = {{2, "lb", "2.00", ".90"},     {3, "oz", ".19", ".09"},     {12, "oz", ".75", ".34"},
                           {1, "gallon", "8.00", "3.60"}, {5, "kg", "11.05", "4.97"}, {100, "g", ".22", ".10"},
                           {2, "litres", "4.22", "1.90"}, {300, "ml", ".63", ".28"},  {3, "tbsp", ".09", ".04"},
                           {4, "fl oz", ".25", ".11"},    {0, "lb", ".00", ".00"}};
  for (const Worked& w : worked) {
    SCOPED_TRACE(w.word);
    const StaticWeight weight = StaticWeightOf(UnitForMeasure(w.word, true), w.quantity);
    EXPECT_EQ(weight.yield, w.yield);
    EXPECT_EQ(weight.yieldMetric, w.metric);
  }
  const StaticWeight each = StaticWeightOf(UnitForMeasure("each", true), 4);
  EXPECT_FALSE(each.yield);
  EXPECT_FALSE(each.yieldMetric);
}

}  // namespace
}  // namespace kelvaro
