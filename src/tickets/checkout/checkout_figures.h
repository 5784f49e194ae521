// Check-out's figures in whole cents and the one place their arithmetic is
// done: the ticket's amounts as the sale in progress or the stored ticket
// gives them, the discount, the charge and the restocking fee, and the total
// and change that follow. The window shows them and the payment record
// stores them; no figure is read back from a label.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

// An amount in cents, rounded half away from zero. A figure beyond the
// range of exact cents (a silly typed one) is held at its edge, so the
// window still shows a total while the writers refuse it; no number gives 0.
std::int64_t HeldCents(double amount);
// A money box's amount in cents as FINISH takes it (core/money_entry.h): 0
// for a blank; none for a text it refuses (no plain decimal, beyond the
// money range). Every figure the window shows from a box is read by it, so
// a box FINISH refuses shows no figure.
std::optional<std::int64_t> EntryCents(std::string_view text);
// A stored field's amount in cents: a number as stored, a text as a box
// reads it; 0 for none.
std::int64_t StoredCents(const Variant& stored);

// `percent` of an amount, in cents.
std::int64_t PercentOfCents(std::int64_t cents, double percent);

struct CheckoutFigures {
  std::int64_t subtotal = 0;     // the ticket's amount before tax
  std::int64_t tax = 0;          // its tax
  std::int64_t ticketTotal = 0;  // the sale's total with tax: the base of a typed discount percent
  // The discount's other figure, in hundredths: the amount a typed percent
  // comes to, or the percent of the bill a typed amount is.
  std::int64_t discountWorkedOut = 0;
  std::int64_t total = 0;  // what the ticket charges

  // The bill before any discount: the ticket's amounts and the charge.
  std::int64_t bill(std::int64_t charge) const { return subtotal + tax + charge; }
};

// The tax of what a ticket charged, in cents: a discount taken off the ticket
// (its subtotal and tax together) takes its share of the tax with it, so the
// stored tax matches the total collected. 2.00 + .16 tax less 10 % (.22)
// charges 1.94, of which .14 is tax.
std::int64_t ChargedTaxCents(std::int64_t subtotal, std::int64_t tax, std::int64_t discount);

}  // namespace kelvaro
