// An employee's tips and takings of a close-out.
#include "tickets/tip_records.h"

namespace kelvaro {

void AddTipRecord(Database& db, const TipRecord& t) {
  db.execute(
      "INSERT INTO tblTips (Employee, EmpID, \"Date\", \"Month\", \"Year\", Period, Tip, collected, bank, Sales)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
      {Variant(t.employee), Variant(t.empId), Variant(t.day), Variant(t.month), Variant(t.year), Variant(t.period),
       Variant(t.tip), Variant(t.collected), Variant(t.bank), Variant(t.sales)});
}

}  // namespace kelvaro
