// The payment rows' shared rules: the status by pay method, the date's Year
// and Month, the figures' range.
#include "sales/payment_rules.h"

#include <vector>

#include "core/money_entry.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

struct StatusLine {
  const char* method;
  const char* status;
  bool balance, cash, creditc, checks;  // which column carries the total
};

constexpr StatusLine kStatusRule[] = {
    {"Bill Later", "Pending", true, false, false, false},
    {"In-House", "In-House", false, false, false, false},
    {"Cash", "Paid", false, true, false, false},
    {"Credit Card", "Paid", false, false, true, false},
    {"Check", "Paid", false, false, false, true},
};

}  // namespace

std::optional<PaymentStatus> StatusForMethod(std::string_view payMethod, double total) {
  for (const StatusLine& line : kStatusRule) {
    if (payMethod != line.method) continue;
    return PaymentStatus{line.status, line.balance ? total : 0, line.cash ? total : 0, line.creditc ? total : 0,
                         line.checks ? total : 0};
  }
  return std::nullopt;
}

std::pair<std::string, std::string> PaymentYearAndMonth(const std::string& date) {
  const std::vector<std::string> parts = [&] {
    std::vector<std::string> out(1);
    for (char c : date) {
      if (c == '/') out.emplace_back();
      else out.back() += c;
    }
    return out;
  }();
  if (parts.size() != 3) return {};
  return {std::to_string(static_cast<long long>(Val(parts[2]))), std::to_string(static_cast<long long>(Val(parts[0])))};
}

void RequireFiguresInRange(const PaymentFigures& f) {
  const std::pair<const char*, double> figures[] = {
      {"the subtotal", f.subtotal}, {"the discount", f.discount}, {"the tax", f.tax},
      {"the shipping", f.shipping}, {"the total", f.total}};
  for (const auto& [what, amount] : figures) RequireMoneyInRange(amount, what);
  // A ticket or refund row never holds a negative total (nor cash from it).
  if (f.total < 0)
    throw RuntimeError(err::kInvalidProcedureCall,
                       "Invalid procedure call: the total " + NumberToText(f.total) + " is below zero");
}

}  // namespace kelvaro
