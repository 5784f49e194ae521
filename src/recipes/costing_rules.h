// The computations of recipe costing that read no database: the cost of one
// ingredient line from its item, the preparation time in decimal hours and
// a line's whole percentage of the main ingredient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/unit_words.h"

namespace kelvaro {

// Which unit pairs convert: a saved recipe's lines also convert a weight
// price to a volume line; a recipe being entered converts within weights
// and within volumes only.
enum class UnitTable { StoredRecipe, NewRecipe };

// The cost of a line from its item: the base quantity times the item's cost,
// brought through the unit-pair table when the (lower-cased) units differ.
// A line whose yield reads exactly 0 costs something only in its item's own
// unit or in a weight unit (lb, oz, kg, gm), whose weight the rounded yield
// does not show. Every value is the text read from the rows; an empty or non-numeric
// cost or quantity costs 0.
// Units are compared by UnitKey; a line in a piece of the item's pack costs
// its share of the pack (PieceShare, PackOfItemUnit).
double GetLineCost(std::string_view itemUnit, std::string_view lineUnit, std::string_view itemCost,
                   std::string_view baseQuantity, std::string_view yield, UnitTable table,
                   const std::optional<ItemPack>& pack = std::nullopt);

// A preparation time typed as hours.minutes (1.45: 1 hour 45 minutes) in
// decimal hours as "###.00" (1.75); "0" for a text that is no number or is
// negative. Minutes are not capped at 59.
std::string PrepTimeHours(std::string_view typed);

// A line's weight as a whole percentage of the main weight: yield x (100 /
// main), halves to the even neighbour.
std::int64_t WholePercent(double yield, double mainWeight);

}  // namespace kelvaro
