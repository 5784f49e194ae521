// The ticket rows (tblreceipt) the sales screen reads and writes: today's
// count, a new ticket with its day's number, the sale type of a ticket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

// Today's date as every ticket stores it (m/d/yyyy).
std::string TodayText(App& app);

// The number of tickets dated today (Date, trimmed, is today's text).
// Uses the open database, opening it when none is, and leaves it open.
Variant GetTicketCount(App& app);

struct NewTicket {
  std::string date{};      // the sale date text
  std::string saleType{};
  std::string orderTime{}; // the order time text
  std::string customer{};  // empty: the walk-in text
  bool pickup = false;     // a pick-up ticket: Pickup "No"
  bool delayed = false;    // a delayed order: Delayed "X", the delayed time in three fields
  std::string delayedTime{};
};

struct CreatedTicket {
  std::int64_t invoice = 0;  // the row's ID
  std::int64_t ticket = 0;   // the day's ticket number
  std::string customer{};    // as written
};

// The walk-in customer text of a ticket without a customer.
std::string WalkInText(const std::string& saleType, std::int64_t ticket);

// Adds the ticket row in one write transaction. Its ticket number is the
// greater of today's count and today's highest ticket number, plus 1, taken
// inside that transaction, so two terminals never give one day's number twice.
CreatedTicket AddTicket(App& app, const NewTicket& ticket);

// How far a ticket has been stored: Missing (no row), New (as NEW SALE made
// it: no status and no kitchen ticket printed) or Kept (billed later, paid
// or sent to the kitchen). Only a new ticket may be discarded; a kept one is
// history and leaves through the void.
enum class TicketStage { Missing, New, Kept };
TicketStage StoredTicketStage(Database& db, std::int64_t invoice);

// Sets the sale type of a ticket; its day's ticket number, 0 when there is
// no such ticket.
std::int64_t SetTicketSaleType(App& app, std::int64_t invoice, const std::string& saleType);

}  // namespace kelvaro
