// The close-out takings as the window shows them: each figure a two-decimal
// text, each computed from the texts of the figures it depends on, so the
// window, the printed report and the stored record agree (a rate of 0.375
// shows .38 and three deliveries pay 1.14).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sales/ticket_records.h"

namespace kelvaro {

// One row of the takings grid, cells as shown.
struct TakingsRow {
  std::string time, invoice, saleType, payMethod, total, collected, delayed;
  std::string refundMethod{};  // a refund row: how the money went back (not shown)
  std::int64_t refundCents = 0;  // a refund row: its Total in cents as read, for the collected mark's check
  TicketState readAs{};        // a ticket row: its state as read, for the collected mark's check
  bool refund() const;
};

// What changed between the takings a close-out read and those read again
// after its check found them changed: "Ticket 8 was changed", "Refund 4 was
// added"; none when they read alike.
std::optional<std::string> TakingsChange(const std::vector<TakingsRow>& read, const std::vector<TakingsRow>& now);

struct TakingsFigures {
  std::string bank = "0", cash = "0", credit = "0", checks = "0", pending = "0", refund = "0";
  std::string totalDel = "0", mileage, totalMileage, totalCashdrop = "0";
  std::string collectCash, totalCash, total, theTotal;
  // The figures the close-out reckons with, in cents, as the texts show them.
  std::int64_t bankCents = 0, totalCents = 0, pendingCents = 0;
};

// A sale type beginning with "Dine-IN" (exact case) cut to those 7 characters.
std::string ShortSaleType(std::string saleType);

// The figures of the rows (their "Bill Later" pay methods become "Pending"),
// cash handed back by a refund taken off the cash to collect (and so not a
// second time off the total),
// the employee's bank, the mileage rate setting and the CDT of the open day
// record of today (none: no record).
TakingsFigures ComputeTakings(std::vector<TakingsRow>& rows, const std::string& bank,
                              std::optional<double> mileageRate, const std::optional<std::string>& cashDrops);

// The stored mileage rate: none for a blank setting, else a money amount
// from 0.00 to 9,999,999.99 (the preferences store only such); any other
// text ("8,25", "1e1", "-5") raises 13 "Type mismatch" naming the setting
// and its text, as a stored percent read where it is used does.
std::optional<double> StoredMileageRate(std::string_view text);

// The short/over question's text for the amount due and the amount handed
// in; nothing when they agree to the cent.
std::optional<std::string> ShortOverPrompt(double due, double handedIn, const std::string& currency);

}  // namespace kelvaro
