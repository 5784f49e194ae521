// The stock valuation of the inventory manager's item list: one item row's
// on-hand text, inventory cost and budget, and the totals of the listed rows
// with the inventory percent. The month's saved inventory figures must use
// these over the whole inventory list, not labels a filter may have left.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

// A stored quantity or price as a number: a number as it is, a text by its
// leading number, no value as 0.
double StoredNumber(const Variant& v);

struct ItemValuation {
  std::string onHand;     // the on-hand quantity, a negative one as "0"
  std::string invCost;    // price x on-hand as "##.00" when price and on-hand are non-zero, else "0.00"
  std::string invBudget;  // price x par as "##.00" when price and par are non-zero, else "0.00"
};
// From the stored unit price, par and on-hand values: a number as it is, a
// text by its leading number, no value as 0.
ItemValuation ValueItem(const Variant& unitPrice, const Variant& par, const Variant& onHand);

struct ListTotals {
  std::string invCost = "0", invBudget = "0", invPercent = "0";
  double cost = 0, budget = 0, percent = 0;  // the same as numbers, each to the cent its text shows
};
// The sums of the rows' cost and budget cells as "####.00", rounded to cents
// after every row; the percent as "##.00", or "0" when either total is 0. An
// empty list gives "0" three times.
ListTotals TotalItemRows(const std::vector<std::pair<std::string, std::string>>& costAndBudget);
// The same over cells read in place.
ListTotals TotalItemRows(std::span<const std::pair<std::string_view, std::string_view>> costAndBudget);

// The period labels of a month: "March , 2025" and "32025".
std::pair<std::string, std::string> PeriodLabels(int month, int year);

}  // namespace kelvaro
