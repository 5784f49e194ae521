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
// "EA." and "Ea." are all "ea.", "LBS" and "lb" are "lb", "Gal" is "gal"),
// and one key for each kitchen volume word ("cup", "C." and "Cups" are all
// "cups"; likewise "tsp", "tbsp" and "pints").
std::string UnitKey(std::string_view unit);

// The pieces a pack size (an item's or a line's UnitSpec, "24" or "12 pcs")
// counts by the pack size rule (ReadPackSize); none without a number or for
// one that is no plain number ("1,000" is no pack of 1).
std::optional<double> PackSizePieces(std::string_view packSize);

// How many line units make one item unit (both unit keys); none for a pair
// the program's table lacks. The table of a recipe not yet saved
// (newRecipeTable) converts within weights and within volumes only. Volume
// pairs of the kitchen words (cups, tsp, tbsp, pints, fl. oz) convert by the
// kitchen converter's factors in both tables.
std::optional<double> ConversionFactor(std::string_view itemUnit, std::string_view lineUnit,
                                       bool newRecipeTable = false);

// One of an item's Unit by its pack: the pieces it holds and the unit key of
// a piece. An item kept in its own Unit (its ParUnit the same or none) holds
// its pack size a Unit, each piece in the pack's unit word ("50 lb": 50 of
// "lb") or an each ("24", "12 pcs"); any other item's Unit is one each, and
// its ParUnit (the unit key parKey) holds its pack size of its Unit (a Case
// of 30 eggs kept by the each), 0 without one.
struct ItemPack {
  double pieces = 1;
  std::string pieceKey;
  std::string parKey;
  double unitsPerPar = 0;
};
// None for an item kept in its Unit without a pack size above 0.
std::optional<ItemPack> PackOfItemUnit(std::string_view unit, std::string_view parUnit, std::string_view packSize);

// How many of an item's Unit one line unit is when the line is in a piece of
// the item's pack: 1 / the pieces for a line in the piece's own word, through
// the factors within weights and volumes for a line in another weight or
// volume (an oz of the "50 lb" Bag is 1/800 of it); the units its ParUnit
// holds for a line in the ParUnit of an item kept in a pack of its Unit (a
// Case of 30 is 30 each); none otherwise, and for a line in the item's Unit
// itself (both unit keys).
std::optional<double> PieceShare(std::string_view itemUnitKey, std::string_view lineUnitKey,
                                 const std::optional<ItemPack>& pack);

}  // namespace kelvaro
