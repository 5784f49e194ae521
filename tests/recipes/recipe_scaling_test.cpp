// The arithmetic of scaling and converting a recipe: the pound yield at a
// scaled count, the portioning matrix, the pasted serving count and the two
// unit conversion tables.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/value/format.h"
#include "recipes/portioning.h"
#include "recipes/recipe_display.h"
#include "recipes/recipe_window.h"
#include "recipes/unit_systems.h"

namespace kelvaro {
namespace {

// Total / servings x new servings, rounded to two places; 0 where it cannot
// be worked out. Each measure then writes it (16 oz to the pound, a quart
// counted as two pounds).
TEST(ScaledYield, PoundsAtTheNewCount) {
  struct Case {
    const char* total;
    Variant servings, newServings;
    const char* pounds;
  };
  const Case cases[] = {
      {"10", 4, "6", "15"},   {"10", 4, "1.50", "3.75"}, {"10", 3, "1", "3.33"}, {"0", 4, "6", "0"},
      {"", 4, "6", "0"},      {"10", 0, "6", "0"},       {"10", Variant(), "6", "0"}, {"10", "abc", "6", "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaledYieldPounds(c.total, c.servings, c.newServings), c.pounds) << c.total << " " << c.pounds;
  const std::tuple<const char*, const char*, const char*> shown[] = {
      {"uswt", "15.", "lbs (Yield)"}, {"usoz", "240.", "Ounces (Yield)"}, {"usvol", "7.5", "Quarts (Yield)"}};
  for (const auto& [measure, amount, unit] : shown) {
    const YieldDisplay d = ComputeYieldDisplay(measure, ScaledYieldPounds("10", 4, "6"), {});
    EXPECT_EQ(d.amount, amount) << measure;
    EXPECT_EQ(d.unit, unit) << measure;
  }
  EXPECT_EQ(ComputeYieldDisplay("uswt", ScaledYieldPounds("0", 4, "6"), {}).amount, ".");
  // Metric measures add what the grid shows, rounded to whole grams per row.
  const std::vector<GridCells> rows = {{"1  1/2", "kg"}, {"250", "gm"}, {"2  ", "Cups"}};
  EXPECT_EQ(ComputeYieldDisplay("metricwt", "0", rows).amount, "1750");
  EXPECT_EQ(ComputeYieldDisplay("metrickg", "0", rows).amount, "1.75");
  EXPECT_EQ(ComputeYieldDisplay("metricL", "0", {{"500", "ml"}}).amount, "0.5");
  EXPECT_EQ(ComputeYieldDisplay("metricwt", "0", {{".6", "gm"}, {".6", "gm"}, {".6", "gm"}}).amount, "3");
  EXPECT_EQ(ComputeYieldDisplay("metricL", "0", {{"2  ", "Cups"}}).amount, "");
}

struct PortionCase {
  const char* yieldCaption;
  const char* unit;
  double yield, amount;
  bool dozen;
  PortionOutcome outcome;
  const char* shown;  // the count in "####.##"
};

// The matrix by yield caption and amount unit, with its refusals; ounces
// count as pounds over 16, litres as millilitres.
TEST(Portioning, CountsServingsByTheMatrix) {
  using O = PortionOutcome;
  const PortionCase cases[] = {
      {"lbs (Yield)", "Ounces", 10, 6, false, O::Portions, "26.67"},
      {"lbs (Yield)", "Ounces", 10, 4, false, O::Portions, "40."},
      {"lbs (Yield)", "Ounces", 10, 2, true, O::Portions, "6.67"},
      {"lbs (Yield)", "Kilograms", 12, 0.5, false, O::Portions, "10.86"},
      {"lbs (Yield)", "Grams", 10, 100, false, O::Portions, "45.25"},
      {"ml (Yield)", "Cups", 1000, 1, false, O::Portions, "4.23"},
      {"Quarts (Yield)", "Millilitres", 2, 250, false, O::Portions, "7.6"},
      {"Quarts (Yield)", "Fluid Ounces", 2, 8, false, O::Portions, "8."},
      {"Quarts (Yield)", "Gallons", 8, 1, false, O::Portions, "2."},
      {"grams (Yield)", "Kilograms", 500, 0.25, false, O::Portions, "2."},
      {"kg (Yield)", "Grams", 1.5, 150, false, O::Portions, "10."},
      {"kg (Yield)", "Pounds", 1, 1, false, O::Portions, "2.2"},
      {"Ounces (Yield)", "Ounces", 160, 4, false, O::Portions, "40."},
      {"Litres (Yield)", "Millilitres", 1.5, 250, false, O::Portions, "6."},
      {"lbs (Yield)", "Pounds", 0, 1, false, O::Portions, "."},
      {"lbs (Yield)", "Cups", 10, 1, false, O::Refused, ""},
      {"ml (Yield)", "Grams", 10, 1, false, O::Refused, ""},
      {"lbs (Yield)", "Ounces", 10, 0, false, O::ZeroAmount, ""},
      {"", "Pounds", 10, 1, false, O::NoColumn, ""},
      {"lbs (Yield)", "", 10, 1, false, O::NoColumn, ""},
  };
  for (const PortionCase& c : cases) {
    const PortionResult r = CountPortions(c.yieldCaption, c.unit, c.yield, c.amount, c.dozen);
    EXPECT_EQ(r.outcome, c.outcome) << c.yieldCaption << " " << c.unit;
    if (c.outcome == O::Portions) {
      EXPECT_EQ(FormatNumber(r.portions, "####.##"), c.shown) << c.yieldCaption << c.unit;
    }
  }
}

// The whole part of the count at two places.
TEST(Portioning, PastedCountIsTheWholePart) {
  const std::pair<double, long long> cases[] = {{12.75, 12}, {12.25, 12}, {1, 1}, {2.999, 3}, {7.6, 7}, {7.4, 7}};
  for (const auto& [count, whole] : cases) EXPECT_EQ(WholeServings(count), whole) << count;
}

struct ConversionCase {
  UnitSystem system;
  Variant entered;
  const char* units;
  Variant quantity;
  const char* shown;
};

// Every conversion starts from the entered amount; units of the target
// system, counts and words that differ in any character come back as
// entered.
TEST(UnitSystems, ConvertsByTheTables) {
  using S = UnitSystem;
  const ConversionCase cases[] = {
      {S::Metric, 2, "lb", 0.9, "kg"},           {S::Metric, 16, "oz", 16 * 28.35, "gm"},
      {S::Metric, 3, "tsp", 3 * 4.93, "ml"},     {S::Metric, 2, "tbsp", 2 * 14.79, "ml"},
      {S::Metric, 2, "Tbsp", 2 * 14.79, "ml"},   {S::Metric, 1, "fl. oz", 29.57, "ml"},
      {S::Metric, 1, "Cups", 0.24, "litres"},    {S::Metric, 2, "Pints", 2 * 0.47, "litres"},
      {S::Metric, 1, "Qt", 0.95, "litres"},      {S::Metric, 1, "Gal", 3.79, "litres"},
      {S::Metric, 5, "kg", 5, "kg"},             {S::Metric, 3, "Ea.", 3, "Ea."},
      {S::Metric, 1, "cups", 1, "cups"},         {S::Metric, 1, "lbs", 1, "lbs"},
      {S::US, 2, "kg", 2 * 2.2, "lb"},           {S::US, 250, "gm", 250 * 0.035, "oz"},
      {S::US, 1.5, "litres", 1.5 * 1.06, "Qt"},  {S::US, 500, "ml", 500 * 0.00106, "Qt"},
      {S::US, 3, "Cups", 3, "Cups"},             {S::US, 2, "lb", 2, "lb"},
      {S::US, 2, "KG", 2, "KG"},                 {S::US, 4, "", 4, ""},
      {S::US, Variant(), "kg", Variant(), "lb"},
  };
  for (const ConversionCase& c : cases) {
    const ShownQuantity shown = ConvertEntered(c.system, c.entered, c.units);
    EXPECT_EQ(shown.units, c.shown) << c.units;
    EXPECT_EQ(shown.quantity.isNull(), c.quantity.isNull()) << c.units;
    if (!c.quantity.isNull()) {
      EXPECT_DOUBLE_EQ(shown.quantity.toDouble(), c.quantity.toDouble()) << c.units;
    }
  }
}

// A weight measure of the system is kept; every other measure takes pounds
// or kilograms.
TEST(UnitSystems, YieldMeasureOfTheSystem) {
  const std::tuple<UnitSystem, const char*, const char*> cases[] = {
      {UnitSystem::Metric, "metricwt", "metricwt"}, {UnitSystem::Metric, "metrickg", "metrickg"},
      {UnitSystem::Metric, "metricL", "metrickg"},  {UnitSystem::Metric, "uswt", "metrickg"},
      {UnitSystem::Metric, "", "metrickg"},         {UnitSystem::US, "usoz", "usoz"},
      {UnitSystem::US, "uswt", "uswt"},             {UnitSystem::US, "usvol", "uswt"},
      {UnitSystem::US, "metricwt", "uswt"},
  };
  for (const auto& [system, before, after] : cases) EXPECT_EQ(ConvertedYieldType(system, before), after) << before;
}

class RecipeConversion : public ::testing::Test {
 protected:
  RecipeConversion() {
    PrepareSystem(t.app());
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (1, '1', 'soup', 4, "
                   "'usvol')");
    t.db().execute(
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Static, Units, staticunits, Ingredients) VALUES "
        "(1, 1, 2, 2, 'lb', 'lb', 'beef'), (0, 1, 3, 3, 'oz', 'oz', 'stray')");
  }
  RecipeWindow& window() { return dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2")); }
  std::string lines() {
    return t.db().scalar("SELECT group_concat(Quantity || ' ' || Units, ', ') FROM tblingredients").toTextOrEmpty();
  }
  testing::ShopApp t;
};

// With no recipe chosen in the list, a conversion changes no line (stray
// lines of no recipe included) and no yield measure.
TEST_F(RecipeConversion, WithoutARecipeNothingChanges) {
  RecipeWindow& w = window();
  w.lstRecipeList.setListIndex(-1);
  w.Option2.setValue(true);
  EXPECT_EQ(lines(), "2.0 lb, 3.0 oz");
  EXPECT_EQ(t.db().scalar("SELECT YieldType FROM tblrecipedetails").toTextOrEmpty(), "usvol");
}

// The lines and the yield measure of the recipe are written together: a
// failing yield write leaves every line as it was.
TEST_F(RecipeConversion, LinesAndMeasureInOneTransaction) {
  t.db().execute(
      "CREATE TRIGGER refuse BEFORE UPDATE OF YieldType ON tblrecipedetails BEGIN SELECT RAISE(ABORT, 'no'); END");
  std::string measure;
  EXPECT_ANY_THROW(ConvertRecipeUnits(t.db(), 1, UnitSystem::Metric, measure));
  EXPECT_EQ(lines(), "2.0 lb, 3.0 oz");
  t.db().execute("DROP TRIGGER refuse");
  EXPECT_EQ(ConvertRecipeUnits(t.db(), 1, UnitSystem::Metric, measure).outcome, WriteOutcome::Stored);
  EXPECT_EQ(measure, "metrickg");
  EXPECT_EQ(lines(), "0.9 kg, 3.0 oz");
}

}  // namespace
}  // namespace kelvaro
