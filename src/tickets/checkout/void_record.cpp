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

// It writes only its ticket's row and rows no adder writes (the void's
// copy): on a server it takes the ticket's turn and holds back no other till.
VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  // The claim is read with the row, in the transaction's first exchange.
  static const std::string columns =
      VoidCopiedColumns() + ", " + TicketStateColumns("tblreceipt") + ", ticket_claim(ID) AS Claimed";
  Database::Transaction transaction(db, Database::Transaction::Writes::OneTicket, invoice);
  const std::optional<QueryRow> ticket = ReadTicketColumns(db, invoice, columns);
  if (!ticket) return {};
  const std::string status = ticket->field("Status").toTextOrEmpty();
  if (Settled(status)) return {VoidOutcome::Kind::Settled, status, {}};
  const TicketState now = TicketStateOf(*ticket);
  if (asRead && *asRead != now) return {VoidOutcome::Kind::Changed, status, now};
  if (ticket->field("Claimed").toInt64() == 0) return {VoidOutcome::Kind::InCheckOut, status, now};
  // The copy and the delete go with the commit, in one exchange on a server
  // (a commit whose answer was lost is looked up; the copy's id is not asked).
  AddVoidCopy(db, *ticket);
  DeleteTicketRow(db, invoice, now);
  transaction.commit();
  return {VoidOutcome::Kind::Voided, status, now};
}

}  // namespace kelvaro
