// Unit words, the cost rule and the actual cost.
#include "inventory/item_rules.h"

#include <cmath>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "core/unit_words.h"
#include "inventory/item_list_data.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The largest amount the four-decimal fixed-point amount holds.
constexpr double kLargestAmount = 922337203685477.5807;

}  // namespace

std::string NormalizeUnitWord(const std::string& typed) {
  return UnitWordFor(LCase(Trim(typed)), true).value_or(typed);
}

CostAndUnit ApplyCostRule(const std::string& costText, const std::string& unitText) {
  if (!Trim(costText).empty() && ParseNumber(costText)) return {NumberColumn(costText), NormalizeUnitWord(unitText)};
  return {Variant(0.0), "None"};
}

ActualCostResult ActualCost(const std::string& unitPriceText, const std::string& unitSpecText) {
  const std::optional<double> pieces = PackSizePieces(unitSpecText);
  const double unitSpec = pieces.value_or(0);
  const double price = EntryAmount(unitPriceText).value_or(0);
  if (!(unitSpec > 0 && price > 0)) return {};
  const double quotient = price / unitSpec;
  if (!std::isfinite(quotient) || quotient > kLargestAmount) return {true, {}};
  const double amount = Round(quotient, 4);
  if (amount == 0) return {true, {}};
  return {true, Format(Variant(amount), "####.00")};
}

PackFigures ChangedPackFigures(const PackChange& change) {
  const std::optional<double> oldPieces = PackSizePieces(change.oldPack);
  const std::optional<double> newPieces = PackSizePieces(change.newPack);
  PackFigures figures;
  if (!oldPieces || !newPieces || *oldPieces == *newPieces) return figures;
  figures.onHandFactor = *oldPieces / *newPieces;
  if (change.typedCost && change.typedUnitPrice) return figures;
  if (change.typedUnitPrice) {
    const ActualCostResult cost = ActualCost(*change.typedUnitPrice, change.newPack);
    if (cost.computed && !cost.text.empty()) figures.cost = cost.text;
    return figures;
  }
  const std::optional<double> typedCost = change.typedCost ? EntryAmount(*change.typedCost) : std::nullopt;
  const double pieceCost = change.typedCost ? typedCost.value_or(0) : change.costRead;
  const double price = pieceCost > 0 ? pieceCost * *newPieces
                                     : change.unitPriceRead > 0 ? change.unitPriceRead / *oldPieces * *newPieces : 0;
  if (price > 0 && MoneyRangeRefusal("Unit Price", price).empty()) figures.unitPrice = WholeCents(price);
  return figures;
}

double ReorderQuantity(const Variant& par, const Variant& onhand) {
  const double p = LeadingNumber(par.toTextOrEmpty());
  const double h = LeadingNumber(onhand.toTextOrEmpty());
  const double q = p > 0 && h >= 0 ? p - h : p;
  return q < 0 ? 0 : q;
}

}  // namespace kelvaro
