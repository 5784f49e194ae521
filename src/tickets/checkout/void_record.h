// The void of a pending ticket in the database: its row copied into tblVoid
// under its old number and taken out of tblreceipt, in one transaction. Its
// lines stay in tblsales under that number, where the void views find them.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

class Database;

struct VoidOutcome {
  enum class Kind { Voided, Missing, Settled } kind = Kind::Missing;
  std::string status;   // the ticket's status as stored (Settled)
  std::int64_t voidId = 0;  // the new tblVoid row (Voided)
};

// A ticket whose status, trimmed and in any case, is "Paid" or "In-House"
// is settled and left alone; a number with no ticket row writes nothing.
VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice);

}  // namespace kelvaro
