// Unit words, the cost rule and the actual cost.
#include "inventory/item_rules.h"

#include <cmath>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "catalog/unit_model.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_upkeep_records.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The largest amount the four-decimal fixed-point amount holds.
constexpr double kLargestAmount = 922337203685477.5807;

// The ParUnit of an item bought by its pack without a word for it.
constexpr const char* kOnePack = "(pack)";

}  // namespace

std::string NormalizeUnitWord(const std::string& typed) {
  return StoredUnitSpelling(typed).value_or(typed);
}

// Both tests run before NumberColumn, which would give Null for blank text and throw for text that
// is no number, so the cost returned here is a number on either path. A typed 0 counts as a number
// and keeps its unit word.
CostAndUnit ApplyCostRule(const std::string& costText, const std::string& unitText) {
  if (!Trim(costText).empty() && ParseNumber(costText)) return {NumberColumn(costText), NormalizeUnitWord(unitText)};
  return {Variant(0.0), "None"};
}

std::string ActualCostUnit(const ItemUnitTexts& item) {
  if (!Trim(item.unit).empty() && LCase(Trim(item.unit)) != "none") return item.unit;
  const std::string word = ReadPackSize(item.unitSpec).word;
  // A pack word with the same unit key as "Ea." comes back in that one spelling; any other word
  // comes back as the pack spells it.
  return word.empty() || UnitKeyOf(word) == UnitKeyOf("Ea.") ? "Ea." : word;
}

ActualCostResult ActualCost(const std::string& unitPriceText, const ItemUnitTexts& item) {
  // A pack that is no plain number ("1,000") says nothing of its pieces.
  if (!ReadPackSize(item.unitSpec).readable) return {};
  // An unreadable price becomes 0 here, so the price test below turns it into "not computed".
  const double price = EntryAmount(unitPriceText).value_or(0);
  // Without a Unit the cost is of a piece of the pack; without a ParUnit
  // the price is of the pack.
  ItemUnitTexts priced = item;
  priced.unit = ActualCostUnit(item);
  if (Trim(priced.parUnit).empty()) priced.parUnit = kOnePack;
  const std::optional<double> perUnit = CostFromUnitPrice(ReadItemUnits(priced), price);
  if (!(price > 0) || !perUnit) return {};
  const double quotient = *perUnit;
  if (!std::isfinite(quotient) || quotient > kLargestAmount) return {true, {}};
  // Rounding comes before the zero test: a quotient of 0.00001 rounds to 0 and gives an empty text
  // with `computed` true.
  const double amount = Round(quotient, 4);
  if (amount == 0) return {true, {}};
  return {true, Format(Variant(amount), "####.00")};
}

// Gathers the changed columns in `written` and stores nothing itself; a figure that can't be
// worked out is left out of the list.
PackFigures ChangedPackFigures(const std::string& itemName, const PackChange& change) {
  PackFigures figures;
  const InventoryItem& stock = change.stock;
  const ItemUnitTexts before{stock.unit.toTextOrEmpty(), stock.parUnit.toTextOrEmpty(), stock.unitSpec.toTextOrEmpty()};
  const PackConversion conversion = ConvertPack(before, change.newPack);
  // Without stock on hand both the refusal and the list stay empty, so the pack may change with no
  // figure converted.
  if (!conversion.unconverted.empty()) {
    if (StoredNumber(stock.onHand) != 0)
      figures.refusal = PackChangeRefusal(itemName, before, change.newPack, conversion.unconverted);
    return figures;
  }
  // This return also comes before the typed boxes are looked at, so a typed price or cost derives
  // nothing when no factor differs from 1.
  if (conversion.countFactor == 1 && conversion.costFactor == 1 && conversion.unitPriceFactor == 1) return figures;
  // The stock as numbers: counts to nine places, as a receipt keeps them.
  const auto count = [&](Variant InventoryItem::*member, bool typed) {
    const Variant& figure = stock.*member;
    if (typed || figure.isNull()) return;
    const std::optional<double> read =
        figure.isNumber() ? std::optional<double>(figure.toDouble()) : ParseNumber(figure.toTextOrEmpty());
    if (!read) return;
    const double converted = Round(*read * conversion.countFactor, 9);
    // The column keeps its kind: with a countFactor of 0.5, a number 7 becomes the number 3.5 and
    // a text "7" the text "3.5".
    figures.written.emplace_back(member, figure.isNumber() ? Variant(converted) : Variant(NumberToText(converted)));
  };
  count(&InventoryItem::onHand, change.countTyped);
  count(&InventoryItem::par, change.parTyped);
  count(&InventoryItem::minQty, change.minTyped);
  if (change.typedCost && change.typedUnitPrice) return figures;
  const ItemUnitModel after = ReadItemUnits({before.unit, before.parUnit, change.newPack});
  const auto price = [&](double value) {
    // Written as a negated comparison so that NaN is dropped along with zero and negative prices.
    if (!(value > 0) || !MoneyRangeRefusal("Unit Price", value).empty()) return;
    const Variant cents(WholeCents(value));
    figures.written.emplace_back(&InventoryItem::unitPrice, cents);
  };
  const auto cost = [&](double value) {
    if (!std::isfinite(value) || !(value < kLargestAmount)) return;
    const Variant rounded(Round(value, 4));
    figures.written.emplace_back(&InventoryItem::cost, rounded);
  };
  if (change.typedUnitPrice) {
    const std::optional<double> typed = EntryAmount(*change.typedUnitPrice);
    if (const std::optional<double> c = typed ? CostFromUnitPrice(after, *typed) : std::nullopt) cost(*c);
  } else if (change.typedCost) {
    const std::optional<double> perCount = after.unitsPerCount();
    // A typed cost of 0.25 at 12 Units per count gives a unit price of 3.00; a blank or unreadable
    // cost counts as 0, which `price` drops.
    if (perCount) price(EntryAmount(*change.typedCost).value_or(0) * *perCount);
  } else {
    // With neither box typed, each stored figure is scaled by its own factor, independently of the
    // other.
    if (conversion.unitPriceFactor != 1) price(StoredNumber(stock.unitPrice) * conversion.unitPriceFactor);
    if (conversion.costFactor != 1 && StoredNumber(stock.cost) != 0)
      cost(StoredNumber(stock.cost) * conversion.costFactor);
  }
  return figures;
}

double ReorderQuantity(const Variant& par, const Variant& onhand) {
  const double p = LeadingNumber(par.toTextOrEmpty());
  const double h = LeadingNumber(onhand.toTextOrEmpty());
  // Par 10 with 4 on hand gives 6, with -2 on hand 10; with 12 on hand the difference of -2 is
  // raised to 0 below.
  const double q = p > 0 && h >= 0 ? p - h : p;
  return q < 0 ? 0 : q;
}

}  // namespace kelvaro
