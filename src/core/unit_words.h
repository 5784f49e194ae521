// The unit words the system stores: a typed unit ("LBS", "ounce", "each")
// reduced to "lb", "oz", "Gal", "Qt", "kg", "gm", "Ea.", "litres", "ml" and,
// for the item master list, "fl. oz".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The stored word for a unit key (already trimmed and lower-cased); nothing
// when the key is no unit word. The fluid-ounce words count only when asked.
std::optional<std::string> UnitWordFor(std::string_view key, bool withFluidOunces = false);

// The one form in which two unit texts are compared, wherever they were
// stored or typed: the stored word of the trimmed text, lower-cased ("each",
// "EA." and "Ea." are all "ea.", "LBS" and "lb" are "lb", "Gal" is "gal").
std::string UnitKey(std::string_view unit);

// The pieces a pack size (an item's or a line's UnitSpec, "24" or "12 pcs")
// counts by the pack size rule (ReadPackSize); none without a number or for
// one that is no plain number ("1,000" is no pack of 1).
std::optional<double> PackSizePieces(std::string_view packSize);

// The pieces one of an item's Unit holds by its pack: an item kept in its
// own Unit (its ParUnit the same or none) holds its pack size a Unit (a
// Case of 24 holds 24 pieces); any other item's Unit is one piece. None
// for an item kept in its Unit without a pack size above 0.
std::optional<double> PiecesPerItemUnit(std::string_view unit, std::string_view parUnit,
                                        std::optional<double> packSize);

}  // namespace kelvaro
