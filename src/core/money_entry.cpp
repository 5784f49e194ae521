// The money range check.
#include "core/money_entry.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/forms/text_controls.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign) {
  const long long highest = decimal::kMoneyLimitCents;
  const long long lowest = sign == MoneySign::Either ? -highest : 0;
  if (std::fabs(amount) < decimal::kExactAmountLimit) {  // NaN and infinities too are refused
    const long long cents = decimal::toCents(amount);
    if (cents >= lowest && cents <= highest) return {};
  }
  return std::string(field) + " must be between " + (sign == MoneySign::Either ? "-9,999,999.99" : "0.00") +
         " and 9,999,999.99.";
}

std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign) {
  const std::optional<double> amount = TypedAmount(text);
  return MoneyRangeRefusal(field, amount ? *amount : NAN, sign);
}

std::optional<std::int64_t> EmployeeIdEntry(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  if (i == text.size() || !digit(text[i])) return std::nullopt;
  std::int64_t id = 0;
  for (; i < text.size() && (digit(text[i]) || blank(text[i])); ++i) {
    if (blank(text[i])) continue;
    const int d = text[i] - '0';
    if (id > (INT64_MAX - d) / 10) return std::nullopt;
    id = id * 10 + d;
  }
  if (i == text.size()) return id;
  // What would carry the number on: a point or comma, or an exponent.
  const char next = text[i];
  if (next == '.' || next == ',') return std::nullopt;
  if (next == 'e' || next == 'E' || next == 'd' || next == 'D') {
    std::size_t j = i + 1;
    while (j < text.size() && blank(text[j])) ++j;
    if (j < text.size() && (digit(text[j]) || text[j] == '+' || text[j] == '-')) return std::nullopt;
  }
  return id;
}

std::optional<double> EntryAmount(std::string_view text) { return PlainDecimal(BlankTrimmed(text)); }

std::optional<double> TypedAmount(std::string_view text) {
  return BlankTrimmed(text).empty() ? std::optional<double>(0.0) : EntryAmount(text);
}

bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text, MoneySign sign) {
  const std::string refusal = MoneyEntryRefusal(field, text, sign);
  if (refusal.empty()) return true;
  app.dialogs().msgBox(refusal, MsgButtons::OK, "Money Amount");
  return false;
}

bool AcceptMoneyEntries(App& app, std::initializer_list<MoneyBox> boxes) {
  for (const MoneyBox& b : boxes) {
    if (!AcceptMoneyEntry(app, b.field, b.box->text(), b.sign)) {
      b.box->setFocus();
      return false;
    }
  }
  return true;
}

std::string QuantityEntryRefusal(std::string_view field, std::string_view text) {
  if (BlankTrimmed(text).empty() || PlainQuantity(text)) return {};
  return std::string(field) + " must be a number or a fraction, such as 12, 2.5 or 1 1/2.";
}

bool AcceptQuantityEntries(App& app, std::initializer_list<QuantityBox> boxes) {
  for (const QuantityBox& b : boxes) {
    const std::string refusal = QuantityEntryRefusal(b.field, b.box->text());
    if (refusal.empty()) continue;
    app.dialogs().msgBox(refusal, MsgButtons::OK, "Quantity");
    b.box->setFocus();
    return false;
  }
  return true;
}

void RequireMoneyInRange(double amount, std::string_view what) {
  if (MoneyRangeRefusal(what, amount, MoneySign::Either).empty()) return;
  throw RuntimeError(err::kOverflow, "Overflow: the amount " + NumberToText(amount) + " is beyond the money range (" +
                                         std::string(what) + ")");
}

double WholeCents(double amount) { return static_cast<double>(decimal::toCents(amount)) / 100.0; }

std::optional<double> LineQuantity(std::string_view text) {
  const std::optional<double> typed = EntryAmount(text);
  if (!typed) return std::nullopt;
  const double quantity = *typed;
  if (!(quantity > 0 && quantity <= kLargestLineQuantity)) return std::nullopt;
  return quantity;
}

std::optional<double> AcceptQuantityEntry(App& app, std::string_view text) {
  const std::optional<double> quantity = LineQuantity(text);
  if (!quantity) app.dialogs().msgBox(kInvalidQuantity);
  return quantity;
}

}  // namespace kelvaro
