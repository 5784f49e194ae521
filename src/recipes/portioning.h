// The portioning calculator's arithmetic: how many servings of an amount a
// recipe's yield gives, by the yield's unit caption and the amount's unit,
// and the whole serving count that "Paste Servings" takes over.
#pragma once

#include <string>

namespace kelvaro {

enum class PortionOutcome {
  Portions,     // `portions` holds the count
  Refused,      // a weight against a volume, or the reverse
  NoColumn,     // an empty or unknown yield caption: nothing to work out
  ZeroAmount,   // the amount reads 0: no count can be worked out
};

struct PortionResult {
  PortionOutcome outcome = PortionOutcome::NoColumn;
  double portions = 0;
};

// yieldCaption: Label15 ("lbs (Yield)" ...); unit: the cboUnits entry;
// yield and amount as read from Label13 and txtAmount; perDozen divides the
// count by 12.
PortionResult CountPortions(const std::string& yieldCaption, const std::string& unit, double yield, double amount,
                            bool perDozen);

// The whole part of the count rounded to two decimals (12.75 gives 12,
// 2.999 gives 3).
long long WholeServings(double count);

}  // namespace kelvaro
