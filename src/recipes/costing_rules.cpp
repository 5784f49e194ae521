// Line costs, preparation hours and whole percentages.
#include "recipes/costing_rules.h"

#include <cmath>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

std::optional<double> GetLineCost(const ItemUnitTexts& item, std::string_view lineUnit, std::string_view itemCost,
                                  std::string_view baseQuantity) {
  const std::optional<double> units = ReadItemUnits(item).unitsInLine(lineUnit);
  // Comes before the numbers are looked at: a line with no road to the item's unit gives none even
  // when its cost is empty.
  if (!units) return std::nullopt;
  const auto cost = ParseNumber(itemCost);
  const auto quantity = ParseNumber(baseQuantity);
  if (!cost || !quantity) return 0.0;
  return *quantity * *cost * *units;
}

std::string PrepTimeHours(std::string_view typed) {
  const auto value = ParseNumber(typed);
  if (!value || *value < 0) return "0";
  // Rounded before the split: 1.999 becomes 2 hours 0 minutes, where splitting first would give 1
  // hour 100 minutes.
  const double r = Round(*value, 2);
  const double hours = std::trunc(r);
  // The two decimals as whole minutes: 1.45 - 1 is 0.4499... in binary.
  const double minutes = std::round((r - hours) * 100);
  return FormatNumber(hours + minutes / 60, "###.00");
}

std::int64_t WholePercent(double yield, double mainWeight) {
  // A yield of 1 on a main weight of 8 is 12.5 and gives 12; 3 on 8 is 37.5 and gives 38.
  return static_cast<std::int64_t>(Round(yield * (100 / mainWeight)));
}

}  // namespace kelvaro
