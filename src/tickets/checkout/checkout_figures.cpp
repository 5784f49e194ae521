// Check-out's cents arithmetic.
#include "tickets/checkout/checkout_figures.h"

#include <algorithm>
#include <cmath>

#include "core/money_entry.h"
#include "platform/value/decimal.h"

namespace kelvaro {

// Turns amounts into whole cents for check-out. Typed text is refused when out of range, while
// stored and computed amounts pass through HeldCents, which holds them at the edge.
std::int64_t HeldCents(double amount) {
  // NaN must leave here: std::clamp would hand it on unchanged.
  if (std::isnan(amount)) return 0;
  constexpr double kEdge = decimal::kExactAmountLimit - 1;
  return decimal::toCents(std::clamp(amount, -kEdge, kEdge));
}

std::optional<std::int64_t> EntryCents(std::string_view text) {
  const std::optional<double> amount = TypedAmount(text);
  if (!amount || !MoneyRangeRefusal("", *amount).empty()) return std::nullopt;
  return decimal::toCents(*amount);
}

std::int64_t StoredCents(const Variant& stored) {
  if (stored.isNumber()) return HeldCents(stored.toDouble());
  // Unlike EntryCents, text beyond the money range is held at the edge, not refused.
  if (stored.kind() == Variant::Kind::Text) return HeldCents(TypedAmount(stored.toTextOrEmpty()).value_or(0));
  return 0;
}

std::int64_t PercentOfCents(std::int64_t cents, double percent) {
  return HeldCents(static_cast<double>(cents) / 100.0 * (percent / 100));
}

std::int64_t ChargedTaxCents(std::int64_t subtotal, std::int64_t tax, std::int64_t discount) {
  const std::int64_t goods = subtotal + tax;
  // Keeps the charged part within 0 to goods; the inner max stops the upper bound falling below 0,
  // which std::clamp forbids.
  discount = std::clamp<std::int64_t>(discount, 0, std::max<std::int64_t>(goods, 0));
  if (goods <= 0 || discount == 0) return tax;
  // tax * charged / goods, rounded half away from zero.
  const std::int64_t charged = goods - discount;
  // Doubled so the half can be added in integers: 200 + 16 less 22 gives 6208, then (6208 + 216) /
  // 432 = 14.
  const std::int64_t scaled = 2 * tax * charged;
  return (scaled + (scaled < 0 ? -goods : goods)) / (2 * goods);
}

}  // namespace kelvaro
