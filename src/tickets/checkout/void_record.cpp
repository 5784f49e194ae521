// VoidPendingTicket: the ticket row read, copied and deleted in one
// transaction.
#include "tickets/checkout/void_record.h"

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/value/text.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

bool Settled(const std::string& status) {
  const std::string s = LCase(Trim(status));
  return s == "paid" || s == "in-house";
}

}  // namespace

VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice) {
  Database::Transaction transaction(db);
  const std::optional<QueryRow> ticket = ReadTicketColumns(db, invoice, VoidCopiedColumns());
  if (!ticket) return {};
  const std::string status = ticket->field("Status").toTextOrEmpty();
  if (Settled(status)) return {VoidOutcome::Kind::Settled, status, 0};
  const std::int64_t voidId = AddVoidCopy(db, *ticket);
  DeleteTicketRow(db, invoice);
  transaction.commit();
  return {VoidOutcome::Kind::Voided, status, voidId};
}

}  // namespace kelvaro
