// Data fix-ups that run with the schema steps at every start. The two on
// the ticket tables each keep a small partial index of the rows they may
// still change, so a start does not read every ticket and line.
#include "core/schema/schema_steps.h"
#include "core/schema/schema_support.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

namespace {

// The rows a ticket fix-up may change: none that already holds exactly "No".
constexpr const char* kDeliveredUnsettled = "(Delivered IS NULL OR Delivered <> 'No' COLLATE BINARY)";

}  // namespace

// Gives "No" to every ticket before the first one (in the order added)
// whose delivery state is "Yes" or "Cancelled", in any letter case; from
// that ticket on nothing changes.
void FixReceiptDeliveredStatus(Database& db) {
  if (!db.fieldExists("tblreceipt", "Delivered")) return;
  schema::InTransaction(db, [&] {
    db.execute(std::string("CREATE INDEX IF NOT EXISTS ix_tblreceipt_delivered_unsettled ON tblreceipt (ID) WHERE ") +
               kDeliveredUnsettled);
    const Variant stop = db.scalar(std::string("SELECT min(ID) FROM tblreceipt WHERE ") + kDeliveredUnsettled +
                                   " AND Delivered COLLATE NOCASE IN ('Yes', 'Cancelled')");
    std::string sql = std::string("UPDATE tblreceipt SET Delivered = 'No' WHERE ") + kDeliveredUnsettled;
    Params params;
    if (!stop.isNull()) {
      sql += " AND ID < ?1";
      params.push_back(stop);
    }
    db.execute(sql, params);
  });
}

// A ticket line whose sort key is the empty text sorts by its own ID; a line
// without a key keeps none.
void FillSalesId2(Database& db) {
  if (!db.fieldExists("tblsales", "ID2")) return;
  schema::InTransaction(db, [&] {
    db.execute("CREATE INDEX IF NOT EXISTS ix_tblsales_id2_empty ON tblsales (ID) WHERE ID2 = ''");
    db.execute("UPDATE tblsales SET ID2 = CAST(ID AS TEXT) WHERE ID2 = ''");
  });
}

// A pizza flag other than exactly "Yes" becomes "No"; no value stays none.
void FixPlatePizzaFlags(Database& db) {
  if (!db.fieldExists("tblplates", "Pizza")) return;
  schema::InTransaction(db, [&] {
    db.execute(
        "UPDATE tblplates SET Pizza = 'No' WHERE Pizza IS NOT NULL"
        " AND Pizza <> 'Yes' COLLATE BINARY AND Pizza <> 'No' COLLATE BINARY");
  });
}

void MakeRecipeNamesUnique(Database& db) {
  if (!db.tableExists("tblrecipedetails")) return;
  const RowWriteReason reason(schema::kSchemaStepReason);
  db.execute(
      "UPDATE tblrecipedetails SET Recipe = Recipe || ' (' || ID || ')' WHERE Recipe IS NOT NULL AND EXISTS "
      "(SELECT 1 FROM tblrecipedetails AS first WHERE first.Recipe = tblrecipedetails.Recipe AND first.ID < "
      "tblrecipedetails.ID)");
}

void MergeReportPeriods(Database& db) {
  if (!db.tableExists("tblreport")) return;
  const RowWriteReason reason(schema::kSchemaStepReason);
  db.execute(
      "DELETE FROM tblreport WHERE Period IS NOT NULL AND EXISTS (SELECT 1 FROM tblreport AS first WHERE "
      "first.Period = tblreport.Period AND first.id < tblreport.id)");
}

}  // namespace kelvaro
