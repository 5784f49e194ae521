// The void of a pending ticket in the database: its row copied into tblVoid
// under its old number and taken out of tblreceipt, in one transaction. Its
// lines stay in tblsales under that number, where the void views find them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sales/ticket_records.h"

namespace kelvaro {

class Database;

struct VoidOutcome {
  enum class Kind { Voided, Missing, Settled, Changed, InCheckOut } kind = Kind::Missing;
  std::string status;   // the ticket's status as stored (Settled)
  TicketState now;      // the ticket as it stands (Changed)
};

// A ticket whose status closes it (IsClosedStatus: "Paid", "In-House", ...)
// is settled and left alone; a number with no ticket row writes nothing;
// nor does a ticket that no longer stands as the terminal read it (`asRead`,
// checked under the transaction's lock), changed at another terminal, nor
// one another terminal has open in check-out (Database::holdTicket).
VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice,
                              const std::optional<TicketState>& asRead = std::nullopt);

}  // namespace kelvaro
