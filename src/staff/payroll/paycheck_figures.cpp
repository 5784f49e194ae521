// The paycheck's arithmetic in cents.
#include "staff/payroll/paycheck_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

long long CentsOf(std::string_view text) {
  // A stored plain number ("960", "12.5") is read directly; any other text
  // by the leading-number rule.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty() && text.front() != '-' &&
      std::isfinite(value))
    return CentsOfValue(value);
  return CentsOfValue(LeadingNumber(text));
}

long long CentsOfValue(double value) {
  const double cents = value * 100.0;
  if (std::fabs(cents) < 1e11) {
    const double whole = std::nearbyint(cents);
    if (std::fabs(cents - whole) < 1e-6) return static_cast<long long>(whole);
  }
  return decimal::toCents(value);
}

std::optional<double> TypedNumber(std::string_view text, bool percentAllowed) {
  std::string_view t = BlankTrimmed(text);
  if (percentAllowed && !t.empty() && t.back() == '%') t = BlankTrimmed(t.substr(0, t.size() - 1));
  if (t.empty()) return 0.0;
  const std::optional<double> value = EntryAmount(t);
  if (!value || std::fabs(*value) > 1e12) return std::nullopt;
  return value;
}

long long TaxCents(long long grossCents, double percent) {
  return decimal::toCents(static_cast<double>(grossCents) / 100.0 * (percent / 100.0));
}

long long IncomeTaxCents(double gross, double subtract, double percent) {
  return std::max(0LL, decimal::toCents((gross - subtract) * (percent / 100.0)));
}

PaycheckAmounts ComputePaycheck(long long payCents, long long tipCents,
                                const std::array<std::optional<double>, 5>& percents,
                                const std::array<long long, 5>& shownTaxes, long long incomeTaxCents,
                                long long fixedTotalCents) {
  PaycheckAmounts a;
  a.pay = payCents;
  a.tips = tipCents;
  a.gross = payCents + tipCents;
  a.incomeTax = incomeTaxCents;
  a.fixedTotal = fixedTotalCents;
  a.net = a.gross - incomeTaxCents - fixedTotalCents;
  for (std::size_t n = 0; n < 5; ++n) {
    a.taxes[n] = percents[n] ? TaxCents(a.gross, *percents[n]) : shownTaxes[n];
    a.net -= a.taxes[n];
  }
  return a;
}

}  // namespace kelvaro
