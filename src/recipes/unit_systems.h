// Converting a recipe's ingredient lines between U.S. and metric units:
// each line's shown quantity and unit (Quantity, Units) worked out afresh
// from the quantity and unit as entered (Static, staticunits), so that
// converting back and forth never drifts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value/variant.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

class Database;

enum class UnitSystem { US, Metric };

struct ShownQuantity {
  Variant quantity;
  std::string units;
};

// The line in the system: a unit of the other system (compared exactly,
// case included) converted by its rounded factor, unrounded; any other unit
// as entered.
ShownQuantity ConvertEntered(UnitSystem system, const Variant& entered, const std::string& enteredUnits);

// The yield measure a recipe takes in the system: its stored weight
// measure of that system again, else pounds or kilograms.
std::string ConvertedYieldType(UnitSystem system, const std::string& yieldType);

// The system whose weight measures hold the yield measure; none for any
// other (a volume, none stored).
std::optional<UnitSystem> YieldSystem(const std::string& yieldType);

// Rewrites every line of the recipe and its yield measure, in one
// transaction; `yieldType` takes the yield measure stored. Changed
// meanwhile on every try, nothing is stored (ChangedElsewhere, with its box).
ToldOutcome ConvertRecipeUnits(Database& db, std::int64_t recipeId, UnitSystem system, std::string& yieldType);

}  // namespace kelvaro
