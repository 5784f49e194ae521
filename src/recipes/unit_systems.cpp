// The two conversion tables and the recipe rewrite.
#include "recipes/unit_systems.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "inventory/item_list_procedures.h"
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

// The line's columns the conversion rests on.
constexpr RecipeLineColumns kConverted{RecipeLineColumn::Static, RecipeLineColumn::StaticUnits};
const std::string& LinesSql() {
  static const std::string sql = RecipeLineRowOf(kConverted).selectSql("RecipeID = ?1");
  return sql;
}

}  // namespace

// The recipe's lines and yield measure are read before the lock (on a
// server in one exchange), and the writes queued with plain marks, each
// meeting its field. Under the lock the lines and the measure are checked
// to stand as read, with the writes (on a server in the exchange of the
// commit), and read again while they changed meanwhile.
ToldOutcome ConvertRecipeUnits(Database& db, std::int64_t recipeId, UnitSystem system, std::string& yieldType) {
  const Params recipe = {Variant(recipeId)};
  std::vector<LoadedRecipeLine> lines;
  std::optional<RecipeHeader> header;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database& d) {
    lines.clear();
    Prefetch(d, LinesSql(), recipe);
    header = ReadRecipeHeader(d, recipeId);
    d.forEachRow(LinesSql(), recipe,
                 [&](const std::vector<Variant>& r) { lines.push_back(RecipeLineRowOf(kConverted).fromStored(r)); });
    yieldType = ConvertedYieldType(system, header ? header->yieldtype.toTextOrEmpty() : "");
  };
  plan.write = [&](Database& d) {
    Params linesParams;
    CheckStands(d, RecipeLineRowOf(kConverted).rowsStandSql("RecipeID = ?", recipe, lines, linesParams), linesParams);
    for (const LoadedRecipeLine& line : lines) {
      const RecipeLineRow& l = line.asRead();
      ShownQuantity shown = ConvertEntered(system, l.staticAmount, l.staticUnits.toTextOrEmpty());
      // A line without a unit keeps none.
      const Variant units = l.staticUnits.isNull() && shown.units.empty() ? Variant() : Variant(shown.units);
      const RowWriteReason reason("checks as read in its transaction: the lines checked as read under the lock.");
      QueueWrite(d, "UPDATE tblingredients SET Quantity = ?, Units = ? WHERE ingredientid = ?",
                 {std::move(shown.quantity), units, Variant(l.id)});
    }
    // The measure written only while the recipe's header stands as read;
    // changed meanwhile, the try is read and made again as a failed check's.
    if (header && SaveYieldMeasure(d, header->read, yieldType) == WriteOutcome::ChangedElsewhere)
      throw RuntimeError(err::kChangedMeanwhile,
                         "The recipe's yield measure was changed at another terminal while it was read: nothing was "
                         "stored.",
                         "Converting Units");
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The recipe's lines were changed at another terminal while they were read: nothing "
                                "was stored. Choose the units again to convert them as they now stand.",
                                "Converting Units")};
}

}  // namespace kelvaro
