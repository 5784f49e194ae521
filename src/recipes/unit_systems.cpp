// The two conversion tables and the recipe rewrite.
#include "recipes/unit_systems.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "recipes/recipe_records.h"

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

std::optional<UnitSystem> YieldSystem(const std::string& yieldType) {
  for (const UnitSystem system : {UnitSystem::US, UnitSystem::Metric})
    for (const char* kept : (system == UnitSystem::US ? kUSMeasures : kMetricMeasures).kept)
      if (yieldType == kept) return system;
  return std::nullopt;
}

namespace {

constexpr const char* kLineColumns[] = {"ingredientid", "Static", "staticunits"};
constexpr const char* kYieldColumns[] = {"ID", "YieldType"};
constexpr const char* kLinesSql = "SELECT ingredientid, Static, staticunits FROM tblingredients WHERE RecipeID = ?1";

}  // namespace

// The recipe's lines and yield measure are read before the lock (on a
// server in one exchange), and the writes queued with plain marks, each
// meeting its field. Under the lock the lines and the measure are checked
// to stand as read, with the writes (on a server in the exchange of the
// commit), and read again while they changed meanwhile.
std::string ConvertRecipeUnits(Database& db, std::int64_t recipeId, UnitSystem system) {
  const Params recipe = {Variant(recipeId)};
  std::string yieldType;
  std::vector<std::vector<Variant>> lines, recipes;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database& d) {
    lines.clear();
    recipes.clear();
    Prefetch(d, kLinesSql, recipe);
    d.forEachRowView("SELECT ID, YieldType FROM tblrecipedetails WHERE ID = ?1", recipe,
                     [&](const Database::RowView& r) { recipes.push_back({r[0], r[1]}); });
    d.forEachRowView(kLinesSql, recipe, [&](const Database::RowView& r) { lines.push_back({r[0], r[1], r[2]}); });
    yieldType = ConvertedYieldType(system, recipes.empty() ? "" : recipes[0][1].toTextOrEmpty());
  };
  plan.write = [&](Database& d) {
    Params linesParams, yieldParams;
    CheckStands(d, RowsStandSql("tblingredients", kLineColumns, "RecipeID = ?", recipe, lines, linesParams),
                linesParams);
    CheckStands(d, RowsStandSql("tblrecipedetails", kYieldColumns, "ID = ?", recipe, recipes, yieldParams),
                yieldParams);
    for (const std::vector<Variant>& line : lines) {
      ShownQuantity shown = ConvertEntered(system, line[1], line[2].toTextOrEmpty());
      // A line without a unit keeps none.
      const Variant units = line[2].isNull() && shown.units.empty() ? Variant() : Variant(shown.units);
      const RowWriteReason reason("checks as read in its transaction: the lines checked as read under the lock.");
      QueueWrite(d, "UPDATE tblingredients SET Quantity = ?, Units = ? WHERE ingredientid = ?",
                 {std::move(shown.quantity), units, line[0]});
    }
    SaveYieldType(d, recipeId, yieldType);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    throw RuntimeError(err::kChangedMeanwhile,
                       "The recipe's lines were changed at another terminal while they were read: nothing was "
                       "stored. Choose the units again to convert them as they now stand.",
                       "Converting Units");
  return yieldType;
}

}  // namespace kelvaro
