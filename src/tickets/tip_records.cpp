// An employee's tips and takings of a close-out.
#include "tickets/tip_records.h"

#include "platform/data/queued_write.h"

namespace kelvaro {

void AddTipRecord(Database& db, const TipRecord& t) {
  // Queued in a transaction (the close-out's): on a server it goes with the
  // commit, at its first run too (each value against its field).
  QueueInsert(
      db,
      "INSERT INTO tblTips (Employee, EmpID, \"Date\", \"Month\", \"Year\", Period, Tip, collected, bank, Sales)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {Variant(t.employee), Variant(t.empId), Variant(t.day), Variant(t.month), Variant(t.year), Variant(t.period),
       Variant(t.tip), Variant(t.collected), Variant(t.bank), Variant(t.sales)});
}

}  // namespace kelvaro
