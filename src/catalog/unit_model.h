// One model of an item's units, read alike by every window that costs a
// line, books or counts stock, or changes a pack.
//
// An item's Unit is one of its word (an lb item's Unit is one pound,
// whatever its pack); its Cost is the price of one Unit. Its UnitSpec is its
// pack: a number of pieces and their word ("50 lb", "24", "12 pcs"). A pack
// of the Unit's kind holds the
// pieces' worth of Units ("800 oz" holds 50 of an lb item); an item whose
// Unit no factor reaches from the pack's pieces ("Bag" with "50 lb") is kept
// by the pack: its Unit is one pack. Its ParUnit is what its on-hand, Par and
// Min count and its UnitPrice is the price of: the Unit itself (its own word
// or none) counts Units, any other word counts packs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The one key by which two unit texts compare: every word the program's
// tables, editors and recipe readers know ("each", "ea", "pcs", "#", "Tbs",
// "fl", "ga") gives its unit's key ("ea.", "lb", "tbsp", "fl. oz", "gal");
// "T" is a tablespoon and "t" a teaspoon, so those keep their letter case,
// while every other word folds it. A word none knows is its trimmed text,
// lower-cased.
std::string UnitKeyOf(std::string_view unit);

// The spelling the item list and the plate lines store a unit in, for any
// word of its unit: "lb", "oz", "Gal", "Qt", "kg", "gm", "Ea.", "litres",
// "ml", "fl. oz" ("LBS" and "#" give "lb", "ea" and "pcs" "Ea."); none for
// a word of another unit or one no table knows.
std::optional<std::string> StoredUnitSpelling(std::string_view unit);

// An SQL condition that the trimmed text of `column` gives the unit key
// `key` (UnitKeyOf, worked by the statement from what stands); its values
// put in `params`.
std::string UnitKeyIsSql(const std::string& column, const std::string& key, std::vector<std::string>& params);

// How many `to` units one `from` unit is (both unit keys): 1 for the same
// key, by the one factor table within and across weights and volumes (a
// pint of water is a pound), used both ways; none where the table has no
// road (a piece and a weight, two piece words).
std::optional<double> UnitFactor(std::string_view fromKey, std::string_view toKey);

struct ItemUnitTexts {
  std::string unit, parUnit, unitSpec;
};

// An item's units as the model reads them.
struct ItemUnitModel {
  std::string unitKey;       // its Unit's key (the ParUnit's when it has no Unit)
  std::string countKey;      // what its on-hand, Par and Min count
  std::optional<double> packPieces;  // the number its pack begins with
  std::string pieceKey;      // the key of a piece of its pack
  bool keptByPack = false;   // its Unit is one pack: no factor reaches it from a piece
  // How many Units one pack holds; none without a pack number above 0.
  std::optional<double> unitsPerPack() const;
  // True when the on-hand, Par and Min count packs, not Units.
  bool countsPacks() const;
  // How many Units one `count` unit (what the on-hand counts) is.
  std::optional<double> unitsPerCount() const;
  // How many of the item's Units one unit of `lineUnit` is: its own factor
  // first, then through a piece of its pack, then its ParUnit as a pack;
  // none where no road reaches (such a line can't be costed or counted).
  std::optional<double> unitsInLine(std::string_view lineUnit) const;
};
ItemUnitModel ReadItemUnits(const ItemUnitTexts& item);

// What a line that can't be costed shows for its cost, in every window and
// print that shows one.
inline constexpr const char* kNoCostShown = "No Cost";

// The Cost of one Unit from the UnitPrice: the price over the Units one
// ParUnit holds (a pack's Units, or 1 for an item that counts Units); none
// for an item that counts packs without a pack number above 0.
std::optional<double> CostFromUnitPrice(const ItemUnitModel& item, double unitPrice);

// What a change of an item's pack does to the figures by what each counts:
// the factor each is multiplied by. A change between packs no road relates
// (a number or word the other can't be counted in) has no factors and says
// why (`unconverted`).
struct PackConversion {
  double countFactor = 1;      // on-hand, Par and Min
  double costFactor = 1;       // Cost, per Unit
  double unitPriceFactor = 1;  // UnitPrice, per ParUnit
  std::string unconverted;     // why the figures can't follow the new pack
};
PackConversion ConvertPack(const ItemUnitTexts& before, const std::string& newPack);
// The refusal of a pack change that can't be converted while stock is on
// hand, naming the item, its stock and both packs.
std::string PackChangeRefusal(const std::string& itemName, const ItemUnitTexts& before, const std::string& newPack,
                              const std::string& why);
inline constexpr const char* kPackChangeTitle = "Pack Change";

}  // namespace kelvaro
