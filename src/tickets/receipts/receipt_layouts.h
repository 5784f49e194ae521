// The two customer receipts: the full page and the narrow 33-character
// receipt for a receipt printer. Both print from a ReceiptData gathered
// from the check-out window, its item grid, the sales screen, the settings
// and the ticket's rows, in "Courier New" with fixed-width columns: text is
// cut to its column, numbers are padded to theirs and never cut.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/variant.h"
#include "tickets/checkout/payment_records.h"

namespace kelvaro {

class Printer;

// A line as the ticket's grid holds it: its text, its price as shown and
// its quantity as stored, its total and tax in cents and its tax mark.
struct ReceiptItem {
  std::string item, price, quantity;
  std::int64_t total = 0, tax = 0;
  bool taxed = false;
};

struct ReceiptData {
  bool refund = false;
  std::int64_t invoice = 0;            // 0: none
  std::optional<DateTime> date;        // the ticket's date (none: not a date)
  DateTime time;                       // when the receipt prints
  std::string ticket;                  // the day's ticket number as stored
  std::string customerText;                // the check-out window's customer box
  std::optional<CustomerContact> customer;  // its row, when not a quick sale and found
  // The ticket's money in cents: what it charged, its tax, its charge, and
  // the change handed back.
  std::int64_t subtotal = 0, tax = 0, total = 0, shipping = 0, balance = 0;
  double discount = 0;       // the discount percent, as stored
  // The discount printed as the amount it took off (what the printed lines
  // leave between the subtotal, tax and charge and the restocking fee and
  // the total), not as its percent: a refund's, whose stored percent may
  // stand for an amount typed and whose returned part pays its share alone.
  bool discountAsAmount = false;
  // What a refund's restocking fee kept back, in cents, printed as a line of
  // its own above the total (0: none).
  std::int64_t restockingFee = 0;
  std::string received;      // the cash tendered as typed ("" for exact cash)
  std::string chargeLabel, payMethod, payNumber;
  std::string saleType, server;
  std::string businessName, businessPhone, currency;
  std::array<std::string, 4> businessAddress;
  bool retail = false;
  std::vector<ReceiptItem> items;
};

// The amount a discount printed as an amount took off: what the subtotal,
// tax and charge come to beyond the restocking fee and the total.
std::int64_t DiscountOff(const ReceiptData& receipt);

// A line's net amount: its total less its tax, "##.00".
std::string NetLineAmount(const ReceiptItem& item);
// Split of an item text at its first "--": the item part and the note
// (from the third character after the dashes, trimmed).
std::pair<std::string, std::string> ItemAndNote(const std::string& text);

// The pages of the receipt, the invoice note printed where it belongs by
// `note`; the caller ends the document.
void PrintFullPageBody(Printer& printer, const ReceiptData& receipt, const std::function<void()>& note);
void PrintNarrowBody(Printer& printer, const ReceiptData& receipt, const std::function<void()>& note);

}  // namespace kelvaro
