// The units of a menu item's lines: the stored unit word of a typed unit, the
// conversion factors between an item's unit and a line's unit, the cost of
// an attached line, and the unit a stored quantity is shown in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/unit_model.h"
#include "core/text_helpers.h"  // LeadingNumber

namespace kelvaro {

// The stored word of a unit text: its unit's stored spelling
// (StoredUnitSpelling), else its unit key: trimmed and lower-cased, "T" and
// "t" read as "tbsp" and "tsp".
std::string StoredUnitWord(std::string_view unitText);

// The cost of q line units of an item costing c per item unit, rounded to
// four decimals, by the one model of its units (ReadItemUnits: the item's
// own factor, then its pack: 1 each of a Case of 24 at 12.00 costs .50, 2 lb
// of a "50 lb" Bag at 25.00 costs 1.00); 0 for a missing or unreadable cost;
// none when no road leads from the line's unit to the item's. An item
// without a unit counts as in the line's unit.
std::optional<double> AttachedLineCost(double q, std::optional<double> c, const ItemUnitTexts& item,
                                       std::string_view lineUnit);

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
