// Item valuation, list totals and period labels.
#include "inventory/inventory_valuation.h"

#include <cmath>
#include <cstdint>

#include "core/listing_format.h"
#include "core/text_helpers.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"

namespace kelvaro {
namespace {

constexpr const char* kNotComputed = "0.00";

// "##.00" and "####.00" write the same text.
std::string money(double value) { return MoneyText(Variant(value)); }

}  // namespace

double StoredNumber(const Variant& v) {
  if (v.isNumber()) return v.toDouble();
  return v.isText() ? LeadingNumber(v.asText()) : 0.0;
}

ItemValuation ValueItem(const Variant& unitPrice, const Variant& par, const Variant& onHand) {
  const double p = StoredNumber(unitPrice);
  const double r = StoredNumber(par);
  double q = StoredNumber(onHand);
  if (q < 0) q = 0;
  ItemValuation v;
  v.onHand = NumberToText(q);
  // Stock on hand is worth its price whatever the reorder quantity.
  v.invCost = (p != 0 && q != 0) ? money(p * q) : kNotComputed;
  v.invBudget = (p != 0 && r != 0) ? money(p * r) : kNotComputed;
  return v;
}

ListTotals TotalItemRows(const std::vector<std::pair<std::string, std::string>>& costAndBudget) {
  std::vector<std::pair<std::string_view, std::string_view>> cells(costAndBudget.begin(), costAndBudget.end());
  return TotalItemRows(cells);
}

ListTotals TotalItemRows(std::span<const std::pair<std::string_view, std::string_view>> costAndBudget) {
  ListTotals t;
  if (costAndBudget.empty()) return t;
  // Each running total is kept in whole cents, as the label holding it in
  // "####.00" would be, and written from them: a total of the widest rows
  // has more digits than a double's text keeps.
  auto cents = [](std::string_view cell) { return static_cast<std::int64_t>(std::llround(LeadingNumber(cell) * 100)); };
  std::int64_t c = 0, b = 0;
  for (const auto& [cost, budget] : costAndBudget) {
    c += cents(cost);
    b += cents(budget);
  }
  t.invCost = MoneyText(c);
  t.invBudget = MoneyText(b);
  t.cost = static_cast<double>(c) / 100;
  t.budget = static_cast<double>(b) / 100;
  if (c != 0 && b != 0) {
    t.invPercent = money(100 / static_cast<double>(b) * static_cast<double>(c));
    t.percent = LeadingNumber(t.invPercent);  // to the hundredth, as shown
  }
  return t;
}

std::pair<std::string, std::string> PeriodLabels(int month, int year) {
  return {MonthName(month) + " , " + std::to_string(year),
          std::to_string(month) + std::to_string(year)};
}

}  // namespace kelvaro
