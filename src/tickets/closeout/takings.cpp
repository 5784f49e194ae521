// The close-out takings arithmetic on the two-decimal texts.
#include "tickets/closeout/takings.h"

#include <algorithm>
#include <cmath>

#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Reduces the takings grid to the close-out's figures, compares two readings of the same grid, and
// words the question put when the cash handed in differs from the cash due. Amounts pass between
// steps as text: Money rounds a sum to a two-decimal text and V reads it back for the next sum.
// ComputeTakings therefore works in a fixed order, first the sums over the rows, then the figures
// derived from them, and last the cents taken from the finished texts.
std::string Money(double d) { return MoneyText(Variant(d)); }
double V(const std::string& text) { return LeadingNumber(text); }
// A two-decimal figure in cents.
std::int64_t Cents(const std::string& figure) { return std::llround(V(figure) * 100); }

// The amount of a grid cell: nothing for a text that is not a number.
std::optional<double> CellAmount(std::string_view cell) {
  const std::string_view t = TrimmedView(cell);
  // A plain decimal, as the cells' amounts are, reads the same either way.
  if (const std::optional<double> plain = PlainDecimal(t)) return plain;
  // ParseNumber has to accept the whole text first, because LeadingNumber alone gives no sign that
  // a cell was not a number.
  if (t.empty() || !ParseNumber(t)) return std::nullopt;
  return LeadingNumber(t);
}

}  // namespace

bool TakingsRow::refund() const { return TrimmedView(payMethod) == "Refund"; }

// Returns on the first difference found, so the caller gets one row's name and not a list. A row
// that has gone is reported as "changed", like one whose state or refund amount differs; the other
// cells are not compared.
std::optional<std::string> TakingsChange(const std::vector<TakingsRow>& read, const std::vector<TakingsRow>& now) {
  // The invoice alone does not identify a row: a ticket and its refund can carry the same number,
  // so the kind is compared too.
  auto same = [](const TakingsRow& a, const TakingsRow& b) { return a.refund() == b.refund() && a.invoice == b.invoice; };
  auto named = [](const TakingsRow& r, const char* what) {
    return std::string(r.refund() ? "Refund " : "Ticket ") + r.invoice + " was " + what;
  };
  // A row added first: a refund added also changes its ticket's standing.
  for (const TakingsRow& n : now)
    if (std::none_of(read.begin(), read.end(), [&](const TakingsRow& r) { return same(r, n); })) return named(n, "added");
  for (const TakingsRow& r : read) {
    const auto found = std::find_if(now.begin(), now.end(), [&](const TakingsRow& n) { return same(r, n); });
    if (found == now.end() || found->readAs != r.readAs || found->refundCents != r.refundCents)
      return named(r, "changed");
  }
  return std::nullopt;
}

std::string ShortSaleType(std::string saleType) {
  // The prefix is itself seven characters long, so resize can only shorten here: "Dine-IN 12"
  // becomes "Dine-IN".
  if (saleType.starts_with("Dine-IN")) saleType.resize(7);
  return saleType;
}

std::optional<double> StoredMileageRate(std::string_view text) {
  if (BlankTrimmed(text).empty()) return std::nullopt;
  const std::optional<double> rate = EntryAmount(text);
  // The missing rate is tested first, so *rate is read only when there is a value.
  if (!rate || !MoneyRangeRefusal("Mileage", *rate).empty())
    throw RuntimeError(err::kTypeMismatch, "Type mismatch: Mileage holds \"" + std::string(text) +
                                               "\", which is not an amount between 0.00 and 9,999,999.99.");
  return rate;
}

// Changes the rows it is given. They must still say "Bill Later" on entry, since a row already
// renamed to "Pending" matches no entry of kSums and would be left out of the pending figure.
TakingsFigures ComputeTakings(std::vector<TakingsRow>& rows, const std::string& bank,
                              std::optional<double> mileageRate, const std::optional<std::string>& cashDrops) {
  TakingsFigures f;
  f.bank = bank;
  f.mileage = mileageRate ? MoneyText(Variant(*mileageRate)) : "";
  struct Sum {
    std::string_view payMethod;
    std::string TakingsFigures::*figure;
  };
  static const Sum kSums[] = {{"Cash", &TakingsFigures::cash},
                              {"Credit Card", &TakingsFigures::credit},
                              {"Check", &TakingsFigures::checks},
                              {"Bill Later", &TakingsFigures::pending},
                              {"Refund", &TakingsFigures::refund}};
  long long deliveries = 0;
  double cashRefunds = 0;
  for (TakingsRow& row : rows) {
    // Cash refunds are summed apart as well as in the refund figure below, because they come off
    // the cash to collect and the rest comes off the total.
    if (row.payMethod == "Refund" && TrimmedView(row.refundMethod) == "Cash")
      if (const std::optional<double> amount = CellAmount(row.total)) cashRefunds = V(Money(cashRefunds + *amount));
    for (const Sum& s : kSums) {
      if (row.payMethod != s.payMethod) continue;
      // Renamed only after the comparison has matched; the break below then ends the search. A pay
      // method not in the table adds to no figure.
      if (row.payMethod == "Bill Later") row.payMethod = "Pending";
      if (const std::optional<double> amount = CellAmount(row.total))
        f.*s.figure = Money(V(f.*s.figure) + *amount);
      break;
    }
    // Counts the delivery even when its total is not a number.
    if (row.saleType == "Delivery" && row.payMethod != "Refund") ++deliveries;
  }
  f.totalDel = std::to_string(deliveries);
  if (cashDrops) f.totalCashdrop = MoneyText(Variant(*cashDrops));
  f.credit = MoneyText(Variant(f.credit));
  f.cash = MoneyText(Variant(f.cash));
  f.checks = MoneyText(Variant(f.checks));
  f.bank = Money(V(f.bank));
  f.totalMileage = Money(V(f.mileage) * V(f.totalDel));
  // With cash 200.00, drops 50.00, mileage 3.42 and cash refunds 10.00 this gives 136.58.
  f.collectCash = Money(V(f.cash) - (V(f.totalCashdrop) + V(f.totalMileage)) - cashRefunds);
  f.totalCash = f.collectCash;
  f.total = Money(V(f.bank) + V(f.totalCash) + V(f.credit) + V(f.checks));
  // Only refunds not paid in cash are left to take off. With bank 100.00, the 136.58 above, credit
  // 80.00 and refunds of 25.00, 10.00 of them cash, the total goes from 316.58 to 301.58.
  f.total = Money(V(f.total) - (V(f.refund) - cashRefunds));
  f.theTotal = f.total;
  f.pending = MoneyText(Variant(f.pending));
  // Taken last, from the final texts. Cents rounds because a product such as 301.58 * 100 may fall
  // just under the whole number, and truncation would lose a cent.
  f.bankCents = Cents(f.bank);
  f.totalCents = Cents(f.total);
  f.pendingCents = Cents(f.pending);
  return f;
}

std::optional<std::string> ShortOverPrompt(double due, double handedIn, const std::string& currency) {
  const long long dueCents = decimal::toCents(due);
  const long long inCents = decimal::toCents(handedIn);
  if (dueCents == inCents) return std::nullopt;
  const double diff = static_cast<double>(dueCents > inCents ? dueCents - inCents : inCents - dueCents) / 100.0;
  const std::string amount = currency + " " + Money(diff) + ", Continue With Employee Close Out ?";
  return dueCents > inCents ? "Employee Cash Is Short By : " + amount : "Employee Has A Cash Balance Of : " + amount;
}

}  // namespace kelvaro
