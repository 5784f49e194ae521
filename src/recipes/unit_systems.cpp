// The two conversion tables and the recipe rewrite.
#include "recipes/unit_systems.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "recipes/recipe_rows.h"

namespace kelvaro {

namespace {

struct Conversion {
  const char* from;
  double factor;  // rounded kitchen factors, not the exact ones
  const char* to;
};

// Tablespoons come as "Tbsp" from the ingredient editor and as "tbsp"
// from the importers; both are converted.
constexpr Conversion kToMetric[] = {
    {"lb", 0.45, "kg"},        {"oz", 28.35, "gm"},       {"tsp", 4.93, "ml"},        {"tbsp", 14.79, "ml"},
    {"Tbsp", 14.79, "ml"},     {"fl. oz", 29.57, "ml"},   {"Cups", 0.24, "litres"},   {"Pints", 0.47, "litres"},
    {"Qt", 0.95, "litres"},    {"Gal", 3.79, "litres"},
};

constexpr Conversion kToUS[] = {
    {"kg", 2.2, "lb"}, {"gm", 0.035, "oz"}, {"litres", 1.06, "Qt"}, {"ml", 0.00106, "Qt"},
};

struct Measures {
  const char* kept[2];  // stored again
  const char* other;    // taken by every other measure
};

constexpr Measures kUSMeasures = {{"uswt", "usoz"}, "uswt"};
constexpr Measures kMetricMeasures = {{"metricwt", "metrickg"}, "metrickg"};

}  // namespace

ShownQuantity ConvertEntered(UnitSystem system, const Variant& entered, const std::string& enteredUnits) {
  for (const Conversion& c : system == UnitSystem::US ? std::span<const Conversion>(kToUS)
                                                      : std::span<const Conversion>(kToMetric)) {
    if (enteredUnits != c.from) continue;
    const std::optional<double> value = entered.isNull() ? std::nullopt : ParseNumber(entered.toTextOrEmpty());
    // A line without a number keeps no quantity; its unit still converts.
    return {value ? Variant(*value * c.factor) : Variant(), c.to};
  }
  return {entered, enteredUnits};
}

std::string ConvertedYieldType(UnitSystem system, const std::string& yieldType) {
  const Measures& m = system == UnitSystem::US ? kUSMeasures : kMetricMeasures;
  for (const char* kept : m.kept)
    if (yieldType == kept) return yieldType;
  return m.other;
}

std::string ConvertRecipeUnits(Database& db, std::int64_t recipeId, UnitSystem system) {
  struct Line {
    Variant id, entered, units;
  };
  std::vector<Line> lines;
  db.forEachRowView("SELECT ingredientid, Static, staticunits FROM tblingredients WHERE RecipeID = ?1",
                    {Variant(recipeId)}, [&](const Database::RowView& r) {
                      lines.push_back({r[0], r[1], r[2]});
                    });
  const std::string yieldType = ConvertedYieldType(system, ReadYieldType(db, recipeId));
  Database::Transaction t(db);
  for (const Line& line : lines) {
    ShownQuantity shown = ConvertEntered(system, line.entered, line.units.toTextOrEmpty());
    // A line without a unit keeps none.
    const Variant units = line.units.isNull() && shown.units.empty() ? Variant() : Variant(shown.units);
    db.execute("UPDATE tblingredients SET Quantity = ?1, Units = ?2 WHERE ingredientid = ?3",
               {std::move(shown.quantity), units, line.id});
  }
  SaveYieldType(db, recipeId, yieldType);
  t.commit();
  return yieldType;
}

}  // namespace kelvaro
