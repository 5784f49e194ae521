// The voided tickets (tblVoid): the one place that reads and writes them.
// The copy of a ticket row a void keeps under the ticket's old number, the
// voided ticket the sales screen opens, the void listing and the numbers the
// item sales leave out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"

namespace kelvaro {

// The ticket row's columns a void copies, comma-separated, for
// ReadTicketColumns.
const std::string& VoidCopiedColumns();
// Adds the void row copied from the ticket row read with those columns:
// stored fields pass with their own type, the others as text, a null
// becoming the empty text in a text column and the column's default in a
// number column. Queued to go with the transaction's commit (QueueInsert).
QueuedInsert AddVoidCopy(Database& db, const QueryRow& ticket);

// The voided ticket as the sales screen shows it: Customer, PayMethod,
// Employee, SaleType, Date, Time of the first row of its old number, and
// the state of a ticket row of that number (WithTicketState: none, so a
// new one's).
std::optional<QueryRow> ReadVoidHead(Database& db, std::int64_t invoice);
void PrefetchVoidHead(Database& db, std::int64_t invoice);

// The daily ticket number of a voided ticket, "" when there is none.
std::string VoidTicketNumber(Database& db, std::int64_t invoice);
void PrefetchVoidTicketNumber(Database& db, std::int64_t invoice);

// The old number of every voided ticket that has one (column 0).
void ForEachVoidedInvoice(Database& db, const std::function<void(const Database::RowView&)>& row);

// The highest daily ticket number among the voided tickets of a day, a
// scalar subquery on `day` (an SQL expression giving the trimmed date): a
// voided ticket keeps its number, so a new one is numbered above it too.
std::string VoidedDayHighestSql(const std::string& day);

// The table, for the statements that run alike over every ticket table: the
// listings' day sums and the clean-up's emptying.
inline constexpr const char* kVoidTable = "tblVoid";

// The void listing's query without its condition: Date, Invoice, SaleType,
// Customer, PayMethod, Discount, Total, Status, and NULL in place of a
// ninth column.
const char* VoidListingQuery();

}  // namespace kelvaro
