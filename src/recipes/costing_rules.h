// The computations of recipe costing that read no database: the cost of one
// ingredient line from its item, the preparation time in decimal hours and
// a line's whole percentage of the main ingredient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/unit_model.h"

namespace kelvaro {

// The cost of a line from its item (UnitKeyOf, ReadItemUnits): the base
// quantity times the item's cost of a Unit times the Units one line unit is
// (the item's own factor, then its pack). An empty or non-numeric cost or
// quantity costs 0; none when no road leads from the line's unit to the
// item's: the line can't be costed ("No Cost").
std::optional<double> GetLineCost(const ItemUnitTexts& item, std::string_view lineUnit, std::string_view itemCost,
                                  std::string_view baseQuantity);

// A preparation time typed as hours.minutes (1.45: 1 hour 45 minutes) in
// decimal hours as "###.00" (1.75); "0" for a text that is no number or is
// negative. Minutes are not capped at 59.
std::string PrepTimeHours(std::string_view typed);

// A line's weight as a whole percentage of the main weight: yield x (100 /
// main), halves to the even neighbour.
std::int64_t WholePercent(double yield, double mainWeight);

}  // namespace kelvaro
