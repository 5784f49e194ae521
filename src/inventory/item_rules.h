// The rules by which the item list window turns its edit fields into stored
// values: the unit words, the cost rule and the "Actual Cost" computation.
#pragma once

#include <optional>
#include <string>

#include <vector>

#include "catalog/item_list_records.h"
#include "catalog/unit_model.h"
#include "platform/value/variant.h"

namespace kelvaro {

// The stored unit for the unit list's text: a word of a unit with a stored
// spelling (StoredUnitSpelling: "LBS" gives "lb", "EA." "Ea.") becomes it;
// any other text is kept exactly as typed.
std::string NormalizeUnitWord(const std::string& typed);

// What the save stores for the cost box and the unit list: a numeric cost
// box keeps its number and the unit word; otherwise the cost is 0 and the unit
// "None".
struct CostAndUnit {
  Variant cost;
  std::string unit;
};
CostAndUnit ApplyCostRule(const std::string& costText, const std::string& unitText);

// "Actual Cost" = unit price / the Units one ParUnit holds
// (CostFromUnitPrice: a piece's share of its pack, a Unit that is the pack
// its price), as "####.00", the cost of the item's Unit: without a Unit
// ("None") of a piece of the pack, and without a ParUnit the price is the
// pack's ("Actual Cost = Unit Price / value of (Unit Spec)"). Nothing when the
// price is not above 0 or no plain number, or the pack says nothing of its
// pieces (`computed` false: "1,000" is no pack of 1); an empty text when the
// quotient rounds to 0 at four decimals or is too large (`computed` true:
// the cost box keeps its text and takes the focus).
struct ActualCostResult {
  bool computed = false;
  std::string text;
};
ActualCostResult ActualCost(const std::string& unitPriceText, const ItemUnitTexts& item);
// The Unit the Actual Cost is of: the item's, or without one a piece of its pack.
std::string ActualCostUnit(const ItemUnitTexts& item);
// The tool tip of the buttons that work it out.
inline constexpr const char* kActualCostToolTip = "Actual Cost = Unit Price / value of (Unit Spec)";

// What a change of an item's pack writes, by what each figure counts
// (ConvertPack): the on-hand, Par and Min that count packs go by the goods
// each pack holds, those that count Units stay; the UnitPrice of a pack and
// the Cost of a Unit that is a pack follow the goods. A typed price or cost
// stands and gives the other by the new pack (CostFromUnitPrice); a typed
// count stands. A change no road relates converts nothing and, while stock
// is on hand, is refused naming why (PackChangeRefusal).
struct PackChange {
  InventoryItem stock;  // the item's kStockItemColumns as read
  std::string newPack;
  std::optional<std::string> typedCost, typedUnitPrice;  // the boxes the user changed
  bool countTyped = false, parTyped = false, minTyped = false;
};
struct PackFigures {
  std::string refusal;
  ItemValues written;
};
PackFigures ChangedPackFigures(const std::string& itemName, const PackChange& change);

// The quantity an item is sent to the order list with: par less on hand,
// par alone while on hand is below 0 or par is not above 0, never below 0.
double ReorderQuantity(const Variant& par, const Variant& onhand);

}  // namespace kelvaro
