// The receiving of purchase invoices: the booking of received lines into the
// item master list, the finish of a new invoice and the rewrite of a
// reopened one (their rows in reports/purchase_records). Every write of an
// invoice runs in one transaction, so a failure leaves nothing half done and
// a retry books each line once.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/value/variant.h"
#include "reports/purchase_records.h"

namespace kelvaro {

class Database;

// A received line as FINISH books it.
struct ReceivedLine {
  std::string itemId, item, unitSpec, unit;
  double unitCost = 0, quantity = 0;
};

// The cost per counting unit: the unit cost over the quantity the item's
// UnitSpec reads as when both are above 0, else the unit cost; four decimals.
double CountingUnitCost(double unitCost, const std::string& unitSpec);

// The supplier's ID by name (letter case ignored), added when missing;
// nothing for an empty name.
std::optional<std::int64_t> EnsureSupplier(Database& db, const std::string& name);

// The invoice supplier that booked items take.
struct BookingSupplier {
  std::string name;
  std::int64_t id = 0;
};

// Raised when a line would add an item whose name another item bears.
struct ItemNameClash : std::runtime_error {
  explicit ItemNameClash(const std::string& name) : std::runtime_error("item name taken: " + name) {}
};

// Books one line: the item of its (trimmed) Item ID takes the line's unit,
// UnitSpec, unit cost, cost per counting unit and supplier and its on-hand
// rises by the quantity (an on-hand below 0 or without value counts 0); an
// item of the line's name without an Item ID takes the line's first;
// otherwise a new item is added with par, begin, on-hand and count the
// quantity and the line's unit cost as its Cost. Returns the item's ID.
std::int64_t BookReceivedLine(Database& db, const ReceivedLine& line, const std::optional<BookingSupplier>& supplier,
                              bool taxable);

// Why a finish wrote nothing.
enum class FinishResult { Done, DuplicateInvoice, NameClash };

// A stored line as FINISH books it: its values read as the invoice grid shows
// them (the unit cost in cents, the quantity by its leading number).
ReceivedLine ReceivedFromStored(const StoredInvoiceLine& line);

// A new invoice: refuses a number a header already has; else books the lines
// of those ids as stored (when `book`; a line gone meanwhile is passed over),
// files each under the header's number, so that no later invoice lists or
// books it again, and adds a missing supplier and the header with the month
// and year of the day it runs; one transaction.
FinishResult FinishNewInvoice(Database& db, const PurchaseHeader& header, const std::vector<std::int64_t>& lineIds,
                              bool book, bool taxable, int month, int year);
// A reopened invoice: rewrites the header with that ID (its date, month,
// year and number kept) and adds a missing supplier; false, writing nothing,
// when the header is gone.
bool UpdatePurchaseHeader(Database& db, std::int64_t id, const PurchaseHeader& header);

}  // namespace kelvaro
