// Line costs, preparation hours and whole percentages.
#include "recipes/costing_rules.h"

#include <cmath>

#include "core/unit_words.h"
#include "menu/item_units.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

bool IsWeightUnit(std::string_view unit) { return unit == "lb" || unit == "oz" || unit == "kg" || unit == "gm"; }

}  // namespace

double GetLineCost(std::string_view itemUnit, std::string_view lineUnit, std::string_view itemCost,
                   std::string_view baseQuantity, std::string_view yield, UnitTable table,
                   const std::optional<ItemPack>& pack) {
  const std::string item = UnitKey(itemUnit);
  const std::string line = UnitKey(lineUnit);
  const auto times = [&](double divisor) {
    const auto cost = ParseNumber(itemCost);
    const auto quantity = ParseNumber(baseQuantity);
    if (!cost || !quantity) return 0.0;
    return *quantity * (*cost / divisor);
  };
  if (item == line) return times(1);
  // A line in a piece of the item's pack (an each of a Case of 24, a lb of a
  // "50 lb" Bag) costs its share of the pack, with or without a weight.
  if (const auto share = PieceShare(item, line, pack)) return times(1 / *share);
  // The stored yield is the weight rounded to hundredths of a pound: a
  // weight line is costed from its own quantity and unit instead (1 gm
  // yields 0.00 lb and still costs), any other line without a weight costs
  // nothing.
  const auto weight = ParseNumber(yield);
  if (weight && *weight == 0 && !IsWeightUnit(line)) return 0;
  const auto factor = ConversionFactor(item, line, table == UnitTable::NewRecipe);
  return factor ? times(*factor) : 0;
}

std::string PrepTimeHours(std::string_view typed) {
  const auto value = ParseNumber(typed);
  if (!value || *value < 0) return "0";
  const double r = Round(*value, 2);
  const double hours = std::trunc(r);
  // The two decimals as whole minutes: 1.45 - 1 is 0.4499... in binary.
  const double minutes = std::round((r - hours) * 100);
  return FormatNumber(hours + minutes / 60, "###.00");
}

std::int64_t WholePercent(double yield, double mainWeight) {
  return static_cast<std::int64_t>(Round(yield * (100 / mainWeight)));
}

}  // namespace kelvaro
