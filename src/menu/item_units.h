// The units of a menu item's lines: the stored unit word of a typed unit, the
// conversion factors between an item's unit and a line's unit, the cost of
// an attached line, and the unit a stored quantity is shown in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text_helpers.h"  // LeadingNumber
#include "core/unit_words.h"   // ConversionFactor, ItemPack

namespace kelvaro {

// The stored word of a unit text (already trimmed and lower-cased): "lb",
// "oz", "Gal", "Qt", "kg", "gm", "Ea.", "litres", "ml"; any other text itself.
std::string StoredUnitWord(std::string_view unitText);

// The cost of q line units of an item costing c per item unit, rounded to
// four decimals: q * c for the same unit (units compared by UnitKey), q * (c
// / F) through the table, a line in a piece of the item's pack q * c times
// its share (PieceShare: 1 each of a Case of 24 at 12.00 costs .50, 2 lb of
// a "50 lb" Bag at 25.00 costs 1.00), 0 otherwise and for a missing or unreadable
// cost. A missing item unit counts as the line's unit.
double AttachedLineCost(double q, std::optional<double> c, std::optional<std::string> itemUnit,
                        std::string_view lineUnit, const std::optional<ItemPack>& pack = std::nullopt);

// The quantity and unit a grid shows for a stored line; nullopt for a unit
// the display rules don't know (exact case), which shows FormatFraction of
// the quantity with the unit as stored. quantityText is the stored quantity
// in the pattern "##.00". The unit is one of the rules' own words, which
// live as long as the program.
struct DisplayQuantity {
  std::string quantity;
  std::string_view unit;
};
std::optional<DisplayQuantity> DisplayUnits(std::string_view unit, std::string_view quantityText,
                                            bool smartFractions);
// The same with the number the quantity text reads as already known
// (nullopt: the text is not a number).
std::optional<DisplayQuantity> DisplayUnits(std::string_view unit, std::string_view quantityText,
                                            std::optional<double> quantity, bool smartFractions);

}  // namespace kelvaro
