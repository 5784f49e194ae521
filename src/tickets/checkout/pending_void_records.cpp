// VoidPendingTicket: the ticket row read, copied and deleted in one
// transaction.
#include "tickets/checkout/pending_void_records.h"

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

// The row's copied columns, its state, and whether a void claims it (on a
// server outside a transaction: whether it could now, no terminal holding
// it in check-out).
const std::string& VoidReadColumns() {
  static const std::string columns =
      VoidCopiedColumns() + ", " + TicketStateColumns("tblreceipt") + ", ticket_claim(ID) AS Claimed";
  return columns;
}

// What a void of the ticket as read comes to, short of the writes: none
// when it is to be voided.
std::optional<VoidOutcome> Refusal(const std::optional<QueryRow>& ticket, const std::optional<TicketState>& asRead) {
  if (!ticket) return VoidOutcome{};
  const std::string status = ticket->field("Status").toTextOrEmpty();
  if (IsClosedStatus(status)) return VoidOutcome{VoidOutcome::Kind::Settled, status, {}};
  const TicketState now = TicketStateOf(*ticket);
  if (asRead && *asRead != now) return VoidOutcome{VoidOutcome::Kind::Changed, status, now};
  if (ticket->field("Claimed").toInt64() == 0) return VoidOutcome{VoidOutcome::Kind::InCheckOut, status, now};
  return std::nullopt;
}

// The row still holds every copied value as read, and the void claims it.
void CheckStandsAsRead(Database& db, std::int64_t invoice, const QueryRow& ticket) {
  std::vector<std::string> names;
  const std::string copied = VoidCopiedColumns();
  for (std::size_t from = 0; from < copied.size();) {
    const std::size_t end = std::min(copied.find(", ", from), copied.size());
    names.push_back(copied.substr(from, end - from));
    from = end + 2;
  }
  std::vector<const char*> columns;
  std::vector<Variant> values;
  for (const std::string& name : names) {
    columns.push_back(name.c_str());
    values.push_back(ticket.field(name));
  }
  Params params{Variant(invoice)};
  const std::string sql = "SELECT 1 FROM tblreceipt WHERE ID = ? AND " + ValuesStandSql(columns, values, params);
  CheckStands(db, sql + " AND ticket_claim(ID) = 1", params);
}

}  // namespace

// It writes only its ticket's row and rows no adder writes (the void's
// copy): on a server it takes the ticket's turn and holds back no other till.
// The row is read before the transaction, and checked under the turn with
// the copy and the delete (on a server in the one exchange of the commit),
// so that the turn is held over no round trip; read again while it changed
// meanwhile.
VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  std::optional<QueryRow> ticket;
  // What it comes to when every try's check finds the row changed.
  VoidOutcome outcome;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.read = [&](Database&) { ticket = ReadTicketColumns(db, invoice, VoidReadColumns()); };
  plan.write = [&](Database&) {
    if (const std::optional<VoidOutcome> refused = Refusal(ticket, asRead)) {
      outcome = *refused;
      return WriteOutcome::Stored;  // nothing to store
    }
    const TicketState now = TicketStateOf(*ticket);
    outcome = {VoidOutcome::Kind::Changed, ticket->field("Status").toTextOrEmpty(), now};
    CheckStandsAsRead(db, invoice, *ticket);
    AddVoidCopy(db, *ticket);
    DeleteTicketRow(db, invoice, now);
    outcome.kind = VoidOutcome::Kind::Voided;
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) outcome.kind = VoidOutcome::Kind::Changed;
  return outcome;
}

}  // namespace kelvaro
